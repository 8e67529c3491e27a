/*
 * Sends debugging lines to the engine's log, the coloured ones through one shared helper that
 * wraps the message in a colour tag. A single static flag, on from the start, is read at each
 * call, so switching it affects later lines only.
 */
#include "battle/bot/Log.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Ultility {
namespace {

/// " (name)" after a line about an object, so the console says which one.
std::string About(const engine::Object* context) {
    return context != nullptr ? " (" + context->name + ")" : "";
}

} // namespace

// The message is passed as an argument, not as the format string, so braces in it are printed as
// they are.
void Log::Coloured(std::string_view colour, std::string_view message, const engine::Object* context) {
    if (enabled_) {
        engine::Log::Info("<color={}> {} </color>{}", colour, message, About(context));
    }
}

void Log::InfoGreen(std::string_view message, const engine::Object* context) {
    Coloured("green", message, context);
}
void Log::InfoOrange(std::string_view message, const engine::Object* context) {
    Coloured("orange", message, context);
}
void Log::InfoCyan(std::string_view message, const engine::Object* context) {
    Coloured("cyan", message, context);
}
void Log::InfoRed(std::string_view message) {
    Coloured("red", message, nullptr);
}
void Log::InfoYellow(std::string_view message) {
    Coloured("yellow", message, nullptr);
}

// Also receives the text that InfoFormat has already formatted, so it is handed on whole rather
// than formatted a second time.
void Log::Info(std::string_view message) {
    if (enabled_) {
        engine::Log::Write(engine::LogLevel::Info, message);
    }
}

void Log::Warning(std::string_view message, const engine::Object* context) {
    if (enabled_) {
        engine::Log::Warning("Warning : {}{}", message, About(context));
    }
}

void Log::Error(std::string_view message) {
    if (enabled_) {
        engine::Log::Error("Error : {}", message);
    }
}

} // namespace Ultility
