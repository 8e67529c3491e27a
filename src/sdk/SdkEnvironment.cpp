/*
 * Holds two process-wide settings for the services and defers their callbacks by a frame. Each
 * string lives inside a function, so it is built on first use, whatever the order of static
 * initialisation.
 */
#include "sdk/SdkEnvironment.h"

#include "engine/scene/Routine.h"

namespace sdk {
namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

std::string& RemoteSource() {
    static std::string source;
    return source;
}

// The action is taken by value: the coroutine must own it, since the caller's copy may be gone by
// the next frame.
engine::Routine Deliver(std::function<void()> action) {
    co_await engine::NextFrame{};
    action();
}

} // namespace

void SdkEnvironment::SetDataFolder(std::string folder) {
    Folder() = std::move(folder);
}

const std::string& SdkEnvironment::DataFolder() {
    return Folder();
}

void SdkEnvironment::SetRemoteConfigSource(std::string source) {
    RemoteSource() = std::move(source);
}

const std::string& SdkEnvironment::RemoteConfigSource() {
    return RemoteSource();
}

void SdkEnvironment::Later(std::function<void()> action) {
    engine::Routines::RunDetached(Deliver(std::move(action)));
}

} // namespace sdk
