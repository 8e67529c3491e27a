#pragma once

#include "engine/scene/Component.h"

namespace Grimhollow {

/// The test bot's settings. The battle reads whether the bot plays and at what speed.
class BotManager : public engine::Component {
public:
    static BotManager* Instance() { return instance_.Get(); }

    bool isUseBot = false;
    float speed = 1; ///< time scale while the bot plays; 1 to 4

    /// The time scale of play: the bot's speed while it plays, else 1.
    static float PlayTimeScale() {
        BotManager* bot = Instance();
        return bot != nullptr && bot->isUseBot ? bot->speed : 1.0f;
    }
    static bool IsBotPlaying() { return Instance() != nullptr && Instance()->isUseBot; }

protected:
    void OnCreated() override { instance_ = engine::Ref<BotManager>(this); }

private:
    static inline engine::Ref<BotManager> instance_;
};

} // namespace Grimhollow
