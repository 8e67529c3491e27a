// The bot between battles: it knows the screens that follow a battle and answers each of them.
#include "battle/bot/BotData.h"
#include "battle/bot/BotManager.h"
#include "battle/bot/BotTasks.h"
#include "data/UserData.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/TaskFields.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/core/Time.h"
#include "lobby/menu/StartMenu.h"
#include "lobby/offers/NoAdsOfferMenu.h"
#include "lobby/popups/RatingMenu.h"
#include "lobby/shop/WeaponShopMenu.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/result/BattleResultMenu.h"
#include "ui/revive/GameResurrectMenu.h"

#include <array>
#include <string_view>

namespace Grimhollow::bot {
namespace {

/// The screens after a battle and in the lobby, where the bot answers rather than fights.
constexpr std::array<std::string_view, 7> AnsweredScreens = {"GameOver",   "Resurrect", "Rating",    "Shop",
                                                             "NoAdsOffer", "Start",     "WeaponShop"};

// Answers within the same update and never reports Running, so it can gate a branch of the tree
// without holding it up. The match is on the exact screen name, so a screen missing from the list
// counts as a battle still going on.
class CheckEndBattle : public engine::Task {
public:
    engine::TaskStatus OnUpdate() override {
        for (std::string_view screen : AnsweredScreens) {
            if (BattleUiManager::CurrentScreen == screen) {
                return engine::TaskStatus::Success;
            }
        }
        return engine::TaskStatus::Failure;
    }
};

// Presses the button that moves the current screen on. It reports Failure even after a press, so
// its result says nothing about whether an answer was given.
class ActiveNextAction : public engine::Task {
public:
    engine::TaskStatus OnUpdate() override {
        BotManager* bot = BotManager::Instance();
        // The revive answer dereferences botData, so this check must come before any screen is
        // answered.
        if (bot != nullptr && bot->botData) {
            Answer(*bot, BattleUiManager::CurrentScreen);
        }
        return engine::TaskStatus::Failure;
    }

private:
    void Answer(BotManager& bot, const std::string& screen) {
        // The saved wave counts from 0 and days from 1. With endDay 5, wave 4 is day 5 and there
        // are more days to play; wave 5 is day 6 and there are none.
        int day = UserData::CurrentWave().Value() + 1;
        bool moreDays = bot.endDay >= day;
        if (screen == "GameOver") {
            AnswerResult(bot, day);
        } else if (screen == "Resurrect") {
            AnswerRevive(*bot.botData);
        } else if (screen == "Rating") {
            if (auto* rating = RatingMenu::Instance()) {
                rating->CloseRatingMenu();
            }
        } else if ((screen == "Shop" || (screen == "WeaponShop" && moreDays)) && WeaponShopMenu::Instance()) {
            WeaponShopMenu::Instance()->OnPlayButtonClicked();
        } else if (screen == "NoAdsOffer" && NoAdsOfferMenu::Instance()) {
            NoAdsOfferMenu::Instance()->OnCloseButtonClicked();
        } else if (screen == "Start" && moreDays && StartMenu::Instance()) {
            StartMenu::Instance()->StartGunStoreFromBotAI();
        }
    }

    // The result is logged before the button is pressed, so the entry is made whatever the press
    // does to the screen.
    void AnswerResult(BotManager& bot, int day) {
        auto* result = BattleResultMenu::Instance();
        if (result == nullptr) {
            return;
        }
        if (BattleResultMenu::isWin) {
            // The extra entry goes in ahead of "Win", and only for a win on the first day of the
            // bot's range; a loss on that day writes "Lose" alone.
            if (day == bot.startDay) {
                BotManager::WriteLog("Line");
            }
            BotManager::WriteLog("Win");
            result->OnButtonNextClicked();
        } else {
            BotManager::WriteLog("Lose");
            result->OnRetryButtonClicked();
        }
    }

    void AnswerRevive(const BotData& profile) {
        auto* revive = GameResurrectMenu::Instance();
        if (revive == nullptr) {
            return;
        }
        // The ratio is weighed as a percentage against a fresh draw, and a tie accepts: at 30, a
        // draw of 30 revives and a draw of 31 declines. Only accepted revives are counted.
        if (profile.watchAdsRatio >= float(Tree().random().Range(0, 100))) {
            ++BotManager::amountRevive;
            revive->OnYes();
        } else {
            revive->OnNo();
        }
    }
};

// Measures its wait on the real clock, so slowing or pausing game time does not stretch it.
class WaitWithoutTimeScale : public engine::Task {
public:
    engine::Shared<float> time;

    void Fields(engine::TaskFields& fields) override { fields.Field("time", time); }
    // The clock is read at each start, so a task that the tree runs again waits its full time
    // anew.
    void OnStart() override { start_ = engine::Time::RealNow(); }
    engine::TaskStatus OnUpdate() override {
        // The variable is read at every update, so changing it during the wait moves the end.
        // Started at 12.0 with a time of 1.5, the task runs until 13.5; a time of zero or less
        // succeeds at the first update.
        return engine::Time::RealNow() - start_ >= double(time.Get()) ? engine::TaskStatus::Success
                                                                      : engine::TaskStatus::Running;
    }

private:
    double start_ = 0;
};

class NextMission : public engine::Task {
public:
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Failure; }
};

} // namespace

// The task classes sit in an unnamed namespace, so this is how code elsewhere gets at them. The
// strings are the lookup keys: a class can be renamed freely, but a changed string is no longer
// found under its old name.
void RegisterScreenTasks() {
    engine::TaskRegistry::Register<CheckEndBattle>("CheckEndBattle");
    engine::TaskRegistry::Register<ActiveNextAction>("ActiveNextAction");
    engine::TaskRegistry::Register<WaitWithoutTimeScale>("WaitWithoutTimeScale");
    engine::TaskRegistry::Register<NextMission>("NextMission");
}

} // namespace Grimhollow::bot
