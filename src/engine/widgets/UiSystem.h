#pragma once

#include "engine/core/Ref.h"
#include "engine/render/UiDrawList.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiRect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;

/// Every canvas of the process: lays them out, builds the one interface draw list, and answers where a
/// point lands. The walk over the active widgets runs when asked (each frame by the renderer); the draw
/// list is rebuilt only when what it would hold changed.
class UiSystem {
public:
    static UiSystem& Get();

    void SetWindowSize(int width, int height);
    int WindowWidth() const { return windowWidth_; }
    int WindowHeight() const { return windowHeight_; }

    /// The interface of this frame, rebuilt first if anything changed.
    const UiDrawList& DrawList();
    /// Grows with each rebuild of the draw list.
    std::uint64_t DrawListVersion() const { return listVersion_; }

    /// The topmost object whose graphic takes touches at a window point, or null.
    GameObject* HitTest(float x, float y);

    struct WidgetInfo {
        std::string name;
        std::string text;    ///< its own label's, or its first child label's, without tags
        UiRect rect;         ///< window pixels, clipped by masks
        bool usable = false; ///< interactable, and a touch at its centre reaches it
        Ref<GameObject> object;
    };
    /// Every visible widget (each object drawing something or being a control), in drawing order.
    std::vector<WidgetInfo> VisibleWidgets();

    /// Lays out every canvas now; called by the queries above.
    void Refresh();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    UiSystem() = default;
    struct Path;
    struct Item {
        Graphic* graphic;
        RectTransform::Placement placed;
        UiRect clip;
        float alpha;
        float canvasScale;
        bool blocks;
    };
    struct Node {
        GameObject* object;
        UiRect rect;
        float alpha;
        bool interactable;
    };
    /// Lays out every canvas; with `hashing`, also sums up what the draw list would hold, which only
    /// the draw list needs.
    void Walk(bool hashing);
    void Visit(GameObject& object, const RectTransform::Placement& parent, Path walk);
    /// HitTest on the widgets of the last walk.
    GameObject* HitListed(float x, float y) const;
    void Rebuild();

    int windowWidth_ = 1280, windowHeight_ = 720;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Item> items_;
    std::vector<Node> nodes_;
    UiDrawList list_;
    std::uint64_t hash_ = 0, builtHash_ = 1;
    std::uint64_t listVersion_ = 0;
    bool hashing_ = false;
};

} // namespace engine
