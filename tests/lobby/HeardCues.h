#pragma once

#include "engine/assets/SoundData.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/audio/UISoundManager.h"

#include <functional>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// An interface sound manager whose named cues each play a clip of their own, so that a test can tell
/// which cues a press asked for. `heard()` lists the cues waiting in their slots, then steps the world on
/// (with `step`) until every one-shot has started and let its slot go.
class HeardCues {
public:
    using Cue = engine::Ref<engine::AudioClip> Grimhollow::UISoundManager::*;

    HeardCues(std::initializer_list<std::pair<Cue, const char*>> cues, std::function<void()> step)
        : step_(std::move(step)) {
        {
            engine::World::BuildScope scope;
            auto& object = engine::GameObject::Create("UISoundManager");
            sounds_ = &object.AddComponent<Grimhollow::UISoundManager>();
            for (int i = 0; i < 8; ++i) {
                sounds_->audioSources.emplace_back(engine::GameObject::Create("Slot", object.transform())
                                                       .AddComponent<engine::AudioSource>());
            }
        }
        auto data = std::make_shared<engine::SoundData>();
        data->rate = 8000;
        data->channels = 1;
        data->samples.assign(800, 0.0f); // a tenth of a second of silence
        for (auto [field, name] : cues) {
            auto& clip = clips_.emplace_back(data, name);
            sounds_->*field = engine::Ref<engine::AudioClip>(clip);
            names_[&clip] = name;
        }
    }

    std::vector<std::string> heard() {
        std::vector<std::string> requested;
        for (const auto& slot : sounds_->Slots()) {
            if (!slot->isFree) {
                requested.push_back(names_[slot->source->clip.Get()]);
            }
        }
        step_();
        return requested;
    }

private:
    Grimhollow::UISoundManager* sounds_ = nullptr;
    std::list<engine::AudioClip> clips_;
    std::map<const engine::AudioClip*, std::string> names_;
    std::function<void()> step_;
};
