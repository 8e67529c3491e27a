#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Grimhollow {

class BossObject;

/// Arrows on the screen's edge for the threats the player cannot see: live zombies close to the post
/// that are off screen, and a boss's thrown objects in flight off screen. Each arrow sits where the line
/// from the screen's centre towards the threat leaves the screen and points at it. The zombies and the
/// thrown objects work out their own on-screen direction; the radar only places arrows.
class Radar : public engine::Component {
public:
    /// Metres from the player within which an unseen zombie gets an arrow. Larger warns of zombies that
    /// are still far away and clutters the edge.
    float distance = 5;
    /// Arrows point up at rotation 0; their centres sit in `area`, a rectangle spanning the screen.
    engine::Ref<engine::RectTransform> area;
    std::vector<engine::Ref<engine::RectTransform>> icons;
    std::vector<engine::Ref<engine::RectTransform>> iconsBossObject;        ///< legs of ham
    std::vector<engine::Ref<engine::RectTransform>> iconsBossHasBombObject; ///< legs of ham with a barrel
    std::vector<engine::Ref<engine::RectTransform>> iconsBossBarrelObject;  ///< barrels
    /// Reference units the arrows keep from the edge, so that a whole arrow shows.
    float inset = 36;
    /// Parts of the interface near the edge (a read-out, a mark) that an arrow slides along the edge to
    /// keep clear of while they show, so that neither hides the other.
    std::vector<engine::Ref<engine::RectTransform>> keepClear;
    /// Reference units left between an arrow and what it keeps clear of.
    float clearance = 6;

    /// Where the line from the centre of a `screen`-sized screen (pixels) along `direction` (x right, y
    /// up) meets the border, in pixels from the bottom left. The side edges take directions flatter than
    /// the screen's diagonal and those within 0.2 of horizontal.
    static glm::vec2 BorderPoint(glm::vec2 direction, glm::ivec2 screen);

    /// Puts `arrow` on the edge towards `direction` (x right, y up), clear of `keepClear`.
    void PlaceOnEdge(engine::RectTransform& arrow, glm::vec2 direction) const;

protected:
    void OnUpdate() override;

private:
    using Icons = std::vector<engine::Ref<engine::RectTransform>>;
    /// Shows the next arrow of `arrows` for a threat; false when none is left or the direction is null.
    bool Point(Icons& arrows, std::size_t& next, glm::vec3 direction, float angle);
    void ShowZombies();
    void ShowBossObjects(const char* pool, Icons& arrows);
    static void HideFrom(Icons& arrows, std::size_t next);
    /// `point` (the arrow's centre in the area's units, from its centre) moved along the edge it lies on
    /// until an arrow of half size `half` there covers nothing of `keepClear`, staying within `limit`.
    glm::vec2 SlideClear(glm::vec2 point, glm::vec2 half, bool alongSide, glm::vec2 limit) const;
};

} // namespace Grimhollow
