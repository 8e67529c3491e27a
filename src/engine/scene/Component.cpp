/*
 * Implements the part of a component that does not depend on its hooks: enabling, timed calls,
 * routines, type names and event registration. Timed calls are small coroutines handed to the
 * routine scheduler with this component as owner, so they stop along with its other routines.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldAccess.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

// Built on first use, so a Set made during static initialisation finds it ready.
std::map<std::type_index, int>& Orders() {
    static std::map<std::type_index, int> orders;
    return orders;
}

// "engine::Transform" becomes "Transform". If demangling fails, the mangled name is used instead.
// The demangler allocates with malloc, hence std::free.
std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    auto lastColon = name.rfind("::");
    return lastColon == std::string::npos ? name : name.substr(lastColon + 2);
}

Routine InvokeAfter(std::function<void()> action, float delay) {
    co_await Seconds{delay};
    action();
}

// Each period is counted from the frame in which the action ran, so lateness adds up rather than
// being caught up.
Routine InvokeEvery(std::function<void()> action, float delay, float period) {
    co_await Seconds{delay};
    for (;;) {
        action();
        co_await Seconds{period};
    }
}

} // namespace

void ExecutionOrder::Set(std::type_index type, int order) {
    Orders()[type] = order;
}

// Classes without an entry get 0, so a negative order runs before them.
int ExecutionOrder::Get(std::type_index type) {
    auto found = Orders().find(type);
    return found == Orders().end() ? 0 : found->second;
}

Component::~Component() {
    Routines::StopAllOf(this);
}

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::IsActiveAndEnabled() const {
    return enabledHookRan_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Testing created_ first matters: a constructor may call this before owner_ is set. In that
    // case only the flag changes.
    if (!created_ || !owner_->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        WorldAccess::Enable(*this);
    } else {
        WorldAccess::Disable(*this);
    }
}

RoutineHandle Component::Run(Routine routine) {
    return Routines::Run(std::move(routine), this);
}
void Component::Stop(RoutineHandle handle) {
    Routines::Stop(handle);
}
void Component::StopAllRoutines() {
    Routines::StopAllOf(this);
}

RoutineHandle Component::Invoke(std::function<void()> action, float delay) {
    return Run(InvokeAfter(std::move(action), delay));
}

RoutineHandle Component::InvokeRepeating(std::function<void()> action, float delay, float period) {
    return Run(InvokeEvery(std::move(action), delay, period));
}

std::string_view Component::TypeName() const {
    static std::unordered_map<std::type_index, std::string> names;
    // typeid on the object gives the most derived class. The returned view stays valid because map
    // nodes do not move and entries are not removed.
    std::type_index type = typeid(*this);
    auto found = names.find(type);
    if (found == names.end()) {
        found = names.emplace(type, Demangle(type.name())).first;
    }
    return found->second;
}

void Component::OnEvent(std::string name, std::function<void(int)> handler) {
    events_.push_back({std::move(name), std::move(handler)});
}

} // namespace engine
