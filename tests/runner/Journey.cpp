/*
 * Carries out script lines: a table maps a line's first word to a handler, which gets the
 * remaining words and either returns true or fills `error` and returns false. Waiting goes through
 * StepFrame, which moves the simulated clock by one fixed step and then lets the game run, so
 * waits end by that clock and not by real time. Conditions and single values are read through one
 * shared probe, and `get` and `widgets` print one line of JSON each. The game keeps its state
 * between commands, so what a line does depends on the lines before it.
 */
#include "Journey.h"
#include "Autoplay.h"
#include "OffscreenEye.h"
#include "WorldProbe.h"

#include "framework/context/UserContext.h"

#include <nlohmann/json.hpp>

#include "app/lib/GameHost.h"
#include "engine/core/Clock.h"
#include "engine/platform/Reachability.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Selectable.h"
#include "sdk/ads/HouseAdsSdk.h"

#include <map>

#include <charconv>
#include <ostream>

namespace runner {
namespace {

// The whole text must be a number of zero or more: "+30" gives 30 and "2.5" gives 2.5, while "5s",
// "-1" and an empty text give nothing. The plus is stepped over by hand because from_chars does
// not accept one.
std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0;
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    auto [ptr, ec] = std::from_chars(begin, text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// Keeps references to the host, clock and stream, so these must outlive the journey. `fps` must be
// above zero, as it sets the fixed frame length: 50 gives 0.02 s a frame.
Journey::Journey(grimhollow::GameHost& host, engine::ManualClock& clock, int fps, std::uint64_t seed,
                 std::ostream& out)
    : host_(host), clock_(clock), frameSeconds_(1.0 / fps), out_(out), probe_(std::make_unique<WorldProbe>()),
      monkey_(seed) {
    AddCommands();
}

// Defined here and not in the header, because the unique_ptr members need the full OffscreenEye
// type to delete it and the header only declares it.
Journey::~Journey() = default;

std::string Journey::Screen() const {
    return probe_->Screen();
}

// The handlers capture `this`. That stays valid because the class cannot be copied or moved: it
// holds unique_ptrs and declares its own destructor.
void Journey::AddCommands() {
    using Args = const std::vector<std::string>&;
    commands_["wait"] = [this](Args args, std::string& error) { return Wait(args, error); };
    commands_["until"] = [this](Args args, std::string& error) { return Until(args, error); };
    commands_["expect"] = [this](Args args, std::string& error) { return Expect(args, error); };
    commands_["clock"] = [this](Args args, std::string& error) { return ShiftClock(args, error); };
    commands_["network"] = [this](Args args, std::string& error) { return Network(args, error); };
    commands_["ads"] = [this](Args args, std::string& error) { return Ads(args, error); };
    commands_["background"] = [this](Args, std::string&) {
        host_.SetBackground(true);
        return true;
    };
    commands_["foreground"] = [this](Args, std::string&) {
        host_.SetBackground(false);
        return true;
    };
    commands_["get"] = [this](Args args, std::string& error) { return Get(args, error); };
    commands_["widgets"] = [this](Args args, std::string& error) { return Widgets(args, error); };
    commands_["clear"] = [this](Args args, std::string& error) { return Clear(args, error); };
    commands_["shot"] = [this](Args args, std::string& error) { return Shot(args, error); };
    commands_["tap"] = [this](Args args, std::string& error) { return Tap(args, error); };
    commands_["press"] = [this](Args args, std::string& error) { return Press(args, error); };
    commands_["release"] = [this](Args args, std::string& error) { return Release(args, error); };
    commands_["tap-at"] = [this](Args args, std::string& error) { return TapAtFractions(args, error); };
    commands_["drag"] = [this](Args args, std::string& error) { return Drag(args, error); };
    commands_["key"] = [this](Args args, std::string& error) { return Key(args, error); };
    commands_["state"] = [this](Args args, std::string& error) { return State(args, error); };
    commands_["fight"] = [this](Args args, std::string& error) { return Fight(args, error); };
    commands_["dismiss"] = [this](Args args, std::string& error) { return Dismiss(args, error); };
    commands_["monkey"] = [this](Args args, std::string& error) { return Monkey(args, error); };
    commands_["autoplay"] = [this](Args args, std::string& error) {
        return Autoplay(*this, args, error, out_);
    };
    // Only raises the flag; whoever runs the script has to look at Killed() after the line and end
    // the process.
    commands_["kill"] = [this](Args, std::string&) {
        killed_ = true;
        return true;
    };
}

// The line must hold at least one word, since the first is read unchecked. A line of one word
// gives its handler an empty argument list.
bool Journey::Run(const ScriptLine& line, std::string& error) {
    auto command = commands_.find(line.words[0]);
    if (command == commands_.end()) {
        error = "unknown command " + line.words[0];
        return false;
    }
    return command->second({line.words.begin() + 1, line.words.end()}, error);
}

// The clock moves on in the background too, while the game stands still, so `wait` still ends
// there. The frame watch runs last and so sees the state this frame left behind.
void Journey::StepFrame() {
    clock_.Advance(frameSeconds_);
    if (!host_.InBackground()) {
        host_.Step(clock_.MonotonicSeconds());
    }
    if (frameWatch_) {
        frameWatch_();
    }
}

// Tests `done` before the time limit, so a condition that already holds costs no frame, and one
// that comes true on the very last frame still counts.
bool Journey::StepUntil(const std::function<bool()>& done, double seconds) {
    double end = clock_.MonotonicSeconds() + seconds;
    while (!done()) {
        // The slack absorbs rounding in the summed frame times. Ten steps of 0.1 add up to
        // 0.9999999999999999, which without it would cost a one-second wait an eleventh frame.
        if (clock_.MonotonicSeconds() >= end - 1e-9) {
            return false;
        }
        StepFrame();
    }
    return true;
}

bool Journey::Wait(const std::vector<std::string>& args, std::string& error) {
    auto seconds = args.size() == 1 ? ParseSeconds(args[0]) : std::nullopt;
    if (!seconds) {
        error = "wait wants a number of seconds";
        return false;
    }
    // The condition never holds, so this runs out the full time, and its false result is no
    // failure. Zero seconds step no frame.
    StepUntil([] { return false; }, *seconds);
    return true;
}

bool Journey::Until(const std::vector<std::string>& args, std::string& error) {
    std::vector<std::string> words = args;
    double limit = 60;
    // Three words are the least that leave something to test once the limit is cut off. With
    // "within 10" at the end, the limit becomes 10 and both words are dropped before the condition
    // is parsed; otherwise 60 s apply.
    if (words.size() >= 3 && words[words.size() - 2] == "within") {
        auto seconds = ParseSeconds(words.back());
        if (!seconds) {
            error = "within wants a number of seconds";
            return false;
        }
        limit = *seconds;
        words.resize(words.size() - 2);
    }
    auto condition = Condition::Parse(words, error);
    if (!condition) {
        return false;
    }
    if (!StepUntil([&] { return condition->Holds(*probe_); }, limit)) {
        error =
            condition->Describe() + " did not come within " + std::to_string(static_cast<int>(limit)) + " s";
        return false;
    }
    return true;
}

bool Journey::Expect(const std::vector<std::string>& args, std::string& error) {
    auto condition = Condition::Parse(args, error);
    if (!condition) {
        return false;
    }
    if (!condition->Holds(*probe_)) {
        error = "expected " + condition->Describe();
        return false;
    }
    return true;
}

bool Journey::ShiftClock(const std::vector<std::string>& args, std::string& error) {
    // ParseSeconds treats the plus as optional, so it is demanded here. Negative numbers are
    // refused there, so the shift never goes backwards.
    auto seconds = args.size() == 1 && args[0].starts_with('+') ? ParseSeconds(args[0]) : std::nullopt;
    if (!seconds) {
        error = "clock wants +SECONDS";
        return false;
    }
    clock_.ShiftWall(*seconds);
    return true;
}

bool Journey::Ads(const std::vector<std::string>& args, std::string& error) {
    using Outcome = sdk::HouseAdsSdk::VideoOutcome;
    static const std::map<std::string, Outcome> outcomes{
        {"reward", Outcome::Reward}, {"skip", Outcome::Skip}, {"nofill", Outcome::NoFill}};
    // The cast gives null when another ads SDK is current. That is reported ahead of a bad
    // argument, as no outcome could be set anyway.
    auto* house = dynamic_cast<sdk::HouseAdsSdk*>(&sdk::IAdsSdk::Current());
    auto outcome = args.size() == 1 ? outcomes.find(args[0]) : outcomes.end();
    if (outcome == outcomes.end() || house == nullptr) {
        error = house == nullptr ? "the ads are not the house ads" : "ads wants reward, skip or nofill";
        return false;
    }
    house->SetVideoOutcome(outcome->second);
    return true;
}

bool Journey::Network(const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
        error = "network wants on or off";
        return false;
    }
    engine::Reachability::SetOnline(args[0] == "on");
    return true;
}

} // namespace runner

namespace runner {

bool Journey::Get(const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 1) {
        error = "get wants one key";
        return false;
    }
    auto value = probe_->Value(args[0]);
    // A key without a value prints null and the command still succeeds, so the reader of the
    // output must tell the two apart. The endl below flushes, so the line is out before the next
    // command runs.
    nlohmann::json line = {{"key", args[0]}, {"value", value ? nlohmann::json(*value) : nlohmann::json()}};
    out_ << line.dump() << std::endl;
    return true;
}

bool Journey::Widgets(const std::vector<std::string>&, std::string&) {
    nlohmann::json list = nlohmann::json::array();
    for (auto& widget : engine::UiSystem::Get().VisibleWidgets()) {
        list.push_back({{"name", widget.name},
                        {"text", widget.text},
                        {"rect", {widget.rect.x, widget.rect.y, widget.rect.width, widget.rect.height}},
                        {"usable", widget.usable && WorldProbe::Reachable(widget)}});
    }
    out_ << list.dump() << std::endl;
    return true;
}

bool Journey::Clear(const std::vector<std::string>& args, std::string& error) {
    if (args.empty()) {
        error = "clear wants a widget";
        return false;
    }
    auto cover = WorldProbe::FindWidget(args[0]);
    if (!cover) {
        error = "widget " + args[0] + " is not visible";
        return false;
    }
    // Widgets named after the cover must keep clear of it too, controls or not (a read-out, say).
    for (std::size_t i = 1; i < args.size(); ++i) {
        auto shown = WorldProbe::FindWidget(args[i]);
        // A named widget that is not visible passes, as it has nothing to be covered. Touching the
        // cover's rectangle by a shared area is enough to fail.
        if (shown && !shown->rect.Intersect(cover->rect).Empty()) {
            error = "widget " + args[0] + " covers " + args[i];
            return false;
        }
    }
    // Climbs to the topmost ancestor, which stands for the cover's canvas in the comparison below.
    engine::GameObject* coverRoot = cover->object.Get();
    while (coverRoot->Parent() != nullptr) {
        coverRoot = coverRoot->Parent();
    }
    for (auto& widget : engine::UiSystem::Get().VisibleWidgets()) {
        auto* control = widget.object ? widget.object->GetComponent<engine::Selectable>() : nullptr;
        // Widgets without an object or a Selectable, and controls that cannot be used now, may lie
        // under the cover. Past this test `widget.object` is known to be set, which the climb
        // below relies on.
        if (control == nullptr || !control->IsInteractable() || widget.rect.Intersect(cover->rect).Empty()) {
            continue;
        }
        const engine::GameObject* root = widget.object.Get();
        while (root->Parent() != nullptr) {
            root = root->Parent();
        }
        // Controls under the cover's own root are meant to overlap it, such as a button on its
        // panel. This also keeps the cover from being reported against itself.
        if (root == coverRoot) {
            continue;
        }
        error = "widget " + args[0] + " covers " + widget.name;
        return false;
    }
    return true;
}

bool Journey::Shot(const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 1) {
        error = "shot wants a file name";
        return false;
    }
    // Opened once, at the launch size, and kept for later shots. A failed opening leaves `eye_`
    // empty, so the next `shot` tries again.
    if (!eye_) {
        eye_ = OffscreenEye::Open(host_.Launch().width, host_.Launch().height, error);
        if (!eye_) {
            return false;
        }
    }
    return eye_->Save(args[0], error);
}

} // namespace runner
