#include "engine/assets/JsonTable.h"
#include "engine/core/Log.h"
#include "framework/config/ConfigBatch.h"
#include "framework/context/ContextProperty.h"
#include "framework/save/ConfigProperty.h"

#include <gtest/gtest.h>

using namespace Tolvane;

namespace {

std::shared_ptr<ConfigProperty> TableOf(std::string_view rows) {
    auto table = std::make_shared<ConfigProperty>();
    table->Read(engine::JsonTable::Parse(rows, "test.json"));
    return table;
}

std::vector<std::string> Types(const ConfigProperty& table) {
    std::vector<std::string> types;
    for (auto& row : table.dataArray) {
        types.push_back(row.Key + "=" + row.DataType);
    }
    return types;
}

} // namespace

TEST(ConfigTable, MergeReplacesRowsWithTheSameKeyInPlaceAndAppendsNewOnes) {
    auto base = TableOf(R"({"Key":"1","DataType":"a","Device":1}
{"Key":"2","DataType":"b","Device":1})");
    auto extra = TableOf(R"({"Key":"2","DataType":"c","Device":1}
{"Key":"3","DataType":"d","Device":1})");
    base->Merge(*extra);
    EXPECT_EQ(Types(*base), (std::vector<std::string>{"1=a", "2=c", "3=d"}));
    EXPECT_EQ(base->Index_Key.at("2")->DataType, "c");
}

TEST(ConfigTable, DuplicatedIndexValueIsLoggedAndTheFirstRowKeepsTheKey) {
    engine::Log::SetEchoToStderr(false);
    std::vector<std::string> lines;
    engine::Log::AddListener([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto table = TableOf(R"({"Key":"Gold","DataType":"long","Device":1}
{"Key":"Gold","DataType":"int","Device":0})");
    EXPECT_EQ(table->dataArray.size(), 2u);
    EXPECT_EQ(table->Index_Key.at("Gold")->DataType, "long");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Duplicated Value Gold");
}

TEST(ConfigTable, SingletonPublishesOnceAndALaterTableOverrides) {
    engine::Log::SetEchoToStderr(false);
    UserContext::ResetForTests();
    ConfigProperty::Instance().reset();
    auto first = TableOf(R"({"Key":"A","DataType":"int","Device":1})");
    int heard = 0;
    ContextProperty<ConfigProperty> handle;
    handle.Subscribe([&](const std::shared_ptr<ConfigProperty>&) { ++heard; });
    ConfigBatch batch{ConfigBatch::BatchMode::Singleton, {first}};
    batch.Load();
    batch.Load(); // the same table again: an override message, but no news for the store
    EXPECT_EQ(ConfigProperty::Instance(), first);
    EXPECT_EQ(handle.Value(), first);
    EXPECT_EQ(heard, 2); // the empty value at subscription, then the first publication
}
