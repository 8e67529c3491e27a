// The journey's hands: touches, drags and keys, given as a person would give them.
#include "Journey.h"
#include "WorldProbe.h"

#include "engine/platform/Input.h"
#include "engine/widgets/UiSystem.h"

#include <charconv>

namespace runner {
namespace {

constexpr int TapPointer = 0;   // the mouse's left button, or the first finger
constexpr int PressPointer = 1; // a second finger, so that a held button and a drag can overlap

// Takes the whole text or nothing: "0.5" passes, "0.5x" and "+0.5" do not. The range is left open,
// so -0.1 or 1.2 come through and give a point outside the window.
std::optional<float> Fraction(const std::string& text) {
    float value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

engine::Input& In() {
    return engine::Input::Get();
}

} // namespace

// Fills `widget` only on success. It asks for a visible widget that a touch reaches and does not
// look at its `usable` flag.
bool Journey::FindUsable(const std::string& name, engine::UiSystem::WidgetInfo& widget, std::string& error) {
    auto found = WorldProbe::FindWidget(name);
    if (!found) {
        error = "no visible widget " + name;
        return false;
    }
    if (!WorldProbe::Reachable(*found)) {
        error = "widget " + name + " is covered";
        return false;
    }
    widget = *found;
    return true;
}

bool Journey::Tap(const std::vector<std::string>& args, std::string& error) {
    engine::UiSystem::WidgetInfo widget;
    // The count is tested first, so `args[0]` is read only when it exists. The line below then
    // keeps the reason FindUsable gave unless the count was wrong.
    if (args.size() != 1 || !FindUsable(args[0], widget, error)) {
        error = args.size() != 1 ? "tap wants one widget" : error;
        return false;
    }
    TapAt(widget.rect.CenterX(), widget.rect.CenterY());
    return true;
}

// Down and up each get a frame of their own, so the game has a frame with the finger down before
// it lifts.
void Journey::TapAt(float x, float y) {
    In().InjectPointerDown(TapPointer, x, y);
    StepFrame();
    In().InjectPointerUp(TapPointer, x, y);
    StepFrame();
}

bool Journey::Press(const std::vector<std::string>& args, std::string& error) {
    engine::UiSystem::WidgetInfo widget;
    if (args.size() != 1 || !FindUsable(args[0], widget, error)) {
        error = args.size() != 1 ? "press wants one widget" : error;
        return false;
    }
    // The point is kept so that `release` lifts the finger where it went down, even if the widget
    // has moved or gone by then.
    pressX_ = widget.rect.CenterX();
    pressY_ = widget.rect.CenterY();
    In().InjectPointerDown(PressPointer, pressX_, pressY_);
    pressing_ = true;
    StepFrame();
    return true;
}

bool Journey::Release(const std::vector<std::string>&, std::string& error) {
    if (!pressing_) {
        error = "nothing is pressed";
        return false;
    }
    In().InjectPointerUp(PressPointer, pressX_, pressY_);
    pressing_ = false;
    StepFrame();
    return true;
}

bool Journey::TapAtFractions(const std::vector<std::string>& args, std::string& error) {
    auto x = args.size() == 2 ? Fraction(args[0]) : std::nullopt;
    auto y = args.size() == 2 ? Fraction(args[1]) : std::nullopt;
    if (!x || !y) {
        error = "tap-at wants X Y as fractions of the window";
        return false;
    }
    TapAt(*x * In().WindowWidth(), *y * In().WindowHeight());
    return true;
}

bool Journey::Drag(const std::vector<std::string>& args, std::string& error) {
    std::optional<float> v[5];
    // With a wrong count the loop does not run at all, which keeps `args[i]` in range and leaves
    // every value empty for the test below.
    for (std::size_t i = 0; i < 5 && args.size() == 5; ++i) {
        v[i] = Fraction(args[i]);
    }
    if (args.size() != 5 || !v[0] || !v[1] || !v[2] || !v[3] || !v[4] || *v[4] < 0) {
        error = "drag wants X1 Y1 X2 Y2 SECONDS";
        return false;
    }
    float w = static_cast<float>(In().WindowWidth());
    float h = static_cast<float>(In().WindowHeight());
    DragPixels(*v[0] * w, *v[1] * h, *v[2] * w, *v[3] * h, *v[4]);
    return true;
}

void Journey::DragPixels(float x1, float y1, float x2, float y2, double seconds) {
    In().InjectPointerDown(TapPointer, x1, y1);
    StepFrame();
    // Rounds down to whole frames: 0.51 s at 60 frames a second is 30.6, so 30 moves, plus one
    // frame each for down and up. At least one move is made, so a drag of 0 seconds still reaches
    // its end point.
    int frames = std::max(1, static_cast<int>(seconds / frameSeconds_));
    for (int i = 1; i <= frames; ++i) {
        // Runs from 1/frames to 1, so the last move is already at the end point and the finger
        // lifts without a jump.
        float t = static_cast<float>(i) / frames;
        In().InjectPointerMove(TapPointer, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        StepFrame();
    }
    In().InjectPointerUp(TapPointer, x2, y2);
    StepFrame();
}

bool Journey::Key(const std::vector<std::string>& args, std::string& error) {
    if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "down" && args[1] != "up")) {
        error = "key wants NAME [down|up]";
        return false;
    }
    // A name alone goes through both branches and holds the key for one frame. With "down" the key
    // stays held over the following commands until a line with "up".
    if (args.size() == 1 || args[1] == "down") {
        In().InjectKey(args[0], true);
        StepFrame();
    }
    if (args.size() == 1 || args[1] == "up") {
        In().InjectKey(args[0], false);
        StepFrame();
    }
    return true;
}

} // namespace runner
