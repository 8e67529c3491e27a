#include "engine/assets/JsonTable.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/config/ConfigBatch.h"
#include "framework/save/LocalSaveSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Tolvane;

class LocalSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Log::AddListener([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        UserContext::ResetForTests();
        ConfigProperty::Instance().reset();
        path = std::filesystem::temp_directory_path() / ("save-" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(path);
        engine::KeyValueStore::Shared().Open(path.string());
    }
    void TearDown() override {
        engine::KeyValueStore::Shared().Close();
        std::filesystem::remove(path);
    }
    // The profile creates its properties first, then the batch publishes the table, then the save sets up.
    void Boot() {
        gold.Value();
        name.Value();
        volume.Value();
        auto table = std::make_shared<ConfigProperty>();
        table->Read(engine::JsonTable::Parse(R"({"Key":"Gold","DataType":"long","Device":1}
{"Key":"UserName","DataType":"string","Device":1}
{"Key":"Volume","DataType":"int","Device":0})",
                                             "ConfigProperty.json"));
        ConfigBatch{ConfigBatch::BatchMode::Singleton, {table}}.Load();
        save.Setup();
    }

    std::filesystem::path path;
    std::vector<std::string> log;
    ContextProperty<std::int64_t> gold{"Gold"};
    ContextProperty<std::string> name{"UserName"};
    ContextProperty<int> volume{"Volume"};
    LocalSaveSystem save;
};

TEST_F(LocalSaveTest, SavedValuesLoadOverDefaultsWithoutBeingWrittenBack) {
    auto& device = engine::KeyValueStore::Shared();
    device.Set("Gold", "1500");
    device.Set("UserName", "\"Rook\"");
    Boot();
    EXPECT_EQ(gold.Value(), 1500);
    EXPECT_EQ(name.Value(), "\"Rook\""); // strings are taken unchanged, quotes and all
    EXPECT_FALSE(save.SaveAll());        // loading wrote nothing
}

TEST_F(LocalSaveTest, ChangesOfSavedKeysAreWrittenThroughAndOthersAreNot) {
    Boot();
    gold.SetValue(20);
    volume.SetValue(3);
    name.Clear(); // no value: nothing is written
    auto& device = engine::KeyValueStore::Shared();
    EXPECT_EQ(device.Get("Gold"), std::optional<std::string>("20"));
    EXPECT_FALSE(device.Has("Volume"));
    EXPECT_FALSE(device.Has("UserName"));
    EXPECT_TRUE(save.SaveAll());
    EXPECT_FALSE(save.SaveAll());
}

TEST_F(LocalSaveTest, UnreadableEntriesLogAndKeepTheDefaultAndNullEntriesAreDeleted) {
    auto& device = engine::KeyValueStore::Shared();
    device.Set("Gold", "lots");
    device.Set("UserName", "null");
    Boot();
    EXPECT_EQ(gold.Value(), 0);
    EXPECT_FALSE(device.Has("UserName"));
    EXPECT_EQ(device.Get("Gold"), std::optional<std::string>("lots")); // rewritten at the next change
    bool logged = std::any_of(log.begin(), log.end(),
                              [](const std::string& l) { return l.starts_with("Invalide data: "); });
    EXPECT_TRUE(logged);
}
