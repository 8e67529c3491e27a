#pragma once

#include "Condition.h"
#include "ScriptLine.h"

#include "engine/core/Random.h"
#include "engine/widgets/UiSystem.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

namespace engine {
class ManualClock;
}
namespace grimhollow {
class GameHost;
}

namespace runner {

class OffscreenEye;

/// Plays a journey script against the booted game on a simulated clock, one command a line.
/// It acts only as a person could: through pointers, keys and the outside world.
class Journey {
public:
    /// `seed` drives `monkey`, apart from the game's own random numbers.
    Journey(grimhollow::GameHost& host, engine::ManualClock& clock, int fps, std::uint64_t seed,
            std::ostream& out);
    ~Journey();

    /// Runs one line. Returns false with `error` set when the line failed.
    bool Run(const ScriptLine& line, std::string& error);
    /// True after `kill`: the process must end at once, without quit hooks.
    bool Killed() const { return killed_; }
    /// The current screen's name, for failure reports.
    std::string Screen() const;

    /// Steps one frame of the simulated clock.
    void StepFrame();
    /// Steps until `done` holds or `seconds` of simulated time pass; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, double seconds);

private:
    using Command = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    void AddCommands();
    bool Wait(const std::vector<std::string>& args, std::string& error);
    bool Until(const std::vector<std::string>& args, std::string& error);
    bool Expect(const std::vector<std::string>& args, std::string& error);
    bool ShiftClock(const std::vector<std::string>& args, std::string& error);
    bool Network(const std::vector<std::string>& args, std::string& error);
    /// `ads reward|skip|nofill`: how the next videos end.
    bool Ads(const std::vector<std::string>& args, std::string& error);
    bool Get(const std::vector<std::string>& args, std::string& error);
    bool Widgets(const std::vector<std::string>& args, std::string& error);
    /// `clear W [V...]`: fails when an interactable control of another canvas, or a visible widget V, lies
    /// partly under widget W.
    bool Clear(const std::vector<std::string>& args, std::string& error);
    bool Shot(const std::vector<std::string>& args, std::string& error);

    // Play (JourneyPlay.cpp).
    bool State(const std::vector<std::string>& args, std::string& error);
    bool Fight(const std::vector<std::string>& args, std::string& error);
    bool Dismiss(const std::vector<std::string>& args, std::string& error);
    bool Monkey(const std::vector<std::string>& args, std::string& error);
    /// One seeded random tap, drag or wait; says what it did.
    std::string MonkeyAction();

    // Hands (JourneyInput.cpp).
    bool FindUsable(const std::string& name, engine::UiSystem::WidgetInfo& widget, std::string& error);
    bool Tap(const std::vector<std::string>& args, std::string& error);
    void TapAt(float x, float y);
    bool Press(const std::vector<std::string>& args, std::string& error);
    bool Release(const std::vector<std::string>& args, std::string& error);
    bool TapAtFractions(const std::vector<std::string>& args, std::string& error);
    bool Drag(const std::vector<std::string>& args, std::string& error);
    /// Drags the first finger between two window points over `seconds`.
    void DragPixels(float x1, float y1, float x2, float y2, double seconds);
    bool Key(const std::vector<std::string>& args, std::string& error);

    grimhollow::GameHost& host_;
    engine::ManualClock& clock_;
    double frameSeconds_;
    std::ostream& out_;
    std::unique_ptr<GameProbe> probe_;
    std::map<std::string, Command> commands_;
    engine::Random monkey_;
    bool killed_ = false;
    std::function<void()> frameWatch_; // looks at every frame stepped while it is set
    bool pressing_ = false;
    float pressX_ = 0, pressY_ = 0;
    std::unique_ptr<class OffscreenEye> eye_; // draws frames for `shot`, opened on first use
};

} // namespace runner
