/*
 * Queues input events and applies them once a frame, turning them into state to poll and signals
 * to hear. Injection and the attached pump append to pending_; Update takes that queue, passes
 * events through Apply, which changes the state or drops the event, and gives accepted ones to
 * Record, which lists them and emits the signals. Handlers therefore see state that already
 * includes the event. A lift that follows its own press within one frame ends the pass, and the
 * remaining events wait for the next Update.
 */
#include "engine/platform/Input.h"

#include "engine/core/Clock.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// Pointers and keys a player can hold at once; reserved up front so a steady frame allocates nothing.
constexpr std::size_t ReservedEvents = 64;
constexpr std::size_t ReservedPointers = 10;
constexpr std::size_t ReservedKeys = 16;

// Returns a view of either a literal or the argument itself, so the result lives no longer than
// the caller's text.
std::string_view Canonical(std::string_view name) {
    return name == "Esc" || name == "esc" ? "Escape" : name;
}

bool SameKey(std::string_view a, std::string_view b) {
    a = Canonical(a);
    b = Canonical(b);
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. The casts keep negative char values away from tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool Contains(const std::vector<std::string>& keys, std::string_view name) {
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& key) { return SameKey(key, name); });
}

InputEvent PointerEvent(InputEventType type, int id, float x, float y) {
    InputEvent event;
    event.type = type;
    event.pointerId = id;
    event.x = x;
    event.y = y;
    return event;
}

} // namespace

Input& Input::Get() {
    static Input input;
    return input;
}

Input::Input() {
    pending_.reserve(ReservedEvents);
    applying_.reserve(ReservedEvents);
    events_.reserve(ReservedEvents);
    pointers_.reserve(ReservedPointers);
    keysDown_.reserve(ReservedKeys);
    pressed_.reserve(ReservedKeys);
    released_.reserve(ReservedKeys);
}

// Changes no visible state: the event takes effect when Update reaches it.
void Input::Push(InputEvent event) {
    pending_.push_back(std::move(event));
}

void Input::InjectPointerDown(int id, float x, float y) {
    Push(PointerEvent(InputEventType::PointerDown, id, x, y));
}
void Input::InjectPointerMove(int id, float x, float y) {
    Push(PointerEvent(InputEventType::PointerMove, id, x, y));
}
void Input::InjectPointerUp(int id, float x, float y) {
    Push(PointerEvent(InputEventType::PointerUp, id, x, y));
}

void Input::InjectKey(std::string_view name, bool down) {
    InputEvent event;
    event.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
    event.text = Canonical(name);
    Push(std::move(event));
}

void Input::InjectText(std::string_view text) {
    InputEvent event;
    event.type = InputEventType::Text;
    event.text = text;
    Push(std::move(event));
}

void Input::InjectMouseMove(float x, float y) {
    Push(PointerEvent(InputEventType::MouseMove, -1, x, y));
}

void Input::InjectWheel(float steps) {
    InputEvent event;
    event.type = InputEventType::Wheel;
    event.dy = steps;
    Push(std::move(event));
}

void Input::InjectFocus(bool focused) {
    InputEvent event;
    event.type = focused ? InputEventType::FocusGained : InputEventType::FocusLost;
    Push(std::move(event));
}

void Input::InjectResize(int width, int height) {
    InputEvent event;
    event.type = InputEventType::Resize;
    event.width = width;
    event.height = height;
    Push(std::move(event));
}

void Input::InjectQuit() {
    InputEvent event;
    event.type = InputEventType::Quit;
    Push(std::move(event));
}

void Input::Update() {
    // Must come before the loop: LiftsWhatWentDownThisFrame looks in events_ and pressed_, and
    // with last frame's entries still there a lift held back then would be held back again.
    BeginFrame();
    // Handlers may push more events; those wait for the next frame.
    std::swap(pending_, applying_);
    // Counts the events used up, and after a break is the index of the first one held back. For a
    // down, a move and an up of one pointer it stops at 2, and the up goes back to the front of
    // pending_, ahead of what handlers pushed meanwhile.
    std::size_t applied = 0;
    for (; applied < applying_.size(); ++applied) {
        InputEvent& event = applying_[applied];
        if (LiftsWhatWentDownThisFrame(event)) {
            break;
        }
        // Apply may fill in the event's dx and dy, so it runs before the event is moved into the
        // frame's list.
        if (Apply(event)) {
            Record(std::move(event));
        }
    }
    // A quick tap can go down and up within one slow frame. Whoever polls (a trigger held down, a key
    // read each frame) would then never see it held, so the lift and all that follows it wait a frame.
    pending_.insert(pending_.begin(), std::make_move_iterator(applying_.begin() + std::ptrdiff_t(applied)),
                    std::make_move_iterator(applying_.end()));
    // Leaves an empty queue with its capacity intact for the next swap.
    applying_.clear();
}

// Compares with this frame's presses alone, so lifting a pointer or key held since an earlier
// frame passes at once.
bool Input::LiftsWhatWentDownThisFrame(const InputEvent& event) const {
    if (event.type == InputEventType::PointerUp) {
        return std::any_of(events_.begin(), events_.end(), [&](const InputEvent& earlier) {
            return earlier.type == InputEventType::PointerDown && earlier.pointerId == event.pointerId;
        });
    }
    return event.type == InputEventType::KeyUp && Contains(pressed_, event.text);
}

// Clears what belongs to a single frame; held pointers, held keys and the mouse position carry
// over.
void Input::BeginFrame() {
    events_.clear();
    pressed_.clear();
    released_.clear();
    text_.clear();
    mouseDeltaX_ = mouseDeltaY_ = wheel_ = 0;
    for (Pointer& pointer : pointers_) {
        pointer.deltaX = pointer.deltaY = 0;
    }
}

void Input::Record(InputEvent event) {
    events_.push_back(std::move(event));
    // Handlers get a reference into events_. It stays valid when they push events, because those
    // go to pending_.
    const InputEvent& recorded = events_.back();
    eventRaised.Emit(recorded);
    switch (recorded.type) {
    case InputEventType::FocusLost:
    case InputEventType::FocusGained:
        focusChanged.Emit(focused_);
        break;
    case InputEventType::Resize:
        resized.Emit(width_, height_);
        break;
    case InputEventType::Quit:
        quitRequested.Emit();
        break;
    default:
        break;
    }
}

bool Input::Apply(InputEvent& event) {
    switch (event.type) {
    case InputEventType::PointerDown:
    case InputEventType::PointerMove:
    case InputEventType::PointerUp:
    case InputEventType::PointerCancel:
        return ApplyPointer(event);
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
        return ApplyKey(event);
    case InputEventType::MouseMove:
        // With the mouse last at x 100, a move to 130 that carries no movement gets a dx of 30. It
        // has to be worked out before mouseX_ is overwritten.
        if (event.dx == 0 && event.dy == 0) {
            // Injected moves carry positions only; the window's carry their own (relative mode).
            event.dx = event.x - mouseX_;
            event.dy = event.y - mouseY_;
        }
        mouseX_ = event.x;
        mouseY_ = event.y;
        mouseDeltaX_ += event.dx;
        mouseDeltaY_ += event.dy;
        return true;
    case InputEventType::Wheel:
        wheel_ += event.dy;
        return true;
    case InputEventType::Text:
        text_ += event.text;
        return true;
    case InputEventType::FocusLost:
    case InputEventType::FocusGained: {
        bool focused = event.type == InputEventType::FocusGained;
        // A repeat of the current focus state is dropped, so focusChanged is raised for real
        // changes.
        if (focused == focused_) {
            return false;
        }
        ApplyFocus(focused);
        return true;
    }
    case InputEventType::Resize:
        // Keeps the stored window size positive; an empty size is dropped without a signal.
        if (event.width <= 0 || event.height <= 0) {
            return false;
        }
        width_ = event.width;
        height_ = event.height;
        return true;
    case InputEventType::Quit:
        quit_ = true;
        return true;
    }
    return false;
}

// Keeps at most one entry per id in pointers_, and none with a negative id. Moves and lifts of a
// pointer that is not down are dropped.
bool Input::ApplyPointer(InputEvent& event) {
    Pointer* pointer = Find(event.pointerId);
    if (event.type == InputEventType::PointerDown) {
        if (pointer != nullptr || event.pointerId < 0) {
            return false; // a second down without an up: the first one still holds
        }
        Pointer added{event.pointerId, event.x, event.y, event.x,
                      event.y,         0,       0,       Clock::Current().MonotonicSeconds()};
        pointers_.push_back(added);
        return true;
    }
    if (pointer == nullptr) {
        return false;
    }
    // The event holds its own step while the pointer sums the frame: moves from 10 to 13 to 18
    // carry 3 and 5, and deltaX ends at 8.
    event.dx = event.x - pointer->x;
    event.dy = event.y - pointer->y;
    if (event.type == InputEventType::PointerMove) {
        pointer->deltaX += event.dx;
        pointer->deltaY += event.dy;
        pointer->x = event.x;
        pointer->y = event.y;
    } else {
        // Up and cancel both end here. The event keeps the final position and step, since the
        // pointer can no longer be looked up.
        std::erase_if(pointers_, [&](const Pointer& p) { return p.id == event.pointerId; });
    }
    return true;
}

bool Input::ApplyKey(const InputEvent& event) {
    bool down = event.type == InputEventType::KeyDown;
    // One test covers both directions: a down must find the key absent from keysDown_, and an up
    // must find it there.
    if (down == Contains(keysDown_, event.text)) {
        return false; // auto-repeat, or a release of a key that is not held
    }
    if (down) {
        keysDown_.push_back(event.text);
        pressed_.push_back(event.text);
    } else {
        std::erase_if(keysDown_, [&](const std::string& key) { return SameKey(key, event.text); });
        released_.push_back(event.text);
    }
    return true;
}

// Going to the background empties pointers_ and keysDown_ through Record, so listeners hear an
// ordinary event for each thing let go. Gaining focus restores nothing; a key must go down again
// to count as held.
void Input::ApplyFocus(bool focused) {
    focused_ = focused;
    if (focused) {
        return;
    }
    // Cancel and release what is held; the cancellations are recorded before the focus event itself.
    while (!pointers_.empty()) {
        const Pointer& pointer = pointers_.back();
        // Copies the id and position before pop_back ends the life of the referenced pointer.
        // Popping before Record means a handler no longer finds the pointer down.
        InputEvent cancel = PointerEvent(InputEventType::PointerCancel, pointer.id, pointer.x, pointer.y);
        pointers_.pop_back();
        Record(std::move(cancel));
    }
    while (!keysDown_.empty()) {
        InputEvent release;
        release.type = InputEventType::KeyUp;
        release.text = std::move(keysDown_.back());
        keysDown_.pop_back();
        // Lets WasKeyReleased report these keys too, as this path bypasses ApplyKey.
        released_.push_back(release.text);
        Record(std::move(release));
    }
}

void Input::Attach(std::function<void()> pump) {
    // The handler keeps this number and compares it on each run, so a later Attach or Detach turns
    // it into a no-op without removing it from the world.
    std::uint64_t attachment = ++attachment_;
    World::Get().AddPhaseHandler(FramePhase::Input, [this, attachment, pump = std::move(pump)] {
        if (attachment != attachment_) {
            return;
        }
        // The pump goes first so that the events it pushes are applied in this same frame; an
        // empty one leaves just the injected events.
        if (pump) {
            pump();
        }
        Update();
    });
}

void Input::Detach() {
    ++attachment_;
}

// Leaves the window size, the signals' listeners and the current attachment as they are.
void Input::Reset() {
    pending_.clear();
    applying_.clear();
    events_.clear();
    pointers_.clear();
    keysDown_.clear();
    pressed_.clear();
    released_.clear();
    text_.clear();
    mouseX_ = mouseY_ = mouseDeltaX_ = mouseDeltaY_ = wheel_ = 0;
    focused_ = true;
    quit_ = false;
}

// The result points into pointers_, so a later down, lift or focus loss can invalidate it; look it
// up again rather than keep it.
const Pointer* Input::FindPointer(int id) const {
    auto found =
        std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == id; });
    return found == pointers_.end() ? nullptr : &*found;
}

Pointer* Input::Find(int id) {
    return const_cast<Pointer*>(std::as_const(*this).FindPointer(id));
}

bool Input::IsKeyDown(std::string_view name) const {
    return Contains(keysDown_, name);
}
bool Input::WasKeyPressed(std::string_view name) const {
    return Contains(pressed_, name);
}
bool Input::WasKeyReleased(std::string_view name) const {
    return Contains(released_, name);
}

} // namespace engine
