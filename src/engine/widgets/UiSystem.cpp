/*
 * Walks the canvases to lay out their widgets, then serves drawing, hit tests and widget queries
 * from the result. Walk sorts the canvases and lets Visit descend each tree, filling `items_` with
 * graphics and `nodes_` with visible widgets, both in drawing order. DrawList walks with hashing
 * on and calls Rebuild only when the hash differs from the one last built. HitTest and
 * VisibleWidgets walk without hashing and then search those lists. Both lists hold raw pointers,
 * so they are refilled before each use.
 */
#include "engine/widgets/UiSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/HashBytes.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/UiMeshBuilder.h"
#include "engine/widgets/UiText.h"

#include <algorithm>

namespace engine {

// What an object inherits from its ancestors. Visit takes it by value, so a mask or group affects
// its own subtree and not its siblings.
struct UiSystem::Path {
    UiRect clip;
    float alpha = 1;
    float canvasScale = 1;
    bool blocks = true;
    bool interactable = true;
    bool root = true;
};

UiSystem& UiSystem::Get() {
    static UiSystem system;
    return system;
}

void UiSystem::SetWindowSize(int width, int height) {
    windowWidth_ = std::max(width, 1);
    windowHeight_ = std::max(height, 1);
}

void UiSystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(canvas)) == canvases_.end()) {
        canvases_.emplace_back(canvas);
    }
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase(canvases_, Ref<Canvas>(canvas));
}

// Leaves `hash_` covering only the window size, so it must not be compared with `builtHash_` until
// a hashing walk has run.
void UiSystem::Refresh() {
    Walk(false);
}

void UiSystem::Walk(bool hashing) {
    hashing_ = hashing;
    // A disabled canvas is dropped from the list here, so it has to be registered again to come
    // back.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c || !c->IsActiveAndEnabled(); });
    // Insertion sort: stable, allocation-free, and the list is short and almost always already in order.
    for (std::size_t i = 1; i < canvases_.size(); ++i) {
        // The strict comparison keeps canvases of equal sortOrder in their registered order.
        // Higher orders come later and so draw on top.
        for (std::size_t j = i; j > 0 && canvases_[j - 1]->sortOrder > canvases_[j]->sortOrder; --j) {
            std::swap(canvases_[j - 1], canvases_[j]);
        }
    }
    items_.clear();
    nodes_.clear();
    // Reads width and height in one go, so the two members must stay next to each other in the
    // class.
    hash_ = HashBytes(HashSeed, &windowWidth_, sizeof(int) * 2);
    for (const Ref<Canvas>& canvas : canvases_) {
        Path walk;
        walk.clip = {0, 0, float(windowWidth_), float(windowHeight_)};
        walk.canvasScale = canvas->ScaleFactor();
        Visit(canvas->gameObject(), canvas->RootPlacement(), walk);
    }
}

// Handles a parent before its children, so children draw over it and inherit its clip and alpha.
// An inactive object, or one without a RectTransform, cuts off its whole subtree.
void UiSystem::Visit(GameObject& object, const RectTransform::Placement& parent, Path walk) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!object.ActiveSelf() || rect == nullptr) {
        return;
    }
    const RectTransform::Roles& roles = rect->CurrentRoles();
    LayoutGroup* layout = roles.layout && roles.layout->IsEnabled() ? roles.layout.Get() : nullptr;
    if (layout != nullptr) {
        // Runs before Place so that a size set here counts in this same walk; Arrange comes later
        // because it needs the finished placement.
        layout->FitToContent();
    }
    // The canvas object already has its placement from RootPlacement and must not be placed a
    // second time.
    RectTransform::Placement placed = walk.root ? parent : rect->Place(parent);
    walk.root = false;
    if (CanvasGroup* group = roles.group.Get(); group != nullptr && group->IsEnabled()) {
        walk.alpha *= group->alpha;
        walk.blocks = walk.blocks && group->blocksRaycasts;
        walk.interactable = walk.interactable && group->interactable;
    }
    if (layout != nullptr) {
        layout->Arrange(placed);
    }
    Mask* mask = roles.mask && roles.mask->IsEnabled() ? roles.mask.Get() : nullptr;
    if (mask != nullptr) {
        // Narrows the inherited clip, so nested masks can only shrink it. It applies to the mask's
        // own graphics too.
        walk.clip = walk.clip.Intersect(placed.Window());
    }
    // A control counts as a widget even when it draws nothing.
    bool listed = roles.selectable;
    for (int i = 0; i < roles.graphicCount; ++i) {
        Graphic* graphic = roles.graphics[i].Get();
        if (graphic == nullptr || !graphic->IsEnabled() || (mask != nullptr && !mask->showMaskGraphic)) {
            continue;
        }
        items_.push_back({graphic, placed, walk.clip, walk.alpha, walk.canvasScale, walk.blocks});
        if (hashing_) {
            std::uint64_t content = graphic->ContentHash();
            hash_ = HashBytes(hash_, &content, sizeof(content));
        }
        listed = true;
    }
    // Hashed even for objects without graphics. Content, placement, clip and alpha are chained in
    // visiting order, so a change of order also changes the sum.
    if (hashing_) {
        hash_ = HashBytes(hash_, &placed, sizeof(placed));
        hash_ = HashBytes(hash_, &walk.clip, sizeof(walk.clip));
        hash_ = HashBytes(hash_, &walk.alpha, sizeof(walk.alpha));
    }
    if (listed && walk.alpha > 0) {
        nodes_.push_back({&object, placed.Window().Intersect(walk.clip), walk.alpha, walk.interactable});
    }
    for (auto& child : object.Children()) {
        Visit(*child, placed, walk);
    }
}

void UiSystem::Rebuild() {
    list_.Clear();
    UiMeshBuilder mesh(list_);
    for (const Item& item : items_) {
        mesh.SetClip(item.clip);
        item.graphic->Populate(mesh, item.placed, item.alpha, item.canvasScale);
    }
    builtHash_ = hash_;
    ++listVersion_;
}

const UiDrawList& UiSystem::DrawList() {
    Walk(true);
    // `builtHash_` starts at 1 and `hash_` at 0, so the first call is expected to build.
    if (hash_ != builtHash_) {
        Rebuild();
    }
    return list_;
}

GameObject* UiSystem::HitTest(float x, float y) {
    Refresh();
    return HitListed(x, y);
}

// Searches from the last drawn item back, so the topmost match wins. The alpha here comes from
// canvas groups alone: a graphic with a transparent colour can still take touches, while one in a
// fully faded group cannot.
GameObject* UiSystem::HitListed(float x, float y) const {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->blocks && item->alpha > 0 && item->graphic->raycastTarget && item->clip.Contains(x, y) &&
            item->placed.Window().Contains(x, y)) {
            return &item->graphic->gameObject();
        }
    }
    return nullptr;
}

std::vector<UiSystem::WidgetInfo> UiSystem::VisibleWidgets() {
    Refresh();
    std::vector<WidgetInfo> out;
    for (const Node& node : nodes_) {
        if (node.rect.Empty()) {
            continue;
        }
        WidgetInfo info;
        info.name = node.object->name;
        info.rect = node.rect;
        info.object = Ref<GameObject>(node.object);
        if (auto* label = node.object->GetComponentInChildren<UiText>()) {
            info.text = label->PlainText();
        }
        auto* selectable = node.object->GetComponent<Selectable>();
        bool interactable = selectable != nullptr ? selectable->IsInteractable() : node.interactable;
        // HitListed, not HitTest: a new walk would clear `nodes_` in the middle of this loop.
        GameObject* hit = HitListed(node.rect.CenterX(), node.rect.CenterY());
        bool reaches = false;
        // The hit may be a child, such as a button's label, so the climb looks for the widget
        // among the hit object and its ancestors.
        for (GameObject* o = hit; o != nullptr && !reaches; o = o->Parent()) {
            reaches = o == node.object;
        }
        info.usable = interactable && reaches;
        out.push_back(std::move(info));
    }
    return out;
}

} // namespace engine
