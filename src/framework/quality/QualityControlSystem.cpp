/*
 * Carries a quality change to the renderer at once and to the scene's controls on an update. Setup
 * makes two subscriptions: the quality one replaces the renderer's settings and raises the flags,
 * and the frame one polls the controls' flag and does the switching. Several changes between two
 * updates therefore cost one pass over the controls.
 */
#include "framework/quality/QualityControlSystem.h"

#include "engine/reactive/FrameStreams.h"
#include "engine/render/RenderSettings.h"
#include "framework/quality/QualityCastShadowControl.h"
#include "framework/quality/QualityControl.h"
#include "framework/quality/UniversalRpSystem.h"

#include <algorithm>

namespace Tolvane {

// Both callbacks capture `this`, so the subscriptions must end before the object does.
QualityControlSystem::~QualityControlSystem() {
    frames_.Dispose();
    quality_.Dispose();
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

ContextProperty<GPUPerformance>& QualityControlSystem::Quality() {
    static ContextProperty<GPUPerformance> handle("Quality");
    return handle;
}

void QualityControlSystem::Setup() {
    frames_ = engine::FrameStreams::EveryUpdate().Subscribe([this](std::int64_t frame) { Update(frame); });
    quality_ = Quality().Subscribe([this](GPUPerformance quality) { Apply(quality); });
}

void QualityControlSystem::SetQualityLevel(int level) {
    level_ = level;
    auto& settings = engine::RenderSettings::Get().quality;
    float scale = settings.renderScale; // chosen from the screen's density, not by the level
    settings = level >= 2 ? engine::QualitySettings::High() : engine::QualitySettings::Low();
    settings.renderScale = scale;
}

void QualityControlSystem::Apply(GPUPerformance quality) {
    QualityControl::needValidate = true;
    QualityCastShadowControl::needValidate = true;
    if (quality == GPUPerformance::High) {
        SetQualityLevel(2);
        return; // the render scale stays where a lower quality put it
    }
    SetQualityLevel(1);
    const auto* gpu = UniversalRpSystem::Instance();
    float dpi = gpu != nullptr ? gpu->Device().dpi : engine::DeviceInfo().dpi;
    // At 480 dpi the scale is 320 / 480, about 0.67; at 160 dpi the ratio 2 is clamped to 1. An
    // unreported density (0) would divide by zero, so it gets full scale.
    engine::RenderSettings::Get().quality.renderScale =
        dpi <= 0 ? 1.0f : std::clamp(TargetDpi / dpi, 0.0f, 1.0f);
}

void QualityControlSystem::Update(std::int64_t) {
    if (!QualityControl::needValidate) {
        return;
    }
    // Cleared before the loop, so that a flag raised while the controls switch survives for the
    // next frame.
    QualityControl::needValidate = false;
    GPUPerformance quality = Quality().Value();
    for (QualityControl* control : QualityControl::controls()) {
        control->Show(quality);
    }
}

} // namespace Tolvane
