#pragma once

#include "engine/scene/Component.h"

#include <functional>

/// Loads the environment scene of the day on top of the first scene. Only what the lobby calls is
/// declared so far.
class AdditionalSceneManager : public engine::Component {
public:
    static AdditionalSceneManager* Instance() { return instance_.Get(); }

    void LoadEndlessWaveScene(std::function<void()> callback);
    void LoadNormalEnvironmentScene(std::function<void()> callback);

protected:
    void OnCreated() override { instance_ = engine::Ref<AdditionalSceneManager>(this); }

private:
    static inline engine::Ref<AdditionalSceneManager> instance_;
};
