/*
 * Sends each message to standard error if echo is on, to the log file if one is open, then to the
 * listeners. One state object, made on first use, holds the file, the echo switch, the exception
 * count and the listeners that the functions share. It has no lock, so calls must not overlap
 * across threads.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::FILE* file = nullptr;
    bool echo = true;
    int exceptions = 0;
    int nextListener = 1;
    std::map<int, std::function<void(LogLevel, std::string_view)>> listeners;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (state.echo) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
    if (state.file != nullptr) {
        std::fprintf(state.file, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        // Flushed after every line, so a crash right after this call does not lose the message.
        std::fflush(state.file);
    }
    // A copy, so that a listener may add or remove listeners while it runs.
    auto listeners = state.listeners;
    // A listener removed during this loop still gets the current message; one added waits for the
    // next.
    for (auto& [id, listener] : listeners) {
        listener(level, message);
    }
}

void Log::Exception(std::string_view where, std::string_view what) {
    ++State().exceptions;
    Write(LogLevel::Error, fmt::format("exception: {}: {}", where, what));
}

int Log::ExceptionCount() {
    return State().exceptions;
}

bool Log::OpenFile(const std::string& path) {
    CloseFile();
    // A failed open leaves the file null, and Write then skips it.
    State().file = std::fopen(path.c_str(), "w");
    return State().file != nullptr;
}

void Log::CloseFile() {
    if (State().file != nullptr) {
        std::fclose(State().file);
        State().file = nullptr;
    }
}

void Log::SetEchoToStderr(bool echo) {
    State().echo = echo;
}

int Log::AddListener(std::function<void(LogLevel, std::string_view)> listener) {
    int id = State().nextListener++;
    State().listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    State().listeners.erase(id);
}

} // namespace engine
