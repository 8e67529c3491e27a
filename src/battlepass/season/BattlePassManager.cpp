/*
 * Runs the battle pass: it spreads tokens over the zombies of a wave, turns the token balance into
 * a tier and pays tier and week rewards once each. PrepareTokenQuantity must run before a wave;
 * each death then takes the next entry through CollectTokenFromZombieDead, which credits it and
 * recalculates the tier. The claim methods test the claim records, mark them and then pay. At
 * start-up the claims are loaded, the season is checked once it has a start date, and IsReady is
 * set last, which lets QuestManager build its quests. The season id and start date are read from
 * the key-value store on each use.
 */
#include "battlepass/BattlePassManager.h"

#include "battlepass/QuestManager.h"
#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/profile/WeaponList.h"
#include "data/tables/BattlePassConfig.h"
#include "data/tables/BattlePassRewardConfig.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/common/ProjectUtils.h"
#include "lobby/menu/StartMenu.h"
#include "services/tracking/TolProjectTrackingTemplates.h"

#include <charconv>
#include <cmath>
#include <set>

namespace Grimhollow {
namespace {

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Shared();
}

// Reads the leading number and ignores what follows: "12abc" gives 12. Text with no leading
// number, or one too large for int, gives the fallback.
int ToInt(std::string_view text, int fallback = 0) {
    int value = fallback;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : fallback;
}

// The row that sets the drops of the current tier: a saved tier past the table falls back to the
// highest row below it.
const Tolvane::BattlePassRewardConfigData* RowOfTier(int tier) {
    const Tolvane::BattlePassRewardConfigData* found = nullptr;
    for (const auto* row : BattlePassManager::RewardRows()) {
        if (row->Tier == tier) {
            return row;
        }
        if (row->Tier < tier) {
            // The last lower row met is kept, which is the highest one only while the table lists
            // tiers in ascending order. With rows 1 to 30, tier 35 gets row 30; a tier below the
            // first row gets null.
            found = row;
        }
    }
    return found;
}

// The wave's token total from "a" (exactly a) or "a;b" (a to b - 1).
int DrawTotal(const std::string& tokenQuantity) {
    auto parts = Tolvane::ProjectUtils::SplitList(tokenQuantity);
    int low = ToInt(parts[0]);
    if (parts.size() < 2) {
        return low;
    }
    // An unreadable second part becomes low + 1, which leaves low as the only possible draw.
    int high = ToInt(parts[1], low + 1);
    // Range excludes its upper end, so "5;8" draws 5, 6 or 7. An upper end not above the lower one
    // skips the draw and gives low.
    return high > low ? engine::Random::Shared().Range(low, high) : low;
}

// An even number of drops, at most the number of zombies; one drop for a single zombie.
int DrawDropCount(int totalZombie) {
    if (totalZombie == 1) {
        return 1;
    }
    // Ten zombies give half = 5 and k from 1 to 4, so 2 to 8 drops; two or three zombies give 2.
    // Zero would also give 2, more drops than zombies, so the caller must rule it out first.
    int half = totalZombie / 2;
    int k = half > 1 ? engine::Random::Shared().Range(1, half) : 1;
    return 2 * k;
}

} // namespace

// The time is cut down to the whole second by removing the ticks past it.
engine::DateTime BattlePassManager::CurrentTime() {
    engine::DateTime now = engine::DateTime::Now();
    return engine::DateTime::FromTicks(now.ToTicks() - now.ToTicks() % engine::TicksPerSecond);
}

// Days since the stored start, with a fraction: 36 hours give 1.5. The result is empty when the
// start is missing or unreadable and negative when it lies ahead; callers must handle both.
std::optional<double> BattlePassManager::SeasonDay() {
    auto text = Store().Get(keyBP);
    auto start = text ? engine::DateTime::ParseDayText(*text) : std::nullopt;
    if (!start) {
        return std::nullopt;
    }
    return CurrentTime().DaysSince(*start);
}

std::string BattlePassManager::SeasonId() {
    return Store().GetString(keyBPID);
}

// Groups keep the order in which their ids first appear in the table, and CheckSeason takes the
// next group as the next season. Rows of one season need not stand together.
std::vector<GroupBattlePass> BattlePassManager::Seasons() {
    std::vector<GroupBattlePass> groups;
    auto table = Tolvane::BattlePassConfig::Instance();
    if (!table) {
        return groups;
    }
    for (const auto& row : table->dataArray) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const GroupBattlePass& g) { return g.battleId == row.BattlePassId; });
        if (group == groups.end()) {
            // Inserting may move the vector's storage, so the iterator is taken from the insertion
            // itself.
            group = groups.insert(groups.end(), GroupBattlePass{row.BattlePassId, {}});
        }
        group->data.push_back(&row);
    }
    return groups;
}

// Rows come in table order, and ReCalculatorTierLevel and RowOfTier rely on that order being
// ascending by tier.
std::vector<const Tolvane::BattlePassRewardConfigData*> BattlePassManager::RewardRows() {
    std::vector<const Tolvane::BattlePassRewardConfigData*> rows;
    auto table = Tolvane::BattlePassRewardConfig::Instance();
    if (!table) {
        return rows;
    }
    std::string season = SeasonId();
    for (const auto& row : table->dataArray) {
        if (row.BattlePassId == season) {
            rows.push_back(&row);
        }
    }
    return rows;
}

std::vector<const Tolvane::BattlePassConfigData*> BattlePassManager::WeekRows() {
    for (auto& group : Seasons()) {
        if (group.battleId == SeasonId()) {
            return group.data;
        }
    }
    return {};
}

// Plans one wave: entry n holds the tokens of the n-th death. The index and list are reset before
// any test, so a wave without tokens has a list of zeros and nothing is left from the wave before.
void BattlePassManager::PrepareTokenQuantity(int totalZombie) {
    currentTokenIndex = 0;
    tokenQuantityList.assign(static_cast<std::size_t>(std::max(totalZombie, 0)), 0);
    const auto* row = RowOfTier(tier);
    if (!StartMenu::isEnableBP || !UserData::isStartBattlePass().Value() || totalZombie < 1 ||
        row == nullptr) {
        return;
    }
    int total = DrawTotal(row->TokenQuantity);
    int drops = DrawDropCount(totalZombie);
    if (drops < 1 || total < 1) {
        return;
    }
    // The division is between integers: 10 tokens in 4 drops average 2. With 3 tokens in 4 drops
    // the average is 0, so the first three drops are 0 and the last gets all 3.
    float average = static_cast<float>(total / drops);
    float sign = -1;
    int sum = 0;
    std::set<int> used;
    // The loop also ends early once the earlier drops have reached the total, so the remainder
    // computed for the last drop is above zero.
    for (int i = 0; i < drops && sum < total; ++i) {
        int index = engine::Random::Shared().Range(0, totalZombie);
        // Each drop needs a zombie of its own. The search ends because DrawDropCount gives no more
        // drops than there are zombies.
        while (used.contains(index)) {
            index = engine::Random::Shared().Range(0, totalZombie);
        }
        used.insert(index);
        // The divisor is 2 to 5, so a drop differs from the average by a half down to a fifth.
        // With an average of 5 and a divisor of 5, a low drop is 4 and a high one 6.
        float fraction = static_cast<float>(engine::Random::Shared().Range(2, 6));
        // Drops alternate below and above the average; the last one makes up the total.
        int drop = i == drops - 1 ? std::abs(total - sum)
                                  : static_cast<int>(std::nearbyint(average + average / fraction * sign));
        tokenQuantityList[static_cast<std::size_t>(index)] += drop;
        sum += drop;
        sign = -sign;
    }
}

// Entries are taken in order of death, whichever zombie it is. Deaths past the planned number give
// nothing.
void BattlePassManager::CollectTokenFromZombieDead(glm::vec3 zombiePos) {
    if (currentTokenIndex < 0 || currentTokenIndex >= static_cast<int>(tokenQuantityList.size())) {
        return;
    }
    int token = tokenQuantityList[static_cast<std::size_t>(currentTokenIndex)];
    if (token > 0) {
        // Listeners are told before the balance changes, so they still read the old amount.
        OnTokenDropped().Emit(zombiePos, token);
        UserData::BattlePassToken().SetValue(UserData::BattlePassToken().Value() + token);
        ReCalculatorTierLevel();
    }
    // Moves on after an entry of 0 as well, or the first empty entry would block all later drops.
    ++currentTokenIndex;
}

void BattlePassManager::ReCalculatorTierLevel() {
    auto rows = RewardRows();
    if (rows.empty()) {
        return; // a season the tables no longer hold keeps the tier it had
    }
    // The balance is the season's total and is not spent; the walk subtracts each tier's cost from
    // a copy. With costs 10, 20 and 30 for tiers 1 to 3, 25 tokens pay the 10 and leave 15, less
    // than 20, so the tier is 2.
    tier = rows[0]->Tier;
    std::int64_t tokens = UserData::BattlePassToken().Value();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (tokens < rows[i]->TokenRequest) {
            return;
        }
        // The last row has nothing above it: its tier stays, however many tokens are left over.
        if (i + 1 == rows.size()) {
            tier = rows[i]->Tier;
            return;
        }
        tier = rows[i + 1]->Tier;
        tokens -= rows[i]->TokenRequest;
    }
}

// Adds the full cost of the tiers passed, so a later recalculation reaches the same tier and
// progress inside the tier is kept. With costs 10, 20 and 30, a player at tier 2 with 25 tokens
// who gains one tier gets 20 more: 45 - 10 - 20 leaves 15, tier 3.
void BattlePassManager::UpdateTierLevel(int tierLevelExtra) {
    int first = tier;
    std::int64_t added = 0;
    for (const auto* row : RewardRows()) {
        if (row->Tier >= first && row->Tier < first + tierLevelExtra) {
            added += row->TokenRequest;
        }
    }
    UserData::BattlePassToken().SetValue(UserData::BattlePassToken().Value() + added);
    tier = first + tierLevelExtra;
    Tolvane::Tracking::TolProjectTrackingTemplates::TrackBattlePassPurchase();
}

// Changes the balance only; the tier follows at the next ReCalculatorTierLevel.
void BattlePassManager::UpdateToken(int token) {
    UserData::BattlePassToken().SetValue(UserData::BattlePassToken().Value() + token);
}

void BattlePassManager::UpdateGold(int gold) {
    if (auto* resources = PlayerResourceManager::Instance()) {
        resources->IncreaseGold(gold, ResourceChangeSource::BattlePass, false);
    }
}

void BattlePassManager::UpdateDiamond(int diamond) {
    if (auto* resources = PlayerResourceManager::Instance()) {
        resources->IncreaseDiamond(diamond, ResourceChangeSource::BattlePass, false);
    }
}

void BattlePassManager::UpdateHeal(int heal) {
    UserData::FirstAid().SetValue(UserData::FirstAid().Value() + heal);
}

// Sets only the flag that premium claims and premium quests test; CheckSeason clears it when a new
// season begins.
void BattlePassManager::UpgradeBattlePass() {
    UserData::isPremiumPass().SetValue(true);
}

void BattlePassManager::UpdateBPRewardStatus(bool isFreeClaim, int tierNumber) {
    auto found = bpRewardDic.find(tierNumber);
    if (found == bpRewardDic.end()) {
        return;
    }
    (isFreeClaim ? found->second.isFreeClaim : found->second.isPremiumClaim) = true;
    SaveTierClaims();
}

void BattlePassManager::UpdateWeekReward(int id, Tolvane::QuestTierType questTierType) {
    auto& record = weekRewardDic[id]; // a week added after the record was written gets its entry now
    (questTierType == Tolvane::QuestTierType::Free ? record.isClaimNormal : record.isClaimElite) = true;
    SaveWeekClaims();
}

// For "Gun" the value is the weapon's id, not an amount. A word other than "Gold", "Diamond" or
// "Gun" pays first aid.
void BattlePassManager::GrantReward(const std::string& type, const std::string& value) {
    int amount = ToInt(value);
    if (type == "Gold") {
        UpdateGold(amount);
    } else if (type == "Diamond") {
        UpdateDiamond(amount);
    } else if (type == "Gun") {
        auto list = UserData::WeaponList().Value();
        // Only a gun at level 0 is raised to 1; one already levelled up would otherwise be set
        // back.
        if (list && list->GetWeapon(amount).level == 0) {
            list->SetWeaponLevel(amount, 1);
            // The list was changed in place and not through SetValue, so the change is announced
            // by hand.
            UserData::WeaponList().Raise();
        }
    } else {
        UpdateHeal(amount);
    }
}

bool BattlePassManager::ClaimFreeReward(int tierNumber) {
    // RowOfTier may answer with a lower row, so the row's tier is compared again before it pays.
    const auto* row = RowOfTier(tierNumber);
    auto found = bpRewardDic.find(tierNumber);
    if (row == nullptr || row->Tier != tierNumber || tierNumber > tier || found == bpRewardDic.end() ||
        found->second.isFreeClaim) {
        return false;
    }
    UpdateBPRewardStatus(true, tierNumber);
    // Free rewards are gold or diamonds: any word but "Gold" pays diamonds.
    GrantReward(row->FreeRewardType == "Gold" ? "Gold" : "Diamond", row->FreeRewardQuantily);
    Tolvane::Tracking::TolProjectTrackingTemplates::TrackBattlePassClaimReward("Free");
    return true;
}

bool BattlePassManager::ClaimPremiumReward(int tierNumber) {
    const auto* row = RowOfTier(tierNumber);
    auto found = bpRewardDic.find(tierNumber);
    if (!UserData::isPremiumPass().Value() || row == nullptr || row->Tier != tierNumber ||
        tierNumber > tier || found == bpRewardDic.end() || found->second.isPremiumClaim) {
        return false;
    }
    // Marked and saved before paying, so a second call during the payment is refused.
    UpdateBPRewardStatus(false, tierNumber);
    auto types = Tolvane::ProjectUtils::SplitList(row->PremiumRewardType);
    auto values = Tolvane::ProjectUtils::SplitList(row->PremiumRewardQuantily);
    // Types and values pair up by position: "Gold;Gun" with "100;3" pays 100 gold and gun 3.
    // Entries without a partner are left out.
    for (std::size_t i = 0; i < types.size() && i < values.size(); ++i) {
        GrantReward(types[i], values[i]);
    }
    Tolvane::Tracking::TolProjectTrackingTemplates::TrackBattlePassClaimReward("Premium");
    return true;
}

// Tests only that the week is known and not yet claimed for this tier; whether its quests are done
// is for the caller to decide.
bool BattlePassManager::ClaimWeekReward(int id, Tolvane::QuestTierType questTierType, int gold) {
    auto found = weekRewardDic.find(id);
    if (found == weekRewardDic.end()) {
        return false;
    }
    bool free = questTierType == Tolvane::QuestTierType::Free;
    if (free ? found->second.isClaimNormal : found->second.isClaimElite) {
        return false;
    }
    UpdateWeekReward(id, questTierType);
    UpdateGold(gold);
    return true;
}

void BattlePassManager::CalculateBPAdsRealtimeWaiting() {
    auto saved = Store().Get(keyAdsQuestDate);
    if (!saved) {
        return;
    }
    // Deleted before it is parsed, so the moment is used at most once and unreadable text does not
    // come back at the next start.
    Store().Delete(keyAdsQuestDate);
    std::int64_t ticks = 0;
    if (std::from_chars(saved->data(), saved->data() + saved->size(), ticks).ec != std::errc()) {
        engine::Log::Warning("{} cannot be read: {}", keyAdsQuestDate, *saved);
        return;
    }
    double away = engine::DateTime::Now().SecondsSince(engine::DateTime::FromTicks(ticks));
    // A clock set back gives a negative absence, which counts as 0 and cannot lengthen the
    // countdown. With 300 seconds left, 120 away leave 180 and 400 away leave 0.
    double left = UserData::AdsQuestTime().Value() - std::max(away, 0.0);
    UserData::AdsQuestTime().SetValue(left > 0 ? static_cast<int>(left) : 0);
}

engine::Signal<glm::vec3, int>& BattlePassManager::OnTokenDropped() {
    // Created at the first call, so subscribers do not depend on the order in which static objects
    // are built.
    static engine::Signal<glm::vec3, int> signal;
    return signal;
}

void BattlePassManager::ResetState() {
    bpRewardDic.clear();
    weekRewardDic.clear();
    tier = 1;
    currentTokenIndex = 0;
    tokenQuantityList.clear();
    IsReady = false;
}

void BattlePassManager::OnCreated() {
    GlobalReference::OnCreated();
}

void BattlePassManager::OnStart() {
    // The countdown runs from now on: the time the game was closed is subtracted at once, so that no
    // later opening of the window subtracts the seconds this process counts itself.
    TakeTimeAway();
    // The claims load before the wait, which also stores a first season id when there is none.
    // CheckSeason needs the start date, and IsReady comes last because quests built earlier could
    // read progress that a roll-over then deletes.
    Run([]() -> engine::Routine {
        LoadClaims();
        co_await engine::Until{[] { return HasSeasonStart(); }};
        CheckSeason();
        IsReady = true;
    }());
}

void BattlePassManager::OnApplicationPause(bool paused) {
    if (paused) {
        // If the process ends while paused, the saved moment stays in the store and the next
        // OnStart subtracts the absence.
        Store().Set(keyAdsQuestDate, std::to_string(engine::DateTime::Now().ToTicks()));
    } else {
        TakeTimeAway();
    }
}

// The moment saved at a pause or quit is used once: subtracted when the quests were ever looked at (only
// then can an ad offer run), dropped otherwise.
void BattlePassManager::TakeTimeAway() {
    if (Store().GetInt(keyOpenedBefore) == 1) {
        CalculateBPAdsRealtimeWaiting();
    } else {
        Store().Delete(keyAdsQuestDate);
    }
}

// The countdown does not run while the game is closed: the next start subtracts that time.
void BattlePassManager::OnQuit() {
    Store().Set(keyAdsQuestDate, std::to_string(engine::DateTime::Now().ToTicks()));
}

} // namespace Grimhollow
