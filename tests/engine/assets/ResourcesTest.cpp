/*
 * Checks how a resource name becomes a file and how loaded objects are cached. The search path and
 * the cache are shared by the whole program, so each test sets its own path before it resolves or
 * loads anything.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/JsonTable.h"

#include "LogCapture.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using engine::JsonTable;
using engine::Resources;

TEST(Resources, OverlayIsSearchedFirstAndUnsafeNamesAreRefused) {
    TempFolder base;
    auto shipped = base.path / "shipped";
    auto fixture = base.path / "fixture";
    std::filesystem::create_directories(shipped / "tables");
    std::filesystem::create_directories(fixture / "tables");
    std::ofstream(shipped / "tables/a.json") << "{}";
    std::ofstream(shipped / "tables/b.json") << "{}";
    std::ofstream(fixture / "tables/a.json") << "{}";
    // It lies beside the two roots and really exists, so the names leading to it are refused for
    // leaving the root and not for a missing file.
    std::ofstream(base.path / "secret.json") << "{}";

    Resources::SetSearchPath({shipped});
    Resources::AddOverlay(fixture);
    // The file exists in both folders and the overlay wins; the next one is only in the shipped
    // folder and is still found.
    EXPECT_EQ(Resources::Resolve("tables/a.json"), fixture / "tables/a.json");
    EXPECT_EQ(Resources::Resolve("tables/b.json"), shipped / "tables/b.json");

    LogCapture log;
    for (const char* name : {"../secret.json", "tables/../../secret.json", "/etc/passwd", ""}) {
        // Cleared so that each name has to cause its own refusal message.
        log.lines.clear();
        EXPECT_FALSE(Resources::Resolve(name).has_value()) << name;
        EXPECT_TRUE(log.Contains("refused")) << name;
    }
    EXPECT_FALSE(Resources::Resolve("tables/missing.json").has_value());
    EXPECT_TRUE(log.Contains("tables/missing.json"));
}

TEST(Resources, LoadGivesTheSameObjectEveryTimeAndReportsAFailureOnce) {
    TempFolder folder;
    folder.Write("tables/zombies.json", "{\"id\": 1}\n");
    Resources::SetSearchPath({folder.path});

    auto first = Resources::Load<JsonTable>("tables/zombies.json");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, Resources::Load<JsonTable>("tables/zombies.json"));
    EXPECT_EQ(first->Size(), 1u);

    LogCapture log;
    EXPECT_EQ(Resources::Load<JsonTable>("tables/none.json"), nullptr);
    EXPECT_EQ(Resources::Load<JsonTable>("tables/none.json"), nullptr);
    // Two failed loads leave one line: the failure is remembered as well, and not reported again.
    EXPECT_EQ(log.lines.size(), 1u);

    // A new search path is a new world of files: the cache is dropped with the old one.
    Resources::SetSearchPath({folder.path});
    // The folder is the same as before, so it is the call itself and not a different path that
    // empties the cache.
    EXPECT_NE(first, Resources::Load<JsonTable>("tables/zombies.json"));
}
