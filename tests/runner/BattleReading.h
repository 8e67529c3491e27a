#pragma once

#include <nlohmann/json_fwd.hpp>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
}

namespace runner {

/// What the battle is now, read from the game's own objects and never changed: the player's health and
/// weapon, and every live zombie.
struct BattleReading {
    struct Zombie {
        int type = 0;
        int health = 0;
        glm::vec3 position{0};
        glm::vec3 aimPoint{0};         ///< its body, where a player aims
        bool inSight = true;           ///< nothing stands between the view and its body
        std::optional<glm::vec3> head; ///< its head while in sight: worth twice the body up close
        bool boss = false;
        bool awake = true;      ///< a boss has ended its entrance; before that it stands in its hole or leaps
        bool attacking = false; ///< a boss is in an attack, from its wind-up to its end
    };
    /// One of the four weapon slots of the HUD, main to heavy.
    struct Slot {
        int gun = -1;        ///< the bound weapon's id, -1 for none
        bool usable = false; ///< unlocked with rounds left
    };
    /// Something of a boss's that a shot should meet before anything else: its weak spot while it is shown,
    /// an object in flight towards the player, a barrel in its hands.
    struct Threat {
        glm::vec3 point{0};
        bool weakSpot = false;
        bool inSight = true;
    };

    /// Where the player's drags are taking the view, and how far it may turn.
    struct Look {
        glm::quat frame{1, 0, 0, 0}; ///< the world rotation that yaw and pitch are measured from
        glm::vec2 heading{0};        ///< yaw and pitch (degrees, down positive) the view is easing to
        glm::vec2 least{-60, -30}, most{60, 30};
        float pixelsPerDegree = 0; ///< window pixels of drag that turn the view one degree

        /// Yaw and pitch that look along `direction` (world).
        glm::vec2 AnglesOf(glm::vec3 direction) const;
        /// Whether the view can turn to look along `direction`.
        bool Reaches(glm::vec3 direction) const;
    };

    std::string screen;
    float timeScale = 1;
    std::optional<Look> look;
    std::optional<int> health;
    std::optional<int> gun, loaded, reserve;
    int magazine = 0; ///< rounds a full magazine of the weapon in hand holds
    bool reloading = false;
    bool raised = false; ///< the arms have brought the weapon in hand up and hold it ready
    /// Degrees the next round may stray from the sight (the crosshair's width), and its narrowest.
    float spread = 0, leastSpread = 0;
    std::array<Slot, 4> slots{};
    std::vector<Threat> threats;
    std::vector<Zombie> zombies;
    /// The player's view, or null while there is no player.
    engine::Camera* camera = nullptr;

    static BattleReading Read(const std::string& screen);
    nlohmann::json ToJson() const;
};

} // namespace runner
