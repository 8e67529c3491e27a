#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace Ultility {

/// Colourful console lines for debugging sessions. While disabled nothing is logged, so calls may stay
/// in code that ships.
class Log {
public:
    static void EnableLog(bool enabledLog) { enabled_ = enabledLog; }
    static bool IsEnabled() { return enabled_; }

    static void InfoGreen(std::string_view message, const engine::Object* context = nullptr);
    static void InfoOrange(std::string_view message, const engine::Object* context = nullptr);
    static void InfoCyan(std::string_view message, const engine::Object* context = nullptr);
    static void InfoRed(std::string_view message);
    static void InfoYellow(std::string_view message);
    static void Info(std::string_view message);
    template <class... Args>
    static void InfoFormat(fmt::format_string<Args...> format, Args&&... args) {
        Info("InfoFormat: " + fmt::format(format, std::forward<Args>(args)...));
    }
    static void Warning(std::string_view message, const engine::Object* context = nullptr);
    /// Warns only when the condition does not hold.
    static void Warning(bool condition, std::string_view message, const engine::Object* context = nullptr) {
        if (!condition) {
            Warning(message, context);
        }
    }
    static void Error(std::string_view message);
    /// Throws when the condition does not hold, with the message when one is given.
    static void Assert(bool condition, std::string_view message = "Assertion failed") {
        if (!condition) {
            throw std::runtime_error(std::string(message));
        }
    }

private:
    static void Coloured(std::string_view colour, std::string_view message, const engine::Object* context);
    static inline bool enabled_ = true;
};

} // namespace Ultility
