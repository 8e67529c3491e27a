#pragma once

#include <glm/vec2.hpp>

#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <string>

namespace runner {

struct BattleReading;

/// Plays a battle as a thumb-and-finger player does: one finger drags the view towards what matters most
/// (a boss's weak spot, what it throws, the zombies coming, the boss), another holds the shoot button
/// while it is under the crosshair, and a third taps reload when the coast is clear, the weapon slots and
/// the tutorial's prompts. Its drags follow real time, so it plays alike at any frame rate. It reads the
/// game but acts only through pointers.
class Fighter {
public:
    Fighter(std::function<void()> stepFrame, double frameSeconds);

    /// Plays until the battle's screens are left or `seconds` pass. Fails when there is no battle to
    /// play, or when the game does not answer the way any player relies on.
    bool Run(double seconds, std::string& error);

    /// Whether a screen name belongs to a running battle (the tutorial keeps its own name all along).
    static bool InBattle(const std::string& screen);

private:
    /// What the view turns to and the trigger is held for.
    struct Target {
        enum class Kind { WeakSpot, Thrown, Zombie, Head, Boss };
        glm::vec3 point{0};
        bool inSight = true;
        Kind kind = Kind::Zombie;
        float metres = 0; ///< from the view
    };

    /// One frame of play; false with `error` set when the fight cannot go on.
    bool Act(std::string& error);
    /// A boss's weak spot, then what it throws, then the zombies coming, then the boss; none while
    /// nothing is there.
    std::optional<Target> ChooseTarget(const BattleReading& reading) const;
    /// Drags the view towards the target, or sweeps in search of one; true when it is in sight under the
    /// crosshair and the sight has settled enough for a round to meet it.
    bool Aim(const BattleReading& reading, const std::optional<Target>& target);
    /// Taps reload for an empty magazine, or a low one while nothing is near; true when it tapped.
    bool Reload(const BattleReading& reading);
    /// The slot a player would fight with: the main weapon while it has rounds.
    static int WantedSlot(const BattleReading& reading);
    /// A zombie within reach of the post, or a boss in an attack: nothing a reload should meet.
    static bool ZombieClose(const BattleReading& reading);
    /// 1 straight ahead, less towards the view's yaw limits: the share of its distance a target counts.
    static float FlankShare(const BattleReading& reading, glm::vec3 direction);
    /// Degrees of the target's half width seen from the view.
    static float AngularWidth(const Target& target);
    /// Degrees between the view's axis and the line to `point`.
    static float OffAngle(const BattleReading& reading, glm::vec3 point);
    /// Takes up the wanted slot's weapon when another is in hand; true when it tapped.
    bool TakeUpWeapon(const BattleReading& reading);
    /// Handles a prompt that holds the game; true when one was answered this frame.
    bool AnswerPrompt();
    /// Moves the look finger by `step` window pixels, lifting and placing it again at an edge; true
    /// when it moved.
    bool Steer(glm::vec2 step);
    bool PlaceLookFinger(float towardsX);
    void HoldShoot(bool hold);
    /// Taps a usable, reachable widget with a spare finger; false when there is none such.
    bool TapWidget(const std::string& name);
    void LiftAll();
    bool CheckTurning(const BattleReading& reading, std::string& error);
    bool CheckShooting(bool aimed, std::string& error);

    std::function<void()> stepFrame_;
    double frameSeconds_;
    bool lookDown_ = false;
    glm::vec2 look_{0};
    bool shooting_ = false;
    glm::vec2 shootAt_{0};
    float sweep_ = 1;         ///< the direction of the search for zombies, +1 right or -1 left
    double sweepSeconds_ = 0; ///< how long the search has gone that way
    float dragged_ = 0;       ///< window widths the look finger travelled while the game ran
    bool turned_ = false;     ///< the view has been seen to turn
    bool sawZombie_ = false;
    double lockedSeconds_ = 0; ///< how long a target has been under the crosshair with shooting locked
    float lastYaw_ = 0, lastPitch_ = 0;
    bool haveView_ = false;
    double sinceSwitch_ = 1e9; ///< seconds since the fight last picked a slot; a new fight may at once
};

} // namespace runner
