#include "battlepass/ui/UIBattlePass.h"

#include "battlepass/BattlePassManager.h"
#include "battlepass/QuestManager.h"
#include "battlepass/ui/CanvasOfferBattlePass.h"
#include "battlepass/ui/TierRewards.h"
#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/profile/OfferPackage.h"
#include "data/tables/BattlePassConfig.h"
#include "data/tables/BattlePassRewardConfig.h"
#include "data/tables/QuestConfig.h"
#include "data/texts/CountText.h"
#include "data/texts/Localization.h"
#include "data/texts/LocalizedLabel.h"
#include "engine/core/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"
#include "lobby/menu/StartMenu.h"
#include "lobby/offers/AdFlows.h"
#include "lobby/store/StoreMenu.h"
#include "ui/audio/UISoundManager.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/theme/UiTheme.h"
#include "ui/widgets/AnimatedUIButton.h"

#include <fmt/format.h>

#include <charconv>

namespace Grimhollow {
namespace {

using Tab = Tolvane::GameDefine::EBattlePassTab;
using Tolvane::QuestTierType;
constexpr int MilestoneStep = 5;       ///< every fifth tier is previewed above the track
constexpr int StoreDiamondSection = 1; ///< the store's section of free and bought diamonds
// The week status colours: red for a closed week, orange for the running one, green for the next.
constexpr glm::vec4 StatusClosed{0xD4 / 255.0f, 0x1F / 255.0f, 0x34 / 255.0f, 1};
constexpr glm::vec4 StatusInWeek{0xFF / 255.0f, 0x6F / 255.0f, 0x00 / 255.0f, 1};
constexpr glm::vec4 StatusComingSoon{0x00 / 255.0f, 0xFF / 255.0f, 0x07 / 255.0f, 1};

std::string Text(const std::string& key) {
    const auto& texts = Ultility::Localization::Localization::Instance().DictLocalizationData();
    auto found = texts.find(key);
    return found != texts.end() ? found->second : key;
}

void Shown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class W>
void Shown(const engine::Ref<W>& widget, bool shown) {
    if (widget) {
        widget->gameObject().SetActive(shown);
    }
}

// Ready in the colour of the main action, otherwise in the idle grey of every other button.
void LookReady(const engine::Ref<AnimatedUIButton>& button, bool ready) {
    if (button && button->image) {
        button->image->color = ready ? UiTheme::Accent : UiTheme::Secondary;
    }
}

void Write(const engine::Ref<engine::UiText>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// "250 gold", "5 diamonds", a gun's name or heal kits, as the reward rows name them.
std::string RewardText(const std::string& type, const std::string& value) {
    if (type == "Gun") {
        return Text("battlepass.gun");
    }
    std::int64_t amount = 0;
    std::from_chars(value.data(), value.data() + value.size(), amount);
    return TierRewards::AmountText(type == "Gold"      ? "battlepass.gold"
                                   : type == "Diamond" ? "battlepass.diamond"
                                                       : "battlepass.firstaid",
                                   amount);
}

std::string PremiumText(const Tolvane::BattlePassRewardConfigData& row) {
    std::string text;
    std::size_t typeStart = 0, valueStart = 0;
    for (;;) {
        std::size_t typeEnd = row.PremiumRewardType.find(';', typeStart);
        std::size_t valueEnd = row.PremiumRewardQuantily.find(';', valueStart);
        text += (text.empty() ? "" : "\n") +
                RewardText(row.PremiumRewardType.substr(typeStart, typeEnd - typeStart),
                           row.PremiumRewardQuantily.substr(valueStart, valueEnd - valueStart));
        if (typeEnd == std::string::npos || valueEnd == std::string::npos) {
            return text;
        }
        typeStart = typeEnd + 1;
        valueStart = valueEnd + 1;
    }
}

const Tolvane::BattlePassRewardConfigData* Row(int tier) {
    for (const auto* row : BattlePassManager::RewardRows()) {
        if (row->Tier == tier) {
            return row;
        }
    }
    return nullptr;
}

// "13 days 05:04:03" in the chosen language, with the days word in the form the count takes.
std::string SeasonLeftText(std::int64_t seconds) {
    auto& texts = Ultility::Localization::Localization::Instance();
    return Ultility::Localization::TimeLeftText(Text("battlepass.days"), texts.LocalizationLanguage(),
                                                seconds);
}

// A quest's tokens are heard coming in, a moment after the click.
void CoinsCue() {
    UISoundManager::Cue(&UISoundManager::PlayGoldCountSound, 0.1f);
}

engine::Ref<UIBattlePass>& Current() {
    static engine::Ref<UIBattlePass> instance;
    return instance;
}

} // namespace

UIBattlePass* UIBattlePass::Instance() {
    return Current().Get();
}

void UIBattlePass::OnCreated() {
    Current() = engine::Ref<UIBattlePass>(this);
    // The texts the window writes itself follow a change of language too.
    languageHook_ = Ultility::Localization::Localization::Instance().OnChangeLocalization.Connect(
        [self = engine::Ref<UIBattlePass>(this)] {
            if (self && self->gameObject().ActiveInHierarchy()) {
                self->shownMilestone_ = -1;
                self->shownSecond_ = -1;
                self->Refresh();
            }
        });
}

void UIBattlePass::OnDestroyed() {
    Ultility::Localization::Localization::Instance().OnChangeLocalization.Disconnect(languageHook_);
}

void UIBattlePass::Show() {
    UiScreen::Show();
    auto day = BattlePassManager::SeasonDay().value_or(0);
    index = day < BattlePassManager::SeasonDays / 2 ? 0 : 1;
    if (engine::KeyValueStore::Shared().GetInt(BattlePassManager::keyOpenedBefore) == 1) {
        _allowNewAdsList = true;
        if (auto* manager = BattlePassManager::Instance()) {
            manager->CalculateBPAdsRealtimeWaiting();
        }
    }
    // Put forward once: a player who closed the offer is not asked again at each opening of the window.
    if (!offerChecked_) {
        offerChecked_ = true;
        auto offers = UserData::OfferPackage().Value();
        bool offerTaken =
            offers && (offers->HasOffer("gh.shop.bpnormal") || offers->HasOffer("gh.shop.bppremium"));
        Shown(upgradePanel, !offerTaken && !UserData::isPremiumPass().Value());
    }
    SelectTab(Tab::Reward);
}

// The ad-quest countdown runs on while the window is hidden: nothing is saved here, so that the
// hidden time is not subtracted a second time at the next opening.
void UIBattlePass::Hide() {
    UiScreen::Hide();
}

void UIBattlePass::SelectTab(Tab tab) {
    _currentTab = tab;
    if (tab != Tab::Reward) {
        auto& store = engine::KeyValueStore::Shared();
        if (store.GetInt(BattlePassManager::keyOpenedBefore) == 0) {
            store.SetInt(BattlePassManager::keyOpenedBefore, 1);
            _allowNewAdsList = true;
        }
        if (auto* resources = PlayerResourceManager::Instance()) {
            resources->HasOpenBattlePass(true);
        }
    }
    Shown(rewardPanel, tab == Tab::Reward);
    Shown(questPanel, tab != Tab::Reward);
    // The quest tabs show the season's time left as the running week's status.
    Shown(countdown, tab == Tab::Reward);
    LookReady(tabReward, tab == Tab::Reward);
    LookReady(tabFree, tab == Tab::Free);
    LookReady(tabPremium, tab == Tab::Premium);
    LoadQuestItemByWeek();
}

void UIBattlePass::LoadQuestItemByWeek() {
    auto weeks = BattlePassManager::WeekRows();
    if (!weeks.empty()) {
        index = std::clamp(index, 0, static_cast<int>(weeks.size()) - 1);
        battlePassId = weeks[static_cast<std::size_t>(index)]->WeekId;
    }
    adsList.CheckAdsList(_allowNewAdsList, battlePassId);
    Refresh();
}

void UIBattlePass::Refresh() {
    auto weeks = BattlePassManager::WeekRows();
    if (!weeks.empty()) {
        index = std::clamp(index, 0, static_cast<int>(weeks.size()) - 1);
        battlePassId = weeks[static_cast<std::size_t>(index)]->WeekId;
        // The season's name reads in the chosen language; the table's name stands in for a missing text.
        std::string key = "battlepass." + weeks.front()->BattlePassId;
        std::string name = Text(key);
        Write(seasonName, name != key ? name : weeks.front()->BattlePassName);
    }
    shownAdsTime_ = UserData::AdsQuestTime().Value();
    Shown(upgradeButton, !UserData::isPremiumPass().Value());
    DrawTrack();
    DrawQuests();
    DrawWeek();
}

// The walk of the track: the text and bar show the progress inside the tier reached; tokens past the
// last tier fill its bar.
void UIBattlePass::DrawTrack() {
    auto rows = BattlePassManager::RewardRows();
    if (rows.empty()) {
        return;
    }
    BattlePassManager::ReCalculatorTierLevel();
    std::int64_t tokens = UserData::BattlePassToken().Value();
    const Tolvane::BattlePassRewardConfigData* stop = rows.back();
    for (const auto* row : rows) {
        if (tokens < row->TokenRequest || row == rows.back()) {
            stop = row;
            break;
        }
        tokens -= row->TokenRequest;
    }
    Write(tierText, fmt::format("{} {}", Text("battlepass.tier"), BattlePassManager::tier));
    Write(tokenText, fmt::format("{}/{}", tokens, stop->TokenRequest));
    if (tokenBar) {
        tokenBar->fillAmount =
            stop->TokenRequest > 0 ? std::min(1.0f, float(tokens) / float(stop->TokenRequest)) : 1.0f;
    }
    Shown(buyTierButton, BattlePassManager::tier < rows.back()->Tier);
    // Ready while some reached tier holds a reward not taken, the premium one counting without the pass.
    bool claimable = false;
    for (const auto* row : rows) {
        auto claim = BattlePassManager::bpRewardDic.find(row->Tier);
        claimable = claimable ||
                    (row->Tier <= BattlePassManager::tier && claim != BattlePassManager::bpRewardDic.end() &&
                     (!claim->second.isFreeClaim || !claim->second.isPremiumClaim));
    }
    LookReady(claimAllButton, claimable);
    shownMilestone_ = -1; // its locks and claims follow the track's at the next frame
    for (std::size_t i = 0; i < tierRows.size(); ++i) {
        Shown(tierRows[i].root, i < rows.size());
        if (i < rows.size()) {
            DrawTierRow(tierRows[i], rows[i]->Tier);
        }
    }
}

void UIBattlePass::DrawTierRow(TierRow& row, int tierNumber) {
    const auto* data = Row(tierNumber);
    if (data == nullptr) {
        return;
    }
    row.tierNumber = tierNumber;
    // The milestone names its tier in full: it stands apart from the numbered columns of the track.
    Write(row.tier, &row == &preview ? fmt::format("{} {}", Text("battlepass.tier"), tierNumber)
                                     : std::to_string(tierNumber));
    Write(row.free,
          RewardText(data->FreeRewardType == "Gold" ? "Gold" : "Diamond", data->FreeRewardQuantily));
    Write(row.premium, PremiumText(*data));
    auto claim = BattlePassManager::bpRewardDic.find(tierNumber);
    bool known = claim != BattlePassManager::bpRewardDic.end();
    bool reached = tierNumber <= BattlePassManager::tier;
    bool premium = UserData::isPremiumPass().Value();
    Shown(row.reached, reached);
    Shown(row.freeCheck, known && claim->second.isFreeClaim);
    Shown(row.premiumCheck, known && claim->second.isPremiumClaim);
    Shown(row.freeLock, !reached);
    Shown(row.premiumLock, !premium || !reached);
    Shown(row.freeClaim, known && reached && !claim->second.isFreeClaim);
    Shown(row.premiumClaim, known && reached && !claim->second.isPremiumClaim);
}

Tolvane::QuestTierType UIBattlePass::ShownTier() const {
    return _currentTab == Tab::Premium ? QuestTierType::Premium : QuestTierType::Free;
}

void UIBattlePass::DrawQuests() {
    std::vector<std::pair<int, const Tolvane::QuestConfigData*>> shown;
    for (const auto* row : QuestManager::SeasonRows()) {
        if (row->QuestTime == battlePassId && row->QuestTier == ShownTier()) {
            // Complete before open, ad rows before plain ones within each; claimed rows last.
            bool ad = adsList.IsAdRow(*row);
            int score =
                (QuestManager::IsComplete(row->Id) ? 1000 : 0) + (QuestManager::Goal(row->Id).hasClaimed ? 0
                                                                  : ad ? 1000
                                                                       : 500);
            shown.emplace_back(score, row);
        }
    }
    std::stable_sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.first > b.first; });
    bool claimable = false;
    for (std::size_t i = 0; i < questRows.size(); ++i) {
        auto& view = questRows[i];
        Shown(view.root, i < shown.size());
        if (i >= shown.size()) {
            continue;
        }
        const auto& row = *shown[i].second;
        const auto& goal = QuestManager::Goal(row.Id);
        int n = QuestManager::GoalOf(row);
        view.id = row.Id;
        view.isAdsClaim = adsList.IsAdRow(row);
        claimable = claimable || QuestManager::IsComplete(row.Id);
        Write(view.name, Text("battlepass.quest" + row.Id));
        Write(view.progress, fmt::format("({}/{})", goal.value, n));
        Write(view.reward, fmt::format("+{}", row.QuestReward));
        if (view.bar) {
            view.bar->fillAmount = n > 0 ? std::min(1.0f, float(goal.value) / float(n)) : 1.0f;
        }
        // The action follows the quest's real state: only an open quest can be skipped, and a claimed
        // one offers nothing, not even its video.
        bool skip = !goal.hasClaimed && !view.isAdsClaim && !QuestManager::IsComplete(row.Id);
        std::string action = goal.hasClaimed                    ? Text("battlepass.claimed")
                             : view.isAdsClaim                  ? Text("battlepass.watchad")
                             : QuestManager::IsComplete(row.Id) ? Text("battlepass.claim")
                                                                : fmt::format("{}", row.QuestDiamond);
        Write(view.action, action);
        Shown(view.diamond, skip);
        Shown(view.adsTime, view.isAdsClaim);
        if (view.button) {
            view.button->interactable = !goal.hasClaimed;
        }
        LookReady(view.button, !goal.hasClaimed);
    }
    Shown(claimAllQuests, claimable);
    DrawAdsTime();
}

void UIBattlePass::DrawAdsTime() {
    for (auto& view : questRows) {
        if (view.isAdsClaim) {
            Write(view.adsTime, AdsTimeText(shownAdsTime_));
        }
    }
}

std::string UIBattlePass::AdsTimeText(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

bool UIBattlePass::WeekComplete() const {
    return WeekComplete(ShownTier());
}

bool UIBattlePass::WeekComplete(QuestTierType tier) const {
    for (const auto* row : QuestManager::SeasonRows()) {
        if (row->QuestTime == battlePassId && row->QuestTier == tier &&
            !QuestManager::Goal(row->Id).hasClaimed) {
            return false;
        }
    }
    return true;
}

bool UIBattlePass::QuestsToClaim(QuestTierType tier) const {
    for (const auto* row : QuestManager::SeasonRows()) {
        if (row->QuestTime == battlePassId && row->QuestTier == tier &&
            QuestManager::questValueDic.contains(row->Id) && QuestManager::IsComplete(row->Id)) {
            return true;
        }
    }
    auto weeks = BattlePassManager::WeekRows();
    if (weeks.empty()) {
        return false;
    }
    auto record = BattlePassManager::weekRewardDic.find(weeks[static_cast<std::size_t>(index)]->Id);
    if (record == BattlePassManager::weekRewardDic.end()) {
        return false;
    }
    bool taken = tier == QuestTierType::Free ? record->second.isClaimNormal : record->second.isClaimElite;
    return !taken && WeekComplete(tier);
}

// The premium rewards count without the pass too: a reached tier keeps telling the player what it holds.
void UIBattlePass::DrawBadges() {
    if (!StartMenu::isEnableBP || BattlePassManager::WeekRows().empty()) {
        return;
    }
    bool reward = false;
    for (const auto* row : BattlePassManager::RewardRows()) {
        auto claim = BattlePassManager::bpRewardDic.find(row->Tier);
        reward = reward ||
                 (row->Tier <= BattlePassManager::tier && claim != BattlePassManager::bpRewardDic.end() &&
                  (!claim->second.isFreeClaim || !claim->second.isPremiumClaim));
    }
    Shown(warningReward, reward);
    Shown(warningNormalQuest, QuestsToClaim(QuestTierType::Free));
    Shown(warningEliteQuest, QuestsToClaim(QuestTierType::Premium));
}

void UIBattlePass::DrawWeek() {
    auto weeks = BattlePassManager::WeekRows();
    if (weeks.empty()) {
        return;
    }
    const auto& week = *weeks[static_cast<std::size_t>(index)];
    // The number goes where the language puts it: "Week 2", Japanese "第2週", Korean "2주차".
    Write(weekCaption, Ultility::Localization::LocalizedLabel::Fill(Text("battlepass.weekEmpty"),
                                                                    {{0, std::to_string(index + 1)}}));
    int total = 0, claimed = 0;
    for (const auto* row : QuestManager::SeasonRows()) {
        if (row->QuestTime == battlePassId && row->QuestTier == ShownTier()) {
            ++total;
            claimed += QuestManager::Goal(row->Id).hasClaimed ? 1 : 0;
        }
    }
    Write(weekProgress, fmt::format("{}/{}", claimed, total));
    if (weekBar) {
        weekBar->fillAmount = total > 0 ? float(claimed) / float(total) : 1.0f;
    }
    bool free = ShownTier() == QuestTierType::Free;
    Write(weekReward, std::to_string(free ? week.RewardNormal : week.RewardElite));
    auto record = BattlePassManager::weekRewardDic.find(week.Id);
    bool taken = record == BattlePassManager::weekRewardDic.end() ||
                 (free ? record->second.isClaimNormal : record->second.isClaimElite);
    if (weekClaim) {
        weekClaim->interactable = !taken && WeekComplete();
    }
    LookReady(weekClaim, !taken && WeekComplete());
}

// Each frame: the season countdown and the milestone preview, redrawn only when they change.
void UIBattlePass::OnUpdate() {
    if (auto day = BattlePassManager::SeasonDay()) {
        double left = (BattlePassManager::SeasonDays - *day) * 86400;
        auto seconds = static_cast<std::int64_t>(std::max(left, 0.0));
        if (seconds != shownSecond_) {
            shownSecond_ = seconds;
            bool current = (*day < BattlePassManager::SeasonDays / 2) == (index == 0);
            // The running week counts down to the season's end; a past week is closed, the next one coming.
            bool closed = seconds <= 0 || (!current && index == 0);
            std::string left = SeasonLeftText(seconds);
            Write(weekStatus, closed    ? Text("battlepass.closed")
                              : current ? left
                                        : Text("gunstore.comingsoon"));
            if (weekStatus) {
                weekStatus->color = closed ? StatusClosed : current ? StatusInWeek : StatusComingSoon;
            }
            Write(countdown, left);
        }
    }
    // The ad rows follow the countdown; when it runs out they are drawn again from their quests.
    if (int left = UserData::AdsQuestTime().Value(); left != shownAdsTime_) {
        bool ended = left <= 0 && shownAdsTime_ > 0;
        shownAdsTime_ = left;
        ended ? DrawQuests() : DrawAdsTime();
    }
    DrawBadges();
    int rows = static_cast<int>(BattlePassManager::RewardRows().size());
    if (rows > 0 && track) {
        // The next milestone at or past the left edge of the visible track.
        float position = std::clamp(track->NormalizedPosition().x, 0.0f, 1.0f);
        int first = static_cast<int>(position * float(std::max(rows - 4, 1)));
        int milestone = std::min((first / MilestoneStep + 1) * MilestoneStep, rows);
        if (milestone != shownMilestone_) {
            shownMilestone_ = milestone;
            DrawTierRow(preview, milestone);
        }
    }
}

void UIBattlePass::OnButtonRewardBPClicked() {
    SelectTab(Tab::Reward);
}
void UIBattlePass::OnButtonNormalQuestClicked() {
    SelectTab(Tab::Free);
}
void UIBattlePass::OnButtonEliteQuestClicked() {
    SelectTab(Tab::Premium);
}
void UIBattlePass::OnButtonNextClicked() {
    index = std::min(index + 1, 1);
    shownSecond_ = -1;
    LoadQuestItemByWeek();
}
void UIBattlePass::OnButtonPreviousClicked() {
    index = std::max(index - 1, 0);
    shownSecond_ = -1;
    LoadQuestItemByWeek();
}

void UIBattlePass::OnButtonClaimWeekClicked() {
    auto weeks = BattlePassManager::WeekRows();
    if (weeks.empty() || !WeekComplete()) {
        return;
    }
    const auto& week = *weeks[static_cast<std::size_t>(index)];
    QuestTierType tier = ShownTier();
    int gold = tier == QuestTierType::Free ? week.RewardNormal : week.RewardElite;
    int id = week.Id;
    engine::Ref<UIBattlePass> self(this);
    AdFlows::RunAfterPacedInterstitial("BP_WEEK_INT", [self, id, tier, gold] {
        BattlePassManager::ClaimWeekReward(id, tier, gold);
        if (self) {
            self->Refresh();
        }
    });
}

void UIBattlePass::ClaimTier(int tier, bool premium) {
    if (premium && !UserData::isPremiumPass().Value()) {
        OnButtonUpgradeBPClicked();
        return;
    }
    engine::Ref<UIBattlePass> self(this);
    AdFlows::RunAfterPacedInterstitial("BP_CLAIM_REWARD", [self, tier, premium] {
        premium ? BattlePassManager::ClaimPremiumReward(tier) : BattlePassManager::ClaimFreeReward(tier);
        if (self) {
            self->Refresh();
        }
    });
}

void UIBattlePass::OnQuestAction(std::size_t index_) {
    if (index_ >= questRows.size()) {
        return;
    }
    auto table = Tolvane::QuestConfig::Instance();
    auto found = table ? table->Index_Id.find(questRows[index_].id) : decltype(table->Index_Id.end()){};
    if (!table || found == table->Index_Id.end()) {
        return;
    }
    const auto& row = *found->second;
    if (row.QuestTier == QuestTierType::Premium && !UserData::isPremiumPass().Value()) {
        OnButtonUpgradeBPClicked();
        return;
    }
    engine::Ref<UIBattlePass> self(this);
    if (adsList.IsAdRow(row)) {
        WatchAdForQuest(row);
        return;
    }
    if (QuestManager::IsComplete(row.Id)) {
        CoinsCue();
        AdFlows::RunAfterPacedInterstitial("BP_CLAIM_QUEST", [self, row] {
            QuestManager::ClaimQuest(row);
            if (self) {
                self->Refresh();
            }
        });
    } else if (QuestManager::IsOpen(row.Id)) {
        if (UserData::Diamond().Value() < row.QuestDiamond) {
            if (auto* ui = BattleUiManager::Instance()) {
                ui->ShowDiamondOffer(row.QuestDiamond);
            }
            return;
        }
        QuestManager::SkipQuest(row);
        Refresh();
        CoinsCue();
    }
}

// The video completes the quest; the player claims it afterwards like any complete quest. A video
// closed without its reward, or failing, changes nothing.
void UIBattlePass::WatchAdForQuest(const Tolvane::QuestConfigData& row) {
    engine::Ref<UIBattlePass> self(this);
    std::string id = row.Id;
    AdFlows::ShowRewardedVideo("BP_QUEST", [self, id] {
        auto table = Tolvane::QuestConfig::Instance();
        auto found = table ? table->Index_Id.find(id) : decltype(table->Index_Id.end()){};
        if (table && found != table->Index_Id.end()) {
            QuestManager::CompleteQuestByAd(*found->second);
        }
        if (self) {
            self->Refresh();
        }
    });
}

void UIBattlePass::OnButtonClaimAllClicked() {
    if (_currentTab == Tab::Reward) {
        // Without the pass, a track whose reached free rewards are all taken has only premium ones left:
        // the pass is what the player needs, not an empty summary.
        bool freeLeft = false;
        for (const auto* row : BattlePassManager::RewardRows()) {
            auto claim = BattlePassManager::bpRewardDic.find(row->Tier);
            freeLeft =
                freeLeft || (row->Tier <= BattlePassManager::tier &&
                             claim != BattlePassManager::bpRewardDic.end() && !claim->second.isFreeClaim);
        }
        if (freeLeft || UserData::isPremiumPass().Value()) {
            ShowClaimAllPanel(true);
        } else {
            OnButtonUpgradeBPClicked();
        }
        return;
    }
    QuestTierType tier = ShownTier();
    if (tier == QuestTierType::Premium && !UserData::isPremiumPass().Value()) {
        OnButtonUpgradeBPClicked();
        return;
    }
    CoinsCue();
    engine::Ref<UIBattlePass> self(this);
    AdFlows::RunAfterPacedInterstitial("BP_CLAIM_QUEST", [self, tier] {
        for (const auto* row : QuestManager::SeasonRows()) {
            if (row->QuestTime == battlePassId && row->QuestTier == tier) {
                QuestManager::ClaimQuest(*row);
            }
        }
        if (self) {
            self->Refresh();
        }
    });
}

// What claiming all gives: every reached tier's unclaimed free reward, and its unclaimed premium one with
// the pass. Without it the premium rewards are shown apart, beside the way to the pass.
void UIBattlePass::ShowClaimAllPanel(bool active) {
    Shown(claimAllPanel, active);
    if (!active) {
        return;
    }
    bool premium = UserData::isPremiumPass().Value();
    TierRewards claimed, withPass;
    for (const auto* row : BattlePassManager::RewardRows()) {
        auto claim = BattlePassManager::bpRewardDic.find(row->Tier);
        if (row->Tier > BattlePassManager::tier || claim == BattlePassManager::bpRewardDic.end()) {
            continue;
        }
        if (!claim->second.isFreeClaim) {
            claimed.AddFree(*row);
        }
        if (!claim->second.isPremiumClaim) {
            (premium ? claimed : withPass).AddPremium(*row);
        }
    }
    Write(claimAllText, claimed.Text());
    Write(claimAllPremiumText, withPass.Text());
    Shown(claimAllPremium, !premium);
}

// Premium before free on every reached row; one interstitial for all of them.
void UIBattlePass::OnClaimAllConfirmed() {
    Shown(claimAllPanel, false);
    engine::Ref<UIBattlePass> self(this);
    AdFlows::RunAfterPacedInterstitial("BP_CLAIM_REWARD", [self] {
        for (const auto* row : BattlePassManager::RewardRows()) {
            BattlePassManager::ClaimPremiumReward(row->Tier);
            BattlePassManager::ClaimFreeReward(row->Tier);
        }
        if (self) {
            self->Refresh();
        }
    });
}

void UIBattlePass::OnButtonUpgradeBPClicked() {
    Shown(upgradePanel, true);
}

void UIBattlePass::OnOfferTaken(bool withTierGift) {
    Shown(upgradePanel, false);
    CanvasOfferBattlePass::Grant(withTierGift, tierGift);
    SelectTab(Tab::Reward);
    Shown(upgradeCompletePanel, true);
    // Taken from the claim-all panel: what it will claim now includes the premium rewards.
    if (claimAllPanel && claimAllPanel->ActiveSelf()) {
        ShowClaimAllPanel(true);
    }
}

void UIBattlePass::ShowBPBuyTier(bool active) {
    Shown(buyPanel, active);
    buyTiers = 1;
    ChangeBuyCount(0);
}

// The choice runs from one tier to the season's last; its cost is the sum of the tiers' prices, and the
// preview lists what those tiers give: the free rewards, and the premium ones with the pass.
void UIBattlePass::ChangeBuyCount(int step) {
    auto rows = BattlePassManager::RewardRows();
    int last = rows.empty() ? BattlePassManager::tier : rows.back()->Tier;
    buyTiers = std::clamp(buyTiers + step, 1, std::max(last - BattlePassManager::tier, 1));
    TierRewards gained;
    for (const auto* row : rows) {
        if (row->Tier > BattlePassManager::tier && row->Tier <= BattlePassManager::tier + buyTiers) {
            gained.AddFree(*row);
            if (UserData::isPremiumPass().Value()) {
                gained.AddPremium(*row);
            }
        }
    }
    int cost = BuyCost();
    // "3 tiers → Tier 13": how many are bought, then the tier they lead to.
    auto language = Ultility::Localization::Localization::Instance().LocalizationLanguage();
    Write(buyCount,
          fmt::format("{} → {} {}",
                      Ultility::Localization::CountText(Text("battlepass.tiers"), language, buyTiers),
                      Text("battlepass.tier"), BattlePassManager::tier + buyTiers));
    Write(buyCost, std::to_string(cost));
    if (buyCost) {
        buyCost->color = UserData::Diamond().Value() < cost ? UiTheme::Lose : UiTheme::Diamond;
    }
    Write(buyRewards, gained.Text());
}

int UIBattlePass::BuyCost() const {
    int cost = 0;
    for (const auto* row : BattlePassManager::RewardRows()) {
        if (row->Tier > BattlePassManager::tier && row->Tier <= BattlePassManager::tier + buyTiers) {
            cost += row->Diamon;
        }
    }
    return cost;
}

void UIBattlePass::OnButtonPurchaseClicked() {
    int cost = BuyCost();
    if (UserData::Diamond().Value() < cost) {
        if (auto* ui = BattleUiManager::Instance()) {
            ui->ShowDiamondOffer(cost);
        }
        return;
    }
    UserData::Diamond().SetValue(UserData::Diamond().Value() - cost);
    BattlePassManager::UpdateTierLevel(buyTiers);
    Shown(buyPanel, false);
    Refresh();
}

void UIBattlePass::OnButtonCloseClicked() {
    _currentTab = Tab::Reward;
    // The panel's close follows the button's own click.
    UISoundManager::Cue(&UISoundManager::PlayPanelClose, 0.2f);
    if (auto* ui = BattleUiManager::Instance()) {
        ui->HideBattlePass();
    } else {
        Hide();
    }
}

void UIBattlePass::OnButtonGotoDiamondClicked() {
    OnButtonCloseClicked();
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowStoreMenu();
    }
    if (auto store = engine::World::Get().FindObjectOfType<StoreMenu>(true)) {
        store->MoveToSection(StoreDiamondSection);
    }
}

} // namespace Grimhollow
