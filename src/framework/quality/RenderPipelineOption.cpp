/*
 * Works directly on the renderer's shared quality settings, so a later quality change, which
 * replaces them whole, also replaces this resolution.
 */
#include "framework/quality/RenderPipelineOption.h"

#include "engine/render/RenderSettings.h"

namespace Tolvane {

int RenderPipelineOption::MainLightShadowResolution() {
    return engine::RenderSettings::Get().quality.shadowResolution;
}

void RenderPipelineOption::SetMainLightShadowResolution(int texels) {
    engine::RenderSettings::Get().quality.shadowResolution = texels;
}

} // namespace Tolvane
