/*
 * Covers downloadable bundles from the single record up to whole packed folders. Records decide
 * from mode, packaged hash and saved hash whether a bundle is local or cached, and they report
 * progress to subscribers. Containers are packed and read back in memory first, then through files
 * together with the manifest that lists their hashes. The record cases share one key-value store,
 * so each has to clear its key before it runs.
 */
#include "engine/assets/FileBytes.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/bundles/AssetBundle.h"
#include "framework/bundles/BundlePacker.h"
#include "framework/bundles/BundleSystem.h"
#include "framework/bundles/DownloadBundle.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Tolvane;

TEST(BundleRecord, LocalAndCachedFollowTheModeAndTheHashes) {
    Hash128 packaged{1, 2};
    Hash128 served{3, 4};
    struct Case {
        BundleMode mode;
        Hash128 hash;
        std::optional<std::string> saved;
        bool local, cached;
    };
    // In mode All a bundle is local if its hash equals the packaged one or is unset, and cached if
    // the saved text matches the served hash. CDN is never local, even for the packaged hash, and
    // Local is local whatever the hash.
    const Case cases[] = {
        {BundleMode::All, packaged, std::nullopt, true, false},
        {BundleMode::All, Hash128{}, std::nullopt, true, false},
        {BundleMode::All, served, served.ToString(), false, true},
        {BundleMode::All, served, packaged.ToString(), false, false},
        {BundleMode::CDN, packaged, std::string(32, '0'), false, false},
        {BundleMode::CDN, Hash128{}, std::string(32, '0'), false, false},
        {BundleMode::CDN, served, "not a hash", false, false},
        {BundleMode::Local, served, std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        DownloadBundle record("b", c.hash);
        record.LocalHash = packaged;
        record.Hdr.Mode = c.mode;
        // The key is the record's name plus "_Hash256". Without the delete, a row with nothing
        // saved would see the text of an earlier row.
        engine::KeyValueStore::Shared().Delete("b_Hash256");
        if (c.saved) {
            engine::KeyValueStore::Shared().Set("b_Hash256", *c.saved);
        }
        EXPECT_EQ(record.IsLocal(), c.local) << static_cast<int>(c.mode) << " " << c.hash.ToString();
        EXPECT_EQ(record.IsCached(), c.cached) << static_cast<int>(c.mode) << " " << c.hash.ToString();
        // With no download started, progress is either 1 or 0, depending on IsReady().
        EXPECT_EQ(record.downloadProgress(), record.IsReady() ? 1.0f : 0.0f);
    }
}

TEST(BundleRecord, TrimmingAndHashTextRoundTrip) {
    for (auto [name, trimmed] : {std::pair{"maps.kvb", "maps"}, std::pair{"a.b.c", "a"},
                                 std::pair{".hidden", ".hidden"}, std::pair{"plain", "plain"}}) {
        // The name is cut at its first dot, so "a.b.c" gives "a". A leading dot doesn't count, or
        // ".hidden" would become empty.
        EXPECT_EQ(BundleSystem::strimExt(name), trimmed);
    }
    Hash128 hash = Hash128::Of(std::string_view("content"));
    EXPECT_EQ(Hash128::Parse(hash.ToString()), hash);
    // Text that is too short, or has 32 characters with one that isn't hexadecimal, gives no value
    // instead of a partial hash.
    EXPECT_EQ(Hash128::Parse("123"), std::nullopt);
    EXPECT_EQ(Hash128::Parse(std::string(31, '0') + "g"), std::nullopt);
    for (auto [text, safe] : {std::pair{"weapons", true}, std::pair{"1.0.2", true}, std::pair{"..", false},
                              std::pair{"a/b", false}, std::pair{"", false}, std::pair{"a?b", false},
                              std::pair{"c:", false}, std::pair{"x%2e", false}, std::pair{"a b", false}}) {
        // Dots inside a name are fine, but ".." is refused, as are separators, spaces and an empty
        // name. "x%2e" is refused as written, because of its percent sign.
        EXPECT_EQ(IsSafeSegment(text), safe) << text;
    }
}

TEST(BundleRecord, ContainerReadsBackWhatWasPackedAndRefusesCutOrForeignBytes) {
    // The binary entry is given its length, since a string built from the bare literal would stop
    // at the leading zero byte.
    std::string packed =
        AssetBundle::Pack({{"a.json", "[1]"}, {"empty", ""}, {"bin", std::string("\0\1\2", 3)}});
    std::string error;
    auto bundle = AssetBundle::Read(packed, error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(*bundle->Find("a.json"), "[1]");
    // An empty entry still gives a pointer, to an empty string. Only an absent name gives null.
    EXPECT_EQ(*bundle->Find("empty"), "");
    EXPECT_EQ(bundle->Find("bin")->size(), 3u);
    EXPECT_EQ(bundle->Find("missing"), nullptr);
    for (std::string bad :
         {packed.substr(0, packed.size() - 1), packed + "x", std::string("PK\3\4"), std::string()}) {
        // One byte missing and one byte too many are both refused, so the contents must account
        // for the exact length.
        EXPECT_EQ(AssetBundle::Read(bad, error), nullptr);
    }
}

TEST(BundleRecord, ALoadedRecordTellsItsProgressAndCompletesAtOnce) {
    DownloadBundle record("b");
    std::vector<float> heard;
    bool completed = false;
    record.SetDownloadProgress(0.5f);
    record.Subscribe({[&](const float& p) { heard.push_back(p); }, {}, [&] { completed = true; }});
    record.SetDownloadProgress(0.75f);
    // The 0.5 was set before subscribing and is delivered on subscription, and 0.75 follows as a
    // change.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.75f}));
    EXPECT_FALSE(completed);
    // Holding a bundle is what makes the record loaded. The late subscriber then hears the last
    // progress once and completes inside Subscribe.
    record.Value = std::make_shared<AssetBundle>();
    heard.clear();
    record.Subscribe({[&](const float& p) { heard.push_back(p); }, {}, [&] { completed = true; }});
    EXPECT_EQ(heard, (std::vector<float>{0.75f}));
    EXPECT_TRUE(completed);
}

TEST(BundleRecord, PackedFoldersReadBackWithAManifestOfTheirHashes) {
    TempFolder folder;
    folder.Write("src/weapons/guns.json", "[1]");
    folder.Write("src/weapons/skins/red.json", "{}");
    folder.Write("src/maps/day.json", "{}");
    // An empty result means success, and a value reports a failure.
    ASSERT_EQ(PackBundleFolders(folder.path / "src", folder.path / "out"), std::nullopt);
    auto weapons = AssetBundle::LoadFromFile(folder.path / "out/weapons.kvb");
    ASSERT_TRUE(weapons);
    // Each folder directly under src becomes one bundle, and deeper files keep their path relative
    // to it.
    EXPECT_EQ(*weapons->Find("skins/red.json"), "{}");
    auto manifest = AssetBundle::LoadFromFile(folder.path / "out/AssetBundles.kvb");
    ASSERT_TRUE(manifest);
    auto entries = manifest->ManifestEntries();
    // Two entries mean that the manifest doesn't list itself. The maps bundle comes first although
    // its folder was written last.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "maps.kvb");
    auto bytes = engine::ReadFileBytes(folder.path / "out/weapons.kvb");
    // The hash covers the whole packed file, not the separate entries, so it can be checked
    // against the bytes on disk.
    EXPECT_EQ(entries[1].second, Hash128::Of(std::span<const std::uint8_t>(*bytes)).ToString());
    folder.Write("src/AssetBundles/x.json", "{}"); // would overwrite the manifest
    EXPECT_NE(PackBundleFolders(folder.path / "src", folder.path / "out"), std::nullopt);
}
