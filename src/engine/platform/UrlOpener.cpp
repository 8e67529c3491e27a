/*
 * Checks an address against a short list of schemes and hands it to an external opener program.
 * Open returns once that program has been started, so true says nothing about whether the address
 * was shown.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {

namespace {

std::string& Program() {
    static std::string program = "xdg-open";
    return program;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    constexpr std::array<std::string_view, 3> schemes = {"http://", "https://", "mailto:"};
    bool known = std::any_of(schemes.begin(), schemes.end(), [&](auto scheme) {
        // Something must follow the scheme, so a bare "mailto:" is refused.
        return StartsWithNoCase(url, scheme) && url.size() > scheme.size();
    });
    // Control characters and spaces have no place in an address; refusing them keeps it one token.
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    return known && clean;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Warning("open address: refused '{}': only plain http, https and mailto addresses open", url);
        return false;
    }
    // argv needs writable, null-terminated strings, which a string_view does not provide, so both
    // are copied. The address is passed as one argument, with no shell in between.
    std::string program = Program();
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself instead of setting errno.
    if (error != 0) {
        Log::Warning("open address: cannot start {}: {}", program, std::strerror(error));
        return false;
    }
    // Reap the opener when it ends, so that no zombie process is left behind; the game does not wait.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

void UrlOpener::SetProgram(std::string program) {
    Program() = std::move(program);
}

} // namespace engine
