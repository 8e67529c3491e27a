#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace runner {

class Journey;

/// Lets the test bot play day after day and does for it what it leaves to a person: the very first
/// battle's Play, the lobby at boot, popups, and a lobby or shop it will not leave (days past its last).
/// It fails when a screen stays too long: a day that stalls is a fault of the game.
class Autopilot {
public:
    /// Simulated seconds one screen may stay before the day counts as stalled. A battle gets the
    /// longer limit; a boss day may take three minutes at speed 1.
    static constexpr double BattleStall = 420;
    static constexpr double ScreenStall = 60;
    /// Seconds the bot may leave the lobby or the shop alone before they are tapped for it.
    static constexpr double LobbyPatience = 10;

    explicit Autopilot(Journey& journey) : journey_(journey) {}

    /// Plays until day `day` (one-based) is won. Returns false with `error` set on a stall or when the
    /// bot is off.
    bool PlayUntilWon(int day, std::string& error);
    /// Lost battles of one day after which the player gives up; 0 never gives up.
    int maxTries = 0;
    /// Called once a day is won, before the next is started (the campaign spends its gold there).
    std::function<void(int day)> onDayWon;

    int Battles() const { return battles_; }
    /// Lost battles by one-based day.
    const std::map<int, int>& Losses() const { return losses_; }
    /// Game seconds each won day's last battle lasted, by one-based day.
    const std::map<int, double>& WinSeconds() const { return winSeconds_; }

private:
    /// One look at the screen; false with `error` when it has stalled.
    bool Look(std::string& error);
    bool Tap(const std::string& name);
    bool Visible(const std::string& name) const;
    void CountBattleEnd();

    Journey& journey_;
    std::string screen_;
    double screenSince_ = 0;
    int battles_ = 0;
    int lastWon_ = 0;  ///< one-based day of the last battle won
    int reported_ = 0; ///< the last day handed to onDayWon
    std::map<int, int> losses_;
    std::map<int, double> winSeconds_;
};

} // namespace runner
