// The journey's playing commands: reading the battle, fighting it, closing popups and random play.
#include "BattleReading.h"
#include "Fighter.h"
#include "Journey.h"
#include "Placeholder.h"
#include "WorldProbe.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/widgets/UiSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <vector>

namespace runner {
namespace {

/// A battle lasts a few minutes at most; a fight without a limit stops after this many seconds.
constexpr double DefaultFightSeconds = 300;
/// Seconds a popup may take to animate away after its close button is tapped.
constexpr double CloseSeconds = 3;
/// More popups than this in a row means closing one opens another, for ever.
constexpr int MostPopups = 20;
/// Seconds of play with nothing to touch after which random play counts the screen as a dead end: longer
/// than a loading screen or a video that runs to its reward.
constexpr double DeadEndSeconds = 90;
/// The balances random play must never drive below zero.
constexpr const char* Balances[] = {"Gold", "Diamond", "Energy"};

/// The visible widgets a touch at their centre would reach and use.
std::vector<engine::UiSystem::WidgetInfo> UsableWidgets() {
    std::vector<engine::UiSystem::WidgetInfo> usable;
    for (auto& widget : engine::UiSystem::Get().VisibleWidgets()) {
        if (widget.usable && WorldProbe::Reachable(widget)) {
            usable.push_back(widget);
        }
    }
    return usable;
}

std::optional<int> Count(const std::string& text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

/// Seconds a popup may take to come in before its close button takes touches.
constexpr double OpenSeconds = 1;
/// Seconds the next popup of a sequence may take to offer its close button.
constexpr double FollowSeconds = 2.5;

bool IsClose(const engine::UiSystem::WidgetInfo& widget) {
    return widget.name == "Close" || widget.name.ends_with(".Close");
}

/// The close button of the popup on top: the last drawn one a touch reaches.
std::optional<engine::UiSystem::WidgetInfo> TopClose() {
    std::optional<engine::UiSystem::WidgetInfo> top;
    for (auto& widget : engine::UiSystem::Get().VisibleWidgets()) {
        if (IsClose(widget) && widget.usable && WorldProbe::Reachable(widget)) {
            top = widget;
        }
    }
    return top;
}

/// A close button is shown that no touch reaches yet: its popup may still be coming in.
bool CloseOnItsWay() {
    auto widgets = engine::UiSystem::Get().VisibleWidgets();
    return std::any_of(widgets.begin(), widgets.end(), IsClose) && !TopClose();
}

/// A popup's shade is up with no close button to tap: an offer whose "later" button comes after a while.
bool PopupWithoutClose() {
    auto widgets = engine::UiSystem::Get().VisibleWidgets();
    return std::any_of(widgets.begin(), widgets.end(),
                       [](const auto& widget) { return widget.name == "Shade"; }) &&
           !TopClose();
}

} // namespace

bool Journey::State(const std::vector<std::string>& args, std::string& error) {
    if (!args.empty()) {
        error = "state takes no arguments";
        return false;
    }
    out_ << BattleReading::Read(probe_->Screen()).ToJson().dump() << std::endl;
    return true;
}

bool Journey::Fight(const std::vector<std::string>& args, std::string& error) {
    std::optional<double> seconds = DefaultFightSeconds;
    if (args.size() == 1) {
        int whole = 0;
        auto [ptr, ec] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), whole);
        seconds = ec == std::errc() && ptr == args[0].data() + args[0].size() && whole > 0
                      ? std::optional<double>(whole)
                      : std::nullopt;
    }
    if (args.size() > 1 || !seconds) {
        error = "fight wants at most a whole number of seconds";
        return false;
    }
    Fighter fighter([this] { StepFrame(); }, frameSeconds_);
    return fighter.Run(*seconds, error);
}

bool Journey::Dismiss(const std::vector<std::string>& args, std::string& error) {
    if (!args.empty()) {
        error = "dismiss takes no arguments";
        return false;
    }
    for (int closed = 0;; ++closed) {
        if (CloseOnItsWay()) {
            StepUntil([] { return !CloseOnItsWay(); }, OpenSeconds);
        }
        // Offers follow one another and some show their close button only after a while: wait for the
        // next one after a close, or while a popup is up without one.
        if (!TopClose() && (closed > 0 || PopupWithoutClose()) &&
            StepUntil([] { return TopClose().has_value(); }, FollowSeconds)) {
            // It has only just come: let its entrance end, so that the tap lands where the button stays.
            StepUntil([] { return false; }, OpenSeconds);
        }
        auto close = TopClose();
        if (!close) {
            return true;
        }
        if (closed == MostPopups) {
            error = "still a popup on top after closing " + std::to_string(MostPopups);
            return false;
        }
        TapAt(close->rect.CenterX(), close->rect.CenterY());
        engine::GameObject* tapped = close->object.Get();
        auto gone = [tapped] {
            auto next = TopClose();
            return !next || next->object.Get() != tapped;
        };
        if (!StepUntil(gone, CloseSeconds)) {
            error =
                close->name + " did not close its popup within " + std::to_string(int(CloseSeconds)) + " s";
            return false;
        }
    }
}

bool Journey::Monkey(const std::vector<std::string>& args, std::string& error) {
    auto count = args.size() == 1 ? Count(args[0]) : std::nullopt;
    if (!count) {
        error = "monkey wants a number of actions";
        return false;
    }
    double lastWayOn = clock_.MonotonicSeconds();
    // Every frame, not only the last of an action: a label filled a frame late shows its pattern once.
    std::optional<std::string> placeholder;
    frameWatch_ = [&placeholder] {
        if (!placeholder) {
            placeholder = LabelShowingPlaceholder();
        }
    };
    struct StopWatch {
        std::function<void()>& watch;
        ~StopWatch() { watch = nullptr; }
    } stopWatch{frameWatch_};
    for (int i = 1; i <= *count; ++i) {
        int before = engine::Log::ExceptionCount();
        std::string action = MonkeyAction();
        std::string at = " at action " + std::to_string(i) + " (" + action + ")";
        if (engine::Log::ExceptionCount() > before) {
            error = "the game caught an exception" + at;
            return false;
        }
        if (placeholder) {
            error = "a label showed its unfilled pattern, " + *placeholder + ", on screen " + Screen() + at;
            return false;
        }
        for (const char* key : Balances) {
            auto value = probe_->Value(key);
            if (value && CompareValues(*value, "<", "0")) {
                error = std::string(key) + " fell to " + *value + at;
                return false;
            }
        }
        if (!UsableWidgets().empty()) {
            lastWayOn = clock_.MonotonicSeconds();
        } else if (clock_.MonotonicSeconds() - lastWayOn > DeadEndSeconds) {
            error = "nothing to touch on screen " + Screen() + " for " + std::to_string(int(DeadEndSeconds)) +
                    " s" + at;
            return false;
        }
    }
    return true;
}

std::string Journey::MonkeyAction() {
    float roll = monkey_.Value();
    if (roll < 0.7f) { // mostly what a player can see and use
        auto usable = UsableWidgets();
        if (!usable.empty()) {
            auto& widget = usable[std::size_t(monkey_.Range(0, int(usable.size())))];
            TapAt(widget.rect.CenterX(), widget.rect.CenterY());
            return "tap " + widget.name;
        }
    }
    float w = float(engine::Input::Get().WindowWidth()), h = float(engine::Input::Get().WindowHeight());
    if (roll < 0.85f) {
        float x1 = monkey_.Value(), y1 = monkey_.Value(), x2 = monkey_.Value(), y2 = monkey_.Value();
        DragPixels(x1 * w, y1 * h, x2 * w, y2 * h, monkey_.Range(0.1f, 0.6f));
        return "drag " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
               std::to_string(y2);
    }
    if (roll < 0.95f) {
        double seconds = monkey_.Range(0.1f, 2.0f);
        StepUntil([] { return false; }, seconds);
        return "wait " + std::to_string(seconds);
    }
    float x = monkey_.Value(), y = monkey_.Value();
    TapAt(x * w, y * h);
    return "tap-at " + std::to_string(x) + " " + std::to_string(y);
}

} // namespace runner
