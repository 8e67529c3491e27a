/*
 * Drives the game through whole days by looking at the current screen, acting where the bot does
 * not, and then letting simulated time run for a short step. PlayUntilWon owns that loop, and Look
 * does one round of it: it books finished battles, checks for a stall, then dismisses a popup or
 * taps a Play button. Battles are counted by noticing the change to the result screen, so looks
 * must come often enough not to skip it. The saved wave counts from 0 while days here count from
 * 1, hence the many + 1.
 */
#include "Autopilot.h"

#include "Journey.h"
#include "WorldProbe.h"

#include "battle/bot/BotManager.h"
#include "data/UserData.h"
#include "data/tables/BattleWaveConfig.h"
#include "engine/core/Time.h"
#include "engine/widgets/UiSystem.h"
#include "ui/hud/HudMenu.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/result/BattleResultMenu.h"

#include <array>
#include <string_view>

namespace runner {
namespace {

/// Simulated seconds between two looks: the bot answers a screen after three, so this is plenty.
constexpr double LookEvery = 0.25;

/// The screens the bot answers or plays itself.
constexpr std::array<std::string_view, 11> BotScreens = {
    "Battle",     "Battle/Paused", "GameOver",   "Resurrect", "Rating",         "Shop",
    "NoAdsOffer", "Start",         "WeaponShop", "Tutorial",  "BazookaTutorial"};

// Compares whole names, so a sub-screen such as "Battle/Paused" needs its own entry.
bool IsBotScreen(const std::string& screen) {
    for (std::string_view name : BotScreens) {
        if (screen == name) {
            return true;
        }
    }
    return false;
}

/// A popup's close button that a touch reaches.
bool PopupOpen() {
    for (auto& widget : engine::UiSystem::Get().VisibleWidgets()) {
        // The dot is required, so "Offer.Close" matches but "OfferClose" does not.
        bool close = widget.name == "Close" || widget.name.ends_with(".Close");
        if (close && widget.usable && WorldProbe::Reachable(widget)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool Autopilot::Visible(const std::string& name) const {
    auto widget = WorldProbe::FindWidget(name);
    return widget && widget->usable && WorldProbe::Reachable(*widget);
}

// Looks first, so a widget that is missing or covered gives a plain false instead of a failed
// script step. The name is passed as one ready-made word and is not split again.
bool Autopilot::Tap(const std::string& name) {
    if (!Visible(name)) {
        return false;
    }
    std::string error;
    return journey_.Run(ScriptLine{0, "tap " + name, {"tap", name}}, error);
}

bool Autopilot::PlayUntilWon(int day, std::string& error) {
    if (!Grimhollow::BotManager::IsBotPlaying()) {
        error = "autoplay wants the bot: start with --bot";
        return false;
    }
    // The last day is won without a next one to move to, so its win is read off the result screen.
    auto& days = Tolvane::BattleWaveConfig::Instance();
    bool last = days && day >= int(days->dataArray.size());
    while (Grimhollow::UserData::CurrentWave().Value() < day && !(last && lastWon_ >= day)) {
        int before = Grimhollow::UserData::CurrentWave().Value();
        // Comes before the check on losses, so a defeat booked by this look can end the run at
        // once.
        if (!Look(error)) {
            return false;
        }
        auto lost = losses_.find(before + 1);
        if (maxTries > 0 && lost != losses_.end() && lost->second >= maxTries) {
            error = "day " + std::to_string(before + 1) + " lost " + std::to_string(maxTries) + " times";
            return false;
        }
        // The condition is never true, so this always runs the full interval.
        journey_.StepUntil([] { return false; }, LookEvery);
        // A win shows first on the result screen and later in the wave. With before = 4, lastWon_
        // = 5 reports day 5; when the wave then moves to 5, reported_ is already 5 and the
        // callback is not repeated.
        bool won = Grimhollow::UserData::CurrentWave().Value() > before || lastWon_ > before;
        if (won && reported_ <= before) {
            reported_ = before + 1;
            if (onDayWon) {
                onDayWon(reported_);
            }
        }
    }
    return true;
}

void Autopilot::CountBattleEnd() {
    ++battles_;
    // Right only while the wave still stands at the day just fought.
    int day = Grimhollow::UserData::CurrentWave().Value() + 1;
    if (Grimhollow::BattleResultMenu::isWin) {
        winSeconds_[day] = Grimhollow::HudMenu::playingTime;
        lastWon_ = day;
    } else {
        ++losses_[day];
    }
}

bool Autopilot::Look(std::string& error) {
    std::string screen = Grimhollow::BattleUiManager::CurrentScreen;
    double now = engine::Time::RealNow();
    // A battle is booked once per arrival at GameOver, however many looks the screen lasts.
    if (screen != screen_) {
        if (screen == "GameOver") {
            CountBattleEnd();
        }
        screen_ = screen;
        screenSince_ = now;
    }
    double stayed = now - screenSince_;
    // Only the plain "Battle" screen gets the long limit; "Battle/Paused" has the shorter one.
    if (stayed > (screen == "Battle" ? BattleStall : ScreenStall)) {
        error = "day " + std::to_string(Grimhollow::UserData::CurrentWave().Value() + 1) +
                " stalled on screen " + screen + " for " + std::to_string(int(stayed)) + " s";
        return false;
    }
    if (IsBotScreen(screen)) {
        // A bot past its last day stays in the lobby; a person would go on.
        if (stayed > LobbyPatience && (screen == "Start" || screen == "WeaponShop")) {
            Tap(screen == "Start" ? "Lobby.Play" : "Shop.Play");
        }
        return true;
    }
    // Popups go first and one per look, since they may cover the Play buttons.
    if (PopupOpen()) {
        return journey_.Run(ScriptLine{0, "dismiss", {"dismiss"}}, error);
    }
    for (const char* play : {"Loading.Play", "Lobby.Play", "Shop.Play"}) {
        if (Tap(play)) {
            break;
        }
    }
    // Finding nothing to tap is no error; the stall limit ends a wait that leads nowhere.
    return true;
}

} // namespace runner
