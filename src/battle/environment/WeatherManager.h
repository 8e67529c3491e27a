#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Light;
class Material;
class ParticleSystem;
} // namespace engine

namespace Grimhollow {

/// The day's weather over whatever place is loaded: daylight or night, rain, cloud, dust, the white
/// balance of the picture and the zombies' outline at night. The spawner writes the preset index (a row
/// position of the weather table) at every normal wave reset; each frame the manager applies a changed
/// index, only the aspects that changed. A place sets its own sky and sun when it loads, so a load takes
/// that look as the clear-weather base and applies every aspect of the preset over it again.
class WeatherManager : public engine::Component {
public:
    static WeatherManager* Instance() { return instance_.Get(); }

    /// How a cloudy day changes the place's clear look: the sun dims, the sky greys, the fog closes in.
    static constexpr float CloudySunScale = 2.5f / 3.4f;
    static constexpr float CloudyGrey = 0.6f;     ///< share of grey mixed into the sky and fog
    static constexpr float CloudyFogScale = 0.7f; ///< fog distances shrink to this share
    static constexpr float RainFogScale = 0.55f;  ///< rain closes the fog further, over cloud
    static constexpr float DustFogScale = 0.45f;
    static constexpr glm::vec3 DustTint{0.78f, 0.62f, 0.42f};
    /// A dry cloudy night has no sun to dim: its cloud hangs low as a moonlit mist that swallows the
    /// distance.
    static constexpr glm::vec3 NightMist{0.17f, 0.19f, 0.24f};
    static constexpr float NightMistShare = 0.75f;    ///< of the mist's colour mixed into the fog and horizon
    static constexpr float NightMistFogScale = 0.45f; ///< fog distances shrink to this share

    int weatherConfigID = 0;
    bool isDay = true, isRainning = false, isCloudy = false, isWindy = false, isDust = false;
    float whiteBalance = 0; ///< the editor value is what disabling restores
    engine::Ref<engine::Light> sunLight;
    engine::Ref<engine::ParticleSystem> rain;
    engine::Ref<engine::ParticleSystem> dust;
    /// The material every zombie's eyes share; none leaves the eyes as they are.
    std::shared_ptr<engine::Material> zombieEyesMat;
    /// The eyes' tint: a dull red by day, a full red that burns out of the dark at night.
    static constexpr glm::vec4 DayEyes{0.34f, 0, 0, 1};
    static constexpr glm::vec4 NightEyes{1, 0, 0, 1};

    int AppliedPreset() const { return _weatherConfigID; }
    void SetUpWeather();
    void ChangleLight();
    void ChangeZombieEyes();
    void ChangeZombieOutline();
    void ChangeRain();
    void ChangeCloudy();
    void ChangeDust();
    void ChangeWhiteBalance();

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    /// The look the loaded place set, before any weather.
    struct Base {
        glm::vec3 zenith{0}, horizon{0}, ground{0}, fog{0}, ambientSky{0}, ambientGround{0};
        float fogStart = 0, fogEnd = 0, sun = 1;
    };
    void TakeBase();
    void ApplySky();

    Base base_;
    bool hasBase_ = false;
    bool _isDay = true, _isRainning = false, _isCloudy = false, _isDust = false;
    int _weatherConfigID = -1;
    float _whiteBalance = -1;
    float _cacheWhiteBalance = -1;
    int _cacheShadowResolution = 0;
    glm::vec4 _zombieEyeColor{1};
    bool firstTime = true;
    std::uint64_t loaded_ = 0;
    static inline engine::Ref<WeatherManager> instance_;
};

} // namespace Grimhollow
