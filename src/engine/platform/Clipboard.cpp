/*
 * Reads and writes clipboard text through SDL when its video subsystem runs, and otherwise through
 * a string held by the process.
 */
#include "engine/platform/Clipboard.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

namespace {

std::string& LocalText() {
    static std::string text;
    return text;
}

bool HasVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

std::string Clipboard::Get() {
    if (HasVideo() && SDL_HasClipboardText() == SDL_TRUE) {
        char* text = SDL_GetClipboardText();
        std::string copy = text != nullptr ? text : "";
        SDL_free(text);
        return copy;
    }
    return LocalText();
}

void Clipboard::Set(std::string_view text) {
    // Stored before SDL is tried, so the text stays available to Get's fallback even when SDL
    // refuses it.
    LocalText() = text;
    if (HasVideo() && SDL_SetClipboardText(LocalText().c_str()) != 0) {
        Log::Warning("clipboard: {}", SDL_GetError());
    }
}

} // namespace engine
