/*
 * Holds the bot's settings and supplies what depends on them: the search reach, the day range, the
 * log lines and the behaviour tree. A launch with the bot switches it on at creation and loads the
 * default profile through the same setter that other callers use.
 */
#include "battle/bot/BotManager.h"

#include "battle/bot/BotData.h"
#include "battle/bot/BotLogLine.h"
#include "battle/bot/BotTasks.h"
#include "battle/bot/SaveLogFile.h"
#include "engine/assets/Resources.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

void BotManager::OnCreated() {
    instance_ = engine::Ref<BotManager>(this);
    if (launchWithBot) {
        isUseBot = true;
        endDay = LaunchEndDay;
        BotData(BotProfile::Load(DefaultProfile));
    }
}

void BotManager::BotData(std::shared_ptr<BotProfile> data) {
    botData = std::move(data);
    // Without a profile both reaches drop to 0. A ratio of 0.5 gives 30 degrees and 5 metres.
    float ratio = botData ? botData->findZombieRatio : 0;
    currentAngel = ratio * maxAngel;
    currentDistance = ratio * maxDistance;
}

void BotManager::Days(const std::string& days) {
    auto split = days.find(';');
    auto first = engine::NumberFormat::ParseInt(days.substr(0, split));
    // Text without a semicolon has no second number and is refused. Both numbers are parsed before
    // either day is assigned, so a half-valid range changes nothing.
    auto last =
        split == std::string::npos ? std::nullopt : engine::NumberFormat::ParseInt(days.substr(split + 1));
    if (!first || !last) {
        // A typo in the panel must not stop the tester's session; the days stay as they were.
        engine::Log::Warning("Bot days \"{}\" are not two whole numbers such as 3;12; keeping {};{}", days,
                             startDay, endDay);
        return;
    }
    startDay = *first;
    endDay = *last;
}

bool BotManager::WriteLog(const std::string& result) {
    return SaveLogFile::WriteLog(result == "Line" ? BotLogLine::Separator()
                                                  : SaveLogFile::ArrayToString(BotLogLine::Cells(result)));
}

void BotManager::ResetBattleCounters() {
    amountRevive = 0;
    amountHealUse = 0;
}

const std::shared_ptr<const engine::BehaviourTreeAsset>& BotManager::Tree() {
    if (!aiBot) {
        // Registration comes before loading so that the task names in the tree file can be
        // resolved. While aiBot stays null, each call registers and tries again.
        RegisterBotTasks();
        if (auto file = engine::Resources::Resolve(TreePath)) {
            aiBot = engine::BehaviourTreeAsset::LoadFile(file->string());
        }
    }
    return aiBot;
}

} // namespace Grimhollow
