#pragma once

#include <nlohmann/json_fwd.hpp>

#include <glm/vec3.hpp>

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
        glm::vec3 aimPoint{0}; ///< its body, where a player aims
        bool inSight = true;   ///< nothing stands between the view and its body
    };

    std::string screen;
    float timeScale = 1;
    std::optional<int> health;
    std::optional<int> gun, loaded, reserve;
    std::vector<Zombie> zombies;
    /// The player's view, or null while there is no player.
    engine::Camera* camera = nullptr;

    static BattleReading Read(const std::string& screen);
    /// The live zombie closest to the view, one in sight before any other, or null.
    const Zombie* Nearest() const;
    nlohmann::json ToJson() const;
};

} // namespace runner
