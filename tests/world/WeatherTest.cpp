#include "battle/environment/WeatherManager.h"
#include "data/tables/WeatherConfig.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

using Grimhollow::WeatherManager;

Tolvane::WeatherConfigData Preset(bool day, bool cloudy, bool rain = false) {
    Tolvane::WeatherConfigData row;
    row.Day = day;
    row.Cloudy = cloudy;
    row.Rainning = rain;
    return row;
}

// Each preset reads differently on screen from the one before it, and a cloudy night, which has no sun to
// dim, still shows as a mist that closes the fog; an index off the table shows its nearest end. The
// zombies' shared eyes burn red at night, and get their own colour back when the weather goes.
TEST(WeatherTest, EachPresetChangesWhatItShowsAndNothingElse) {
    engine::World::Reset();
    engine::Log::SetEchoToStderr(false);
    auto table = std::make_shared<Tolvane::WeatherConfig>();
    table->dataArray = {Preset(true, false), Preset(true, true), Preset(false, false), Preset(false, true),
                        Preset(false, true, true)};
    table->Singleton();
    auto& look = engine::RenderSettings::Get();
    look.fogEnd = 100;
    WeatherManager* weather = nullptr;
    engine::Camera* camera = nullptr;
    auto eyes = std::make_shared<engine::Material>("unlit");
    const glm::vec4 madeEyes{0.9f, 0.8f, 0.3f, 1};
    eyes->SetColor(madeEyes);
    {
        engine::World::BuildScope scope;
        camera = &engine::GameObject::Create("Eye").AddComponent<engine::Camera>();
        weather = &engine::GameObject::Create("Weather").AddComponent<WeatherManager>();
        weather->zombieEyesMat = eyes;
    }
    double now = 0;
    auto show = [&](int preset) {
        weather->weatherConfigID = preset;
        now += 1.0 / 60;
        engine::World::Get().Step(now);
    };
    struct Case {
        int preset;
        int shown; ///< the row applied and written back
        int shadowResolution;
        bool outlines;
        float fogEnd;
        glm::vec4 eyes;
    } cases[] = {
        {0, 0, 1024, false, 100, {0.34f, 0, 0, 1}},
        {1, 1, 256, false, 100 * WeatherManager::CloudyFogScale, {0.34f, 0, 0, 1}},
        {2, 2, 256, true, 100, {1, 0, 0, 1}},
        {3, 3, 256, true, 100 * WeatherManager::NightMistFogScale, {1, 0, 0, 1}},
        // rain brings its own murk, not the mist
        {4, 4, 256, true, 100 * WeatherManager::RainFogScale, {1, 0, 0, 1}},
        {-3, 0, 1024, false, 100, {0.34f, 0, 0, 1}},
        {99, 4, 256, true, 100 * WeatherManager::RainFogScale, {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        show(c.preset);
        EXPECT_EQ(weather->weatherConfigID, c.shown);
        EXPECT_EQ(look.quality.shadowResolution, c.shadowResolution);
        EXPECT_EQ(camera->drawOutlines, c.outlines);
        EXPECT_FLOAT_EQ(look.fogEnd, c.fogEnd);
        EXPECT_EQ(eyes->Color(), c.eyes);
    }
    weather->SetEnabled(false);
    EXPECT_EQ(eyes->Color(), madeEyes);
    engine::World::Reset();
}

} // namespace
