#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine console: one message a line, to standard error and to the run's log file.
/// Messages are plain text; the game may use rich-text colour tags, which are kept as written.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Reports an exception that escaped a callback: the line starts with "exception:" and
    /// the count below grows, which the test programs treat as a failure.
    static void Exception(std::string_view where, std::string_view what);
    static int ExceptionCount();

    /// Opens (truncates) the run's log file. Until then only standard error is written.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    /// Standard error is on by default; the test programs may quieten it.
    static void SetEchoToStderr(bool echo);
    /// Extra listeners (the in-game console, tests). Called after the line is written.
    static int AddListener(std::function<void(LogLevel, std::string_view)> listener);
    static void RemoveListener(int id);
};

} // namespace engine
