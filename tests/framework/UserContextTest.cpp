/*
 * Checks the keyed property store: ContextProperty handles read and write values in the one
 * UserContext, and handles with the same key share a value. A subscription first delivers the
 * current value and then later changes, so the expected counts include that first call. The store
 * can also be watched as a whole and read as text by key. Loadout stands in for a saved record,
 * written as JSON.
 */
#include "engine/core/Log.h"
#include "framework/context/ContextProperty.h"
#include "framework/context/TypeInfoDefine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Tolvane;

namespace {

struct Loadout {
    int id = 0;
    std::vector<int> guns;
};
// Written in declaration order, as every saved record is.
void to_json(nlohmann::ordered_json& json, const Loadout& loadout) {
    // A list of pairs that start with a string becomes a JSON object. The ordered type keeps id
    // ahead of guns, where plain nlohmann::json would sort the keys and put guns first.
    json = {{"id", loadout.id}, {"guns", loadout.guns}};
}
void from_json(const nlohmann::json& json, Loadout& loadout) {
    // at() throws when the key is absent, so a record lacking either field is not read as a
    // default one.
    json.at("id").get_to(loadout.id);
    json.at("guns").get_to(loadout.guns);
}

} // namespace

TOLVANE_DECLARE_TYPE(Loadout)
TOLVANE_DEFINE_RECORD_TYPE(Loadout, "Grimhollow.Loadout")

class UserContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests share one store and reuse keys: without this, Gold would still hold 40 from an
        // earlier test.
        UserContext::ResetForTests();
        engine::Log::SetEchoToStderr(false);
    }
};

TEST_F(UserContextTest, EqualValuesNotifyNobodyAndSetAndRaiseAlwaysDoes) {
    ContextProperty<int> count("Count");
    count.SetValue(5);
    std::vector<int> seen;
    count.Subscribe([&](int value) { seen.push_back(value); });
    count.SetValue(5);
    count.SetAndRaise(5);
    count.SetValue(6);
    EXPECT_EQ(seen, (std::vector<int>{5, 5, 6})); // the current value first, then the raise and the change
}

TEST_F(UserContextTest, HandlesOnOneKeyShareAValueAndDisposeOnlyTheirOwn) {
    ContextProperty<std::int64_t> a("Gold");
    ContextProperty<std::int64_t> b("Gold");
    int heardByA = 0;
    int heardByB = 0;
    a.Subscribe([&](std::int64_t) { ++heardByA; });
    b.Subscribe([&](std::int64_t) { ++heardByB; });
    a.SetValue(20);
    EXPECT_EQ(b.Value(), 20);
    a.Dispose();
    b.SetValue(30);
    // One call on subscribing and one for 20; the 30 came after Dispose. B heard all three.
    EXPECT_EQ(heardByA, 2);
    EXPECT_EQ(heardByB, 3);
    // A disposed handle stays disposed: a new subscription hears the current value and then nothing.
    a.Subscribe([&](std::int64_t) { ++heardByA; });
    b.SetValue(40);
    EXPECT_EQ(heardByA, 3);
}

TEST_F(UserContextTest, RecordsCompareByIdentityAndRaiseAfterAnInPlaceChange) {
    ContextProperty<Loadout> loadout("Loadout");
    auto record = std::make_shared<Loadout>();
    int heard = 0;
    loadout.SetValue(record);
    loadout.Subscribe([&](const std::shared_ptr<Loadout>&) { ++heard; });
    record->id = 3;
    // The pointer is the one already stored, so this counts as an equal value and nobody is told,
    // although id has changed. Raise() is what announces a change made in place.
    loadout.SetValue(record);
    EXPECT_EQ(heard, 1);
    loadout.Raise();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(UserContext::Instance()["Loadout"], std::optional<std::string>(R"({"id":3,"guns":[]})"));
}

TEST_F(UserContextTest, StoreWideObserversHearCreationsAndChangesButNoHistory) {
    ContextProperty<int> before("Before");
    before.SetValue(1);
    std::vector<std::string> heard;
    UserContext::Instance().Subscribe([&](Property& property) { heard.push_back(property.Key()); });
    ContextProperty<int> after("After");
    after.Value();
    before.SetValue(2);
    // Before existed when the observer arrived, so it is heard only for its change to 2, not for
    // its creation or its earlier value.
    EXPECT_EQ(heard, (std::vector<std::string>{"After", "Before"}));
}

TEST_F(UserContextTest, TextOfValues) {
    ContextProperty<int> number("Number");
    ContextProperty<std::string> name("Name");
    ContextProperty<std::string> unset("Unset");
    ContextProperty<float> ratio("Ratio");
    number.SetValue(20);
    name.SetValue("Rook");
    ratio.SetValue(0.1f);
    // Read but never set: the key exists without a value and prints as "null", whereas a key
    // nobody has used gives nullopt.
    unset.Value();
    auto& store = UserContext::Instance();
    EXPECT_EQ(store["Absent"], std::nullopt);
    EXPECT_EQ(store["Number"], std::optional<std::string>("20"));
    EXPECT_EQ(store["Name"], std::optional<std::string>("Rook"));
    EXPECT_EQ(store["Unset"], std::optional<std::string>("null"));
    // The shortest text that gives the same float back; widened to double it would read
    // 0.10000000149011612.
    EXPECT_EQ(store["Ratio"], std::optional<std::string>("0.1"));
}

TEST_F(UserContextTest, AMismatchedTypeLogsTheInvalidCastAndGivesNoProperty) {
    ContextProperty<std::int64_t> gold("Gold");
    gold.SetValue(7);
    std::vector<std::string> lines;
    engine::Log::AddListener([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ContextProperty<int> wrong("Gold");
    EXPECT_EQ(wrong.RawData(), nullptr);
    EXPECT_EQ(wrong.Value(), 0);
    // Stops the test here if nothing was logged, since back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    // The type asked for comes first and the stored one second; std::int64_t goes by the name
    // "long".
    EXPECT_EQ(lines.back(), "Invalid Cast int to long");
}
