#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class BehaviourTreeAsset;
}

namespace Grimhollow {

class BotData;
/// The profile's type under a name that the setter BotManager::BotData does not hide.
using BotProfile = BotData;

/// The test bot's settings: whether it plays, at what speed, which days, with which profile and tree.
/// Every place that plays differently for the bot asks IsBotPlaying.
class BotManager : public engine::Component {
public:
    static BotManager* Instance() { return instance_.Get(); }

    /// The bot's tree, a new copy of which runs on the player.
    std::shared_ptr<const engine::BehaviourTreeAsset> aiBot;
    bool isUseBot = false;
    int startDay = 1; ///< one-based day whose won battle opens a new block of the log
    int endDay = 10;  ///< one-based last day the bot starts; after it, it stays in the lobby
    std::shared_ptr<BotProfile> botData;
    int amountHeal = 10;
    int speed = 1; ///< the time scale of the bot's battles, 1 to 4; higher costs more steps a frame

    static constexpr float maxAngel = 60;    ///< degrees of the widest bot view
    static constexpr float maxDistance = 10; ///< metres of the farthest bot search
    static inline float currentAngel = 0;
    static inline float currentDistance = 0;
    static inline int amountRevive = 0;  ///< revives taken in the current battle
    static inline int amountHealUse = 0; ///< first aids used in the current battle

    /// What `--bot` asks for: the bot plays from the scene's start, with the default profile and the
    /// whole campaign as its days.
    static inline bool launchWithBot = false;
    static inline const std::string DefaultProfile = "average";
    static constexpr int LaunchEndDay = 60;
    /// The tree every bot runs.
    static inline const std::string TreePath = "bot/BotTree.json";

    const std::shared_ptr<BotProfile>& BotData() const { return botData; }
    /// Takes the profile and derives the search angle and distance from it.
    void BotData(std::shared_ptr<BotProfile> data);
    /// "first;last", one-based days. Malformed text is logged and changes neither day.
    void Days(const std::string& days);
    int StartDay() const { return startDay; }
    int EndDay() const { return endDay; }
    int Heal() const { return amountHeal; }
    int Speed() const { return speed; }
    /// Writes one line of the battle log: "Line" writes the separator, anything else a battle line
    /// with that result.
    static bool WriteLog(const std::string& result);
    /// The revive and first-aid counts the log reads, cleared at each wave's start.
    static void ResetBattleCounters();

    /// The time scale of play: the bot's speed while it plays, else 1.
    static float PlayTimeScale() {
        BotManager* bot = Instance();
        return bot != nullptr && bot->isUseBot ? float(bot->speed) : 1.0f;
    }
    static bool IsBotPlaying() { return Instance() != nullptr && Instance()->isUseBot; }
    /// The bot's tree, loaded (with the bot's tasks registered) on first need; null when malformed.
    const std::shared_ptr<const engine::BehaviourTreeAsset>& Tree();

protected:
    void OnCreated() override;

private:
    static inline engine::Ref<BotManager> instance_;
};

} // namespace Grimhollow
