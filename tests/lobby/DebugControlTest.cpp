/*
 * Tests two debug commands against the stored profile: setting the day, and printing the user data
 * as JSON.
 */
#include "LobbyFixture.h"

#include "data/tables/BattleWaveConfig.h"
#include "lobby/menu/DebugControl.h"

#include <nlohmann/json.hpp>

using namespace Grimhollow;

TEST_F(LobbyTest, TheDayCommandRefusesDaysOutsideTheWaveTable) {
    auto waves = std::make_shared<Tolvane::BattleWaveConfig>();
    waves->dataArray.resize(60);
    waves->Singleton();
    UserData::CurrentWave().SetValue(7);
    struct Case {
        int day;
        // Days count from 1 and the saved index from 0. The order matters: day 60 saves 59, and
        // the refused days after it must leave that 59 in place.
        int savedIndex;
    } cases[] = {{1, 0}, {60, 59}, {0, 59}, {61, 59}, {-3, 59}};
    for (auto c : cases) {
        DebugControl::SetCurrentWave(c.day);
        EXPECT_EQ(UserData::CurrentWave().Value(), c.savedIndex) << c.day;
    }
}

TEST_F(LobbyTest, ThePrintedProfileLeavesOutTheTablesWithServiceKeys) {
    UserData::Gold().SetValue(500);
    Tolvane::UserContext::Instance().GetOrCreate("Tolvane.Ads.AdsConfig", Tolvane::TypeOf<std::string>(),
                                                 std::string("app-key-123"));
    auto printed = nlohmann::json::parse(DebugControl::PrintUserData());
    EXPECT_EQ(printed["Gold"], 500);
    EXPECT_FALSE(printed.contains("Tolvane.Ads.AdsConfig"));
    // Searches the whole text, so the value may not turn up under another name either.
    EXPECT_EQ(DebugControl::PrintUserData().find("app-key-123"), std::string::npos);
}
