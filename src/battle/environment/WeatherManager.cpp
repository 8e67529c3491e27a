/*
 * Lays one row of the weather table over the look of the loaded place. TakeBase stores the clear
 * look, SetUpWeather copies the row into the public flags and calls a Change method for each
 * aspect that differs from its underscored copy, and ApplySky computes sky, fog, ambient and sun
 * from the stored base. The results go into the shared RenderSettings, the same place the base is
 * read from, so the base must be taken before weather is applied. OnDisabled puts back the shadow
 * resolution, white balance and eye colour kept by OnStart.
 */
#include "battle/environment/WeatherManager.h"

#include "data/tables/WeatherConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace Grimhollow {
namespace {

// The weights add up to 1, so a colour that is already grey keeps its brightness; pure red (1, 0,
// 0) becomes 0.3 in each channel.
glm::vec3 Grey(glm::vec3 colour) {
    return glm::vec3(glm::dot(colour, glm::vec3(0.3f, 0.59f, 0.11f)));
}

// The place's main light: the directional one it brought.
engine::Light* FindSun() {
    for (const auto& light : engine::World::Get().FindObjectsOfType<engine::Light>()) {
        if (light->type == engine::LightType::Directional) {
            return light.Get();
        }
    }
    return nullptr;
}

} // namespace

void WeatherManager::OnCreated() {
    instance_ = engine::Ref<WeatherManager>(this);
    engine::Ref<WeatherManager> self(this);
    loaded_ = engine::World::Get().sceneLoaded.Connect([self](engine::Scene&) {
        if (self) {
            // Order matters: SetUpWeather overwrites the settings TakeBase reads, and firstTime
            // makes it apply each aspect even if the flags match those of the previous place.
            self->TakeBase();
            self->firstTime = true;
            self->SetUpWeather();
        }
    });
}

void WeatherManager::OnDestroyed() {
    engine::World::Get().sceneLoaded.Disconnect(loaded_);
}

void WeatherManager::OnStart() {
    _cacheShadowResolution = engine::RenderSettings::Get().quality.shadowResolution;
    _cacheWhiteBalance = whiteBalance;
    if (zombieEyesMat) {
        _zombieEyeColor = zombieEyesMat->Color();
    }
    // A scene load may already have taken the base and applied weather; reading again here would
    // store the weathered look as the clear one.
    if (!hasBase_) {
        TakeBase();
    }
}

void WeatherManager::TakeBase() {
    auto& look = engine::RenderSettings::Get();
    sunLight = engine::Ref<engine::Light>(FindSun());
    // The values follow the declaration order of Base. Swapping two of the same type would still
    // compile. Without a sun the base intensity is 1, and ApplySky leaves the light out.
    base_ = {look.skyZenith, look.skyHorizon, look.skyGround,
             look.fogColor,  look.ambientSky, look.ambientGround,
             look.fogStart,  look.fogEnd,     sunLight ? sunLight->intensity : 1.0f};
    hasBase_ = true;
}

void WeatherManager::OnUpdate() {
    if (weatherConfigID != _weatherConfigID) {
        SetUpWeather();
        // Stored after SetUpWeather because that clamps the index: with 5 rows, 9 becomes 4, both
        // fields hold 4 and the next frame does nothing.
        _weatherConfigID = weatherConfigID;
    }
}

void WeatherManager::SetUpWeather() {
    auto table = Tolvane::WeatherConfig::Instance();
    if (!table || table->dataArray.empty()) {
        return;
    }
    weatherConfigID = std::clamp(weatherConfigID, 0, static_cast<int>(table->dataArray.size()) - 1);
    const auto& row = table->dataArray[static_cast<std::size_t>(weatherConfigID)];
    // The flags are all set before the first Change call, since several of those run ApplySky,
    // which reads day, rain, cloud and dust together.
    isDay = row.Day;
    isRainning = row.Rainning;
    isCloudy = row.Cloudy;
    isWindy = row.Windy;
    isDust = row.Dust;
    whiteBalance = row.WhiteBalance;
    if (firstTime || isDay != _isDay) {
        ChangleLight();
        ChangeZombieEyes();
        ChangeZombieOutline();
        _isDay = isDay;
    }
    if (firstTime || isRainning != _isRainning) {
        ChangeRain();
        _isRainning = isRainning;
    }
    if (firstTime || isCloudy != _isCloudy) {
        ChangeCloudy();
        _isCloudy = isCloudy;
    }
    if (firstTime || isDust != _isDust) {
        ChangeDust();
        _isDust = isDust;
    }
    if (firstTime || whiteBalance != _whiteBalance) {
        ChangeWhiteBalance();
        _whiteBalance = whiteBalance;
    }
    firstTime = false;
}

void WeatherManager::ChangleLight() {
    // Shadow texels are spent only where a sun throws sharp shade.
    engine::RenderSettings::Get().quality.shadowResolution = isDay ? 1024 : 256;
    // ChangeCloudy applies the sky too and has the last word on shadows: a cloudy day ends at 256,
    // not 1024.
    if (isDay) {
        ChangeCloudy();
    } else {
        ApplySky();
    }
}

void WeatherManager::ChangeZombieEyes() {
    // The eyes' shader multiplies its colour into the picture: that colour is the tint.
    if (zombieEyesMat) {
        zombieEyesMat->SetColor(isDay ? DayEyes : NightEyes);
    }
}

void WeatherManager::ChangeZombieOutline() {
    // At night the zombies are drawn with their outline, so they stand out of the dark.
    for (auto* camera : engine::Camera::AllCameras()) {
        camera->drawOutlines = !isDay;
    }
}

void WeatherManager::ChangeCloudy() {
    // A night has no sun or sharp shade for cloud to take away; only its mist changes.
    if (isDay) {
        engine::RenderSettings::Get().quality.shadowResolution = isCloudy ? 256 : 1024;
    }
    ApplySky();
}

void WeatherManager::ChangeRain() {
    if (rain) {
        rain->gameObject().SetActive(isRainning);
        isRainning ? rain->Play() : rain->Stop(engine::ParticleStop::StopEmittingAndClear);
    }
    ApplySky();
}

void WeatherManager::ChangeDust() {
    if (dust) {
        dust->gameObject().SetActive(isDust);
        isDust ? dust->Play() : dust->Stop(engine::ParticleStop::StopEmittingAndClear);
    }
    ApplySky();
}

// A table value of 0.25 gives 25; anything beyond 1 or -1 is held at 100 or -100.
void WeatherManager::ChangeWhiteBalance() {
    // The table's tint runs from -1 (cool) to 1 (warm).
    engine::RenderSettings::Get().whiteBalanceTemperature = std::clamp(whiteBalance * 100, -100.0f, 100.0f);
}

// Starts from base_ on each call, so SetUpWeather can run it several times for one preset without
// the effects piling up. Within a call the fog scales do multiply: a cloudy, rainy day gives 0.7 *
// 0.55 = 0.385, which brings a fog end of 100 in to 38.5.
void WeatherManager::ApplySky() {
    if (!hasBase_) {
        return;
    }
    auto& look = engine::RenderSettings::Get();
    glm::vec3 zenith = base_.zenith, horizon = base_.horizon, fog = base_.fog;
    float fogScale = 1, sun = base_.sun;
    if (isDay && isCloudy) {
        // The zenith greys towards the horizon's brightness, slightly darkened, rather than
        // towards its own.
        zenith = glm::mix(zenith, Grey(horizon) * 0.95f, CloudyGrey);
        horizon = glm::mix(horizon, Grey(horizon), CloudyGrey);
        fog = glm::mix(fog, Grey(fog), CloudyGrey);
        fogScale *= CloudyFogScale;
        sun *= CloudySunScale;
    }
    // Rain brings its own murk; the mist is the dry cloudy night's.
    if (!isDay && isCloudy && !isRainning) {
        horizon = glm::mix(horizon, NightMist, NightMistShare);
        fog = glm::mix(fog, NightMist, NightMistShare);
        fogScale *= NightMistFogScale;
    }
    if (isRainning) {
        zenith *= 0.72f;
        horizon *= 0.8f;
        fog *= 0.85f;
        fogScale *= RainFogScale;
    }
    if (isDust) {
        // Dust has no light of its own, so at night its tint drops to a quarter: red goes from
        // 0.78 to 0.195.
        glm::vec3 tint = isDay ? DustTint : DustTint * 0.25f;
        zenith = glm::mix(zenith, tint * 0.9f, 0.7f);
        horizon = glm::mix(horizon, tint, 0.8f);
        fog = glm::mix(fog, tint, 0.85f);
        fogScale *= DustFogScale;
    }
    look.skyZenith = zenith;
    look.skyHorizon = horizon;
    look.fogColor = fog;
    // Half of the ground colour comes from the finished fog, so this has to follow all the weather
    // steps.
    look.skyGround = glm::mix(base_.ground, fog, 0.5f);
    look.fogStart = base_.fogStart * fogScale;
    look.fogEnd = base_.fogEnd * fogScale;
    look.sunDiscSize = isDay && !isCloudy && !isDust ? 2.5f : 0.0f;
    float shade = isDay && (isCloudy || isDust) ? 0.92f : 1.0f;
    look.ambientSky = base_.ambientSky * shade;
    look.ambientGround = base_.ambientGround * shade;
    // At night the light keeps whatever intensity it has.
    if (sunLight && isDay) {
        sunLight->intensity = sun;
    }
}

void WeatherManager::OnLateUpdate() {
    // The weather falls around the eye, wherever it looks.
    auto* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    glm::vec3 eye = camera->transform().Position();
    if (rain && rain->gameObject().ActiveSelf()) {
        // The offset is along world axes and does not turn with the camera: an eye at (2, 1.6, 0)
        // puts the rain at (2, 10.6, 8).
        rain->transform().SetPosition(eye + glm::vec3(0, 9, 8));
    }
    if (dust && dust->gameObject().ActiveSelf()) {
        dust->transform().SetPosition(eye + glm::vec3(0, 1, 10));
    }
}

void WeatherManager::OnDisabled() {
    // Zero means OnStart never stored a resolution, so the current one stays; -1 plays the same
    // part for the white balance below.
    engine::RenderSettings::Get().quality.shadowResolution =
        _cacheShadowResolution > 0 ? _cacheShadowResolution
                                   : engine::RenderSettings::Get().quality.shadowResolution;
    if (_cacheWhiteBalance != -1) {
        whiteBalance = _cacheWhiteBalance;
        ChangeWhiteBalance();
    }
    // The material outlives the battle scene: the next one starts from the eyes as they were made.
    if (zombieEyesMat) {
        zombieEyesMat->SetColor(_zombieEyeColor);
    }
}

} // namespace Grimhollow
