/*
 * Turns raw pointer, key and text events into calls on the handler interfaces of scene objects.
 * Feed finds or creates the record of the event's pointer id, then passes a copy to Down, Move or
 * Up, which ask UiSystem what lies under the pointer. From that hit, HandlerOf climbs to the
 * nearest object taking a given kind of event, and Send calls its handlers under World::Guard. The
 * targets chosen at press time stay in the Pointer record, so later moves and the release go to
 * them wherever the pointer is. Keys and text go to the focused TextInput, which lives beside the
 * pointers in one function-local State.
 */
#include "engine/widgets/UiInput.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/PointerHandlers.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/UiSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// One finger or mouse between events. Enter and exit targets are kept apart because the nearest
// object handling one need not handle the other. `clickable` starts true at each press and turns
// false once another object takes the drag.
struct Pointer {
    int id = 0;
    glm::vec2 position{0}, pressPosition{0};
    Ref<GameObject> hoverEnter, hoverExit, pressed, clickTarget, dragTarget;
    bool down = false, dragging = false, clickable = false;
};

struct State {
    std::vector<Pointer> pointers;
    Ref<TextInput> focus;
};

State& S() {
    static State state;
    return state;
}

/// The nearest object from `from` up whose enabled components take events of kind H.
template <class H>
GameObject* HandlerOf(GameObject* from) {
    // A null start gives null, so a hit test that found nothing can be passed straight in.
    for (GameObject* o = from; o != nullptr; o = o->Parent()) {
        for (auto& component : o->Components()) {
            // A disabled handler does not stop the climb; an ancestor may still take the event.
            if (dynamic_cast<H*>(component.get()) != nullptr && component->IsActiveAndEnabled()) {
                return o;
            }
        }
    }
    return nullptr;
}

/// Calls every enabled H component of the object; an exception is logged with its name and delivery goes on.
template <class H, class F>
void Send(const Ref<GameObject>& target, const char* hook, F&& call) {
    GameObject* object = target.Get();
    if (object == nullptr) {
        return;
    }
    // By index: a handler may add components to its own object.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        if (auto* handler = dynamic_cast<H*>(component);
            handler != nullptr && component->IsActiveAndEnabled()) {
            World::Guard(*component, hook, [&] { call(*handler); });
        }
    }
}

PointerData DataOf(const Pointer& p, glm::vec2 delta) {
    PointerData data;
    data.pointerId = p.id;
    data.position = p.position;
    data.delta = delta;
    data.pressPosition = p.pressPosition;
    data.pressed = p.pressed;
    data.dragging = p.dragging;
    return data;
}

// Changes are judged by handler object, not by the graphic hit: moving from a button's icon to its
// label sends nothing while both lead to the same handler. The old target hears its exit before
// the new one hears its enter.
void Hover(Pointer& p, GameObject* hit, const PointerData& data) {
    GameObject* exitTarget = HandlerOf<IPointerExitHandler>(hit);
    GameObject* enterTarget = HandlerOf<IPointerEnterHandler>(hit);
    if (p.hoverExit.Get() != exitTarget) {
        Send<IPointerExitHandler>(p.hoverExit, "OnPointerExit", [&](auto& h) { h.OnPointerExit(data); });
        p.hoverExit = Ref<GameObject>(exitTarget);
    }
    if (p.hoverEnter.Get() != enterTarget) {
        p.hoverEnter = Ref<GameObject>(enterTarget);
        Send<IPointerEnterHandler>(p.hoverEnter, "OnPointerEnter", [&](auto& h) { h.OnPointerEnter(data); });
    }
}

// Settles who owns the press. The down, click and drag targets are looked up separately, so a
// button inside a list can own the click while the list owns the drag.
void Down(Pointer& p) {
    GameObject* hit = UiSystem::Get().HitTest(p.position.x, p.position.y);
    p.down = true;
    p.pressPosition = p.position;
    p.dragging = false;
    PointerData data = DataOf(p, {0, 0});
    Hover(p, hit, data);
    // A press outside the focused field takes the focus away before any down handler runs, so a
    // handler that sets a new focus is not undone here.
    if (S().focus && (hit == nullptr || HandlerOf<IPointerClickHandler>(hit) != &S().focus->gameObject())) {
        UiInput::Focus(nullptr);
    }
    GameObject* downTarget = HandlerOf<IPointerDownHandler>(hit);
    p.clickTarget = Ref<GameObject>(HandlerOf<IPointerClickHandler>(hit));
    // With no down handler, the click target counts as pressed, so it can still get OnPointerUp
    // and be compared with the drag target in Move.
    p.pressed = Ref<GameObject>(downTarget != nullptr ? downTarget : p.clickTarget.Get());
    p.dragTarget = Ref<GameObject>(HandlerOf<IDragHandler>(hit));
    p.clickable = true;
    // `data` was built for Hover before the press target was known, so it is filled in now.
    data.pressed = p.pressed;
    Send<IPointerDownHandler>(Ref<GameObject>(downTarget), "OnPointerDown",
                              [&](auto& h) { h.OnPointerDown(data); });
}

void Move(Pointer& p, glm::vec2 delta) {
    // Distance is taken from the press point, not from the last event, so many small moves add up.
    // With the threshold at 10, a press at (100, 100) moved to (106, 108) has gone exactly 10 and
    // starts the drag.
    if (p.down && p.dragTarget && !p.dragging &&
        glm::distance(p.position, p.pressPosition) >= UiInput::dragThreshold) {
        p.dragging = true;
        PointerData begin = DataOf(p, delta);
        Send<IBeginDragHandler>(p.dragTarget, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(begin); });
        // Another object took the drag: the press is over without a click.
        if (p.pressed != p.dragTarget) {
            Send<IPointerUpHandler>(p.pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(begin); });
            // Cleared so that Up does not send this object a second OnPointerUp. When the pressed
            // object is itself the drag target, the press stays and a click is still possible.
            p.pressed = nullptr;
            p.clickable = false;
        }
    }
    // Built after the drag check so that it carries the new state. The move that crosses the
    // threshold sends OnBeginDrag and then OnDrag.
    PointerData data = DataOf(p, delta);
    if (p.dragging) {
        Send<IDragHandler>(p.dragTarget, "OnDrag", [&](auto& h) { h.OnDrag(data); });
    }
    Hover(p, UiSystem::Get().HitTest(p.position.x, p.position.y), data);
}

// Ends a press in a fixed order: up, click, end of drag, exit. A cancelled press gets the same
// calls except the click.
void Up(Pointer& p, bool cancelled) {
    PointerData data = DataOf(p, {0, 0});
    Send<IPointerUpHandler>(p.pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
    // Tested after OnPointerUp, so the click is judged against the interface as that handler left
    // it. The release may land on another child, as long as it leads to the same click handler.
    GameObject* hit = UiSystem::Get().HitTest(p.position.x, p.position.y);
    if (!cancelled && p.clickable && p.clickTarget &&
        HandlerOf<IPointerClickHandler>(hit) == p.clickTarget.Get()) {
        Send<IPointerClickHandler>(p.clickTarget, "OnPointerClick", [&](auto& h) { h.OnPointerClick(data); });
    }
    if (p.dragging) {
        Send<IEndDragHandler>(p.dragTarget, "OnEndDrag", [&](auto& h) { h.OnEndDrag(data); });
    }
    // A lifted finger no longer hovers anything.
    data.pressed = nullptr;
    Send<IPointerExitHandler>(p.hoverExit, "OnPointerExit", [&](auto& h) { h.OnPointerExit(data); });
}

} // namespace

void UiInput::Feed(const PointerEvent& event) {
    auto& pointers = S().pointers;
    auto found =
        std::find_if(pointers.begin(), pointers.end(), [&](const Pointer& p) { return p.id == event.id; });
    if (found == pointers.end()) {
        pointers.push_back(Pointer{event.id});
        // Found again because push_back may have moved the vector's storage.
        found = pointers.end() - 1;
    }
    glm::vec2 position{event.x, event.y};
    glm::vec2 delta = position - found->position;
    found->position = position;
    // Handlers may feed events themselves, so work on a copy and write it back by id.
    Pointer p = *found;
    switch (event.phase) {
    case PointerPhase::Down:
        // A second down without an up between them closes the old press as cancelled, so its
        // target is released without a click.
        if (p.down) {
            Up(p, true);
        }
        Down(p);
        break;
    case PointerPhase::Move:
        Move(p, delta);
        break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
        if (p.down) {
            Up(p, event.phase == PointerPhase::Cancel);
        }
        // The record goes away with the release, and the early return keeps the copy from being
        // written back.
        std::erase_if(S().pointers, [&](const Pointer& q) { return q.id == event.id; });
        return;
    }
    // Searched afresh, since nested events may have moved or erased the record. If it is gone,
    // nothing is written and the pointer stays forgotten.
    for (Pointer& q : S().pointers) {
        if (q.id == p.id) {
            q = p;
        }
    }
}

void UiInput::FeedKey(UiKey key) {
    if (S().focus) {
        S().focus->OnKey(key);
    }
}

void UiInput::FeedText(std::string_view utf8) {
    if (S().focus) {
        S().focus->Insert(utf8);
    }
}

bool UiInput::WantsTextInput() {
    return bool(S().focus);
}

TextInput* UiInput::Focused() {
    return S().focus.Get();
}

void UiInput::Focus(TextInput* input) {
    Ref<TextInput> previous = S().focus;
    if (previous.Get() == input) {
        return;
    }
    // The new focus is stored before the old field is told, so OnFocusLost already sees the new
    // state if it asks for the focus or changes it.
    S().focus = Ref<TextInput>(input);
    if (previous) {
        previous->OnFocusLost();
    }
}

// Counts stored records, and Feed stores its copy only after delivery: a handler running inside a
// down does not yet see that press counted.
int UiInput::PressedPointerCount() {
    return int(
        std::count_if(S().pointers.begin(), S().pointers.end(), [](const Pointer& p) { return p.down; }));
}

// Sends no up, exit or focus-lost calls; the state is simply dropped.
void UiInput::Reset() {
    S().pointers.clear();
    S().focus = nullptr;
}

} // namespace engine
