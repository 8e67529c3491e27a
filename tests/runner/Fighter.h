#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <string>

namespace runner {

struct BattleReading;

/// Plays a battle as a thumb-and-finger player does: one finger drags the view towards the nearest zombie,
/// another holds the shoot button while it is under the crosshair and taps reload and the tutorial's
/// prompts. It reads the game but acts only through pointers.
class Fighter {
public:
    Fighter(std::function<void()> stepFrame, double frameSeconds);

    /// Plays until the battle's screens are left or `seconds` pass. Fails when there is no battle to
    /// play, or when the game does not answer the way any player relies on.
    bool Run(double seconds, std::string& error);

    /// Whether a screen name belongs to a running battle (the tutorial keeps its own name all along).
    static bool InBattle(const std::string& screen);

private:
    /// One frame of play; false with `error` set when the fight cannot go on.
    bool Act(std::string& error);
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
    /// Takes up the main weapon again after a prompt left another in hand; true when it tapped.
    bool BackToMainWeapon(const BattleReading& reading);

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
