/*
 * Checks the services that reach outside the process: network state, clipboard and the opening of
 * addresses. The network state is set by hand and the opener is pointed at a small script, so
 * neither a connection nor a browser is needed. These settings go through static calls, so the
 * online default can be seen only before something has set another state.
 */
#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

using namespace engine;

TEST(Reachability, OnlineByDefaultAndReportsEachChangeOnce) {
    std::vector<NetworkReachability> changes;
    Reachability::Changed().Connect([&](NetworkReachability r) { changes.push_back(r); });
    EXPECT_TRUE(Reachability::IsInternetAvailable());
    EXPECT_TRUE(Reachability::IsOnWifi());
    Reachability::SetOnline(false);
    Reachability::SetOnline(false);
    EXPECT_FALSE(Reachability::IsInternetAvailable());
    Reachability::Set(NetworkReachability::ViaCarrierData);
    EXPECT_TRUE(Reachability::IsOnMobileNetwork());
    // The repeated SetOnline(false) adds no entry, and carrier data follows directly without a
    // Wi-Fi state in between.
    EXPECT_EQ(changes, (std::vector<NetworkReachability>{NetworkReachability::NotReachable,
                                                         NetworkReachability::ViaCarrierData}));
}

TEST(Clipboard, RoundTripsWithoutAWindow) {
    Clipboard::Set("{\"gun\": 3}");
    EXPECT_EQ(Clipboard::Get(), "{\"gun\": 3}");
}

TEST(UrlOpener, LetsOnlyPlainWebAndMailAddressesThrough) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // Schemes compare without regard to case, as the HTTP row shows. Refused are a scheme with
    // nothing after it, other schemes, a word that a program could read as an option, white space
    // inside the address, and an empty string.
    const Case cases[] = {
        {"https://example.org/store?id=1&ref=a", true},
        {"HTTP://example.org", true},
        {"mailto:team@example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
    }
    Log::SetEchoToStderr(false);
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
}

// The opener gets the address as its one argument: shell syntax inside it stays text.
TEST(UrlOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
    // The process id in the name keeps test runs at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto script = dir / "opener";
    auto record = dir / "args";
    {
        std::ofstream out(script);
        // The script writes its argument count and first argument to a temporary name and then
        // renames it, so the record appears only when it is complete and the wait below cannot
        // read half of it.
        out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << ".tmp'\nmv '"
            << record.string() << ".tmp' '" << record.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    UrlOpener::SetProgram(script.string());
    const std::string url = "https://example.org/?q=$(touch_pwned);x='1'|rm";
    ASSERT_TRUE(UrlOpener::Open(url));
    // Open can return before the script has finished, so this polls up to 200 times for 10 ms,
    // about two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);

    // An allowed address still fails when the program cannot be started.
    UrlOpener::SetProgram((dir / "missing").string());
    EXPECT_FALSE(UrlOpener::Open("https://example.org"));
    std::filesystem::remove_all(dir);
}
