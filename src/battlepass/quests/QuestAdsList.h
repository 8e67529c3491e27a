#pragma once

#include <string>
#include <vector>

namespace Tolvane {
struct QuestConfigData;
}

namespace Grimhollow {

/// Which open quests of the shown week can be completed by a rewarded video. A draw picks them at random
/// once a day; they stay offered while the profile's ad-quest countdown runs, and each is offered until its
/// video is watched. The lists live in the window (empty until the first draw or load of a process) and
/// are saved under their own keys.
class QuestAdsList {
public:
    static constexpr const char* keyFree = "listAdsFree";
    static constexpr const char* keyPremium = "listAdsPremium";

    std::vector<std::string> listAdsFree;
    std::vector<std::string> listAdsPremium;

    /// Loads, clears or draws the lists for the week `weekId`; nothing until a draw is allowed (the player
    /// has opened a quest tab once).
    void CheckAdsList(bool allowNewAdsList, const std::string& weekId);
    /// A row offers the video while the countdown runs, its id is listed and not yet watched, and the quest
    /// is not claimed: a claimed quest is final and its video would pay it again.
    bool IsAdRow(const Tolvane::QuestConfigData& row) const;

private:
    void Draw(const std::string& weekId);
    void Load();
    void Save() const;
};

} // namespace Grimhollow
