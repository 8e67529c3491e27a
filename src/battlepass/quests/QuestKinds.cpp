/*
 * Counts game events towards quest goals. AddKind attaches the component that matches a quest key,
 * and Initialized must then run to store the row and register a callback with the manager. When
 * the event arrives, InvokeTrigger works out goal and parameter, asks the kind's Count for a new
 * value and saves it if it changed. The value lives in the manager's shared goals under the
 * quest's id, not in the component.
 */
#include "battlepass/quests/QuestKinds.h"

#include "battlepass/BattlePassManager.h"
#include "battlepass/QuestManager.h"
#include "data/UserData.h"
#include "data/tables/ZombieConfig.h"
#include "engine/core/DateTime.h"
#include "engine/scene/GameObject.h"
#include "services/tracking/TolProjectTrackingTemplates.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace Grimhollow {
namespace {

// Accepts the text only if all of it is one number that fits an int: "12" gives 12, while "12a", "
// 12" and empty text give nothing.
std::optional<int> Integer(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional<int>(value)
                                                                    : std::nullopt;
}

// The 1-based zombie kind a quest row names: by the zombie table's name, by the kind's member name, or
// by number.
std::optional<int> ZombieTypeOf(const std::string& text) {
    if (auto zombies = Tolvane::ZombieConfig::Instance()) {
        for (const auto& row : zombies->dataArray) {
            if (row.ZombieName == text) {
                return row.ZombieType;
            }
        }
    }
    static constexpr std::array Names = {"Normal", "Fat",     "Short",      "Slim",    "Police",
                                         "Runner", "Athlete", "FemaleBoss", "MaleBoss"};
    // The position in the array fixes the kind, so the names must keep their order: "Police" at
    // index 4 gives 5.
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (text == Names[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    return Integer(text);
}

// Serves the keys whose events each count as one, whatever the payload holds. It needs no upper
// limit, as InvokeTrigger calls Count only while the value is below the goal.
struct AddOne : Quest {
    int Count(int value, int, const std::string&, const QuestDataTransfer&) override { return value + 1; }
};

struct KillNZombieTypeYQuest : Quest {
    int Count(int value, int, const std::string& parameter, const QuestDataTransfer& data) override {
        auto type = ZombieTypeOf(parameter);
        return type && *type == data.zombieType ? value + 1 : value;
    }
};

struct KillNZombieByGunYQuest : Quest {
    int Count(int value, int, const std::string& parameter, const QuestDataTransfer& data) override {
        auto gun = Integer(parameter);
        return gun && *gun == data.gunId ? value + 1 : value;
    }
};

struct UpgradeXGunToLevelYQuest : Quest {
    int Count(int value, int goal, const std::string& parameter, const QuestDataTransfer& data) override {
        auto gun = Integer(parameter);
        // The level reached replaces the value instead of adding to it: with a goal of 5, an
        // upgrade to level 3 gives 3 and one to level 7 gives 5.
        return gun && *gun == data.gunId ? std::clamp(data.upgradeLevel, 0, goal) : value;
    }
};

struct GoToDayQuest : Quest {
    int Count(int, int goal, const std::string&, const QuestDataTransfer& data) override {
        // The cap at the goal matters to InvokeTrigger, which reports a finished quest only when
        // the new value equals the goal exactly.
        return std::clamp(data.dayBattle, 0, goal);
    }
};

struct ReceiveGoldFromMissionQuest : Quest {
    int Count(int value, int goal, const std::string&, const QuestDataTransfer& data) override {
        // The sum is made in 64 bits so that it cannot overflow an int, and is limited before it
        // is narrowed: 900 plus 250 with a goal of 1000 gives 1000.
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + data.goldCollect, 0, goal));
    }
};

// One login a day: 24 hours since the last counted login, measured once a process for every login quest.
struct LoginGameQuest : Quest {
    // Days since the saved login day; -1 marks that they have not been measured yet.
    static inline double daysSinceLastLogin = -1;

    int Count(int value, int goal, const std::string&, const QuestDataTransfer&) override {
        // The measured span is kept because the first login quest to count overwrites the saved
        // day below. If the next one measured again, it would find less than a day and miss the
        // same login.
        if (daysSinceLastLogin == -1) {
            auto last = engine::DateTime::ParseDayText(UserData::LoginDay().Value());
            daysSinceLastLogin = last ? BattlePassManager::CurrentTime().DaysSince(*last) : 0;
        }
        if (daysSinceLastLogin < 1) {
            return value;
        }
        UserData::LoginDay().SetAndRaise(BattlePassManager::CurrentTime().ToDayText());
        return std::clamp(value + 1, 0, goal);
    }
};

// Each instantiation has the same signature, which lets one table of plain function pointers
// create every kind.
template <class Kind>
Quest* Make(engine::GameObject& owner) {
    return &owner.AddComponent<Kind>();
}

} // namespace

Quest* Quest::AddKind(const std::string& key, engine::GameObject& owner) {
    using Maker = Quest* (*)(engine::GameObject&);
    static const std::map<std::string, Maker, std::less<>> Kinds = {
        {QuestKeyName::KillNZombie, &Make<AddOne>},
        {QuestKeyName::HeadShootNZombie, &Make<AddOne>},
        {QuestKeyName::KillNZombieTypeY, &Make<KillNZombieTypeYQuest>},
        {QuestKeyName::KillNZombieByGunY, &Make<KillNZombieByGunYQuest>},
        {QuestKeyName::BattleStart, &Make<AddOne>},
        {QuestKeyName::WatchAds, &Make<AddOne>},
        {QuestKeyName::UpgradeGunXTime, &Make<AddOne>},
        {QuestKeyName::UpgradeXGunToLevelY, &Make<UpgradeXGunToLevelYQuest>},
        {QuestKeyName::GoToDay, &Make<GoToDayQuest>},
        {QuestKeyName::ReceiveGoldFromMission, &Make<ReceiveGoldFromMissionQuest>},
        {QuestKeyName::LoginGame, &Make<LoginGameQuest>},
    };
    auto found = Kinds.find(key);
    return found != Kinds.end() ? found->second(owner) : nullptr;
}

void Quest::ResetProcessState() {
    LoginGameQuest::daysSinceLastLogin = -1;
}

void Quest::Initialized(const Tolvane::QuestConfigData& data, QuestManager& questManager) {
    questData = data;
    engine::Ref<Quest> self(this);
    // The callback reaches the quest through a Ref that it tests at each event, and does nothing
    // when that Ref is empty.
    questManager.RegisterValueChange(data.QuestKey, [self](const QuestDataTransfer& payload) {
        if (self) {
            self->InvokeTrigger(payload);
        }
    });
}

int Quest::Value() const {
    return QuestManager::Goal(questData.Id).value;
}

void Quest::Value(int value) {
    QuestManager::Goal(questData.Id).value = value;
}

void Quest::InvokeTrigger(const QuestDataTransfer& data) {
    // Text after the first semicolon is the kind's parameter: "10;Police" yields "Police", and a
    // value without a semicolon yields an empty parameter.
    std::size_t split = questData.QuestValue.find(';');
    int goal = QuestManager::GoalOf(questData);
    std::string parameter = split == std::string::npos ? "" : questData.QuestValue.substr(split + 1);
    int before = Value();
    // A quest at its goal ignores further events, which also keeps the finish from being tracked
    // again by later ones.
    if (before >= goal) {
        return;
    }
    int after = Count(before, goal, parameter, data);
    // An event that the kind ignored ends here, without a save.
    if (after == before) {
        return;
    }
    Value(after);
    QuestManager::SaveData();
    if (after == goal) {
        Tolvane::Tracking::TolProjectTrackingTemplates::TrackBattlePassFinishQuest(
            static_cast<int>(questData.QuestTier), questData.QuestTime);
    }
}

} // namespace Grimhollow
