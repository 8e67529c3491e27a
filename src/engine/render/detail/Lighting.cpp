/*
 * Fills the sun, fog and point-light fields of a FrameContext and builds the matrix of the sun's
 * shadow box. ChoosePointLights reads the context's culling mask and position, so both have to be
 * set for the camera beforehand. ShadowViewProjection needs a sun to exist, which SunCastsShadows
 * confirms.
 */
#include "engine/render/detail/Lighting.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/detail/FrameContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace engine::detail {

void Lighting::ApplySunAndFog(FrameContext& context) {
    const auto& settings = RenderSettings::Get();
    if (Light* sun = Light::Sun()) {
        context.sunDirection = -sun->transform().Forward();
        context.sunColor = sun->color * sun->intensity;
    } else {
        context.sunDirection = {0, 1, 0};
        context.sunColor = glm::vec3(0);
    }
    float mode = settings.fogMode == FogMode::Linear        ? 1.0f
                 : settings.fogMode == FogMode::Exponential ? 2.0f
                                                            : 0.0f;
    context.fog = {mode, settings.fogStart, settings.fogEnd, settings.fogDensity};
    context.fogColor = settings.fogColor;
}

void Lighting::ChoosePointLights(FrameContext& context) {
    float score[Light::MaxPointLights];
    context.pointCount = 0;
    for (Light* light : Light::AllLights()) {
        bool visible = (context.cullingMask & (1u << (light->gameObject().layer & 31))) != 0;
        if (light->type != LightType::Point || !visible || light->range <= 0) {
            continue;
        }
        glm::vec3 position = light->transform().Position();
        // Distance to the edge of the light's reach: 10 m away with range 8 scores 2 and beats 5 m
        // away with range 1, which scores 4. It is negative inside the range.
        float s = glm::length(position - context.position) - light->range;
        // Insertion into the short list, nearest first.
        int at = context.pointCount;
        while (at > 0 && score[at - 1] > s) {
            --at;
        }
        if (at >= Light::MaxPointLights) {
            continue;
        }
        // A list with room shifts its entries into the free slot; a full one overwrites its last
        // entry.
        int last = std::min(context.pointCount, Light::MaxPointLights - 1);
        for (int i = last; i > at; --i) {
            score[i] = score[i - 1];
            context.pointPositions[i] = context.pointPositions[i - 1];
            context.pointColors[i] = context.pointColors[i - 1];
        }
        score[at] = s;
        // w holds the inverse range, finite because ranges of 0 or less were skipped above.
        context.pointPositions[at] = glm::vec4(position, 1.0f / light->range);
        context.pointColors[at] = light->color * light->intensity;
        context.pointCount = std::min(context.pointCount + 1, Light::MaxPointLights);
    }
}

bool Lighting::SunCastsShadows() {
    Light* sun = Light::Sun();
    return sun != nullptr && sun->castShadows;
}

glm::mat4 Lighting::ShadowViewProjection(const Camera& camera, float distance, int resolution) {
    const Transform& view = camera.transform();
    glm::vec3 lightDirection = Light::Sun()->transform().Forward();
    // For a distance of 40 the box is centred 20 ahead of the camera with half-size 30, so along
    // the view it covers at least 10 behind to 50 ahead.
    float radius = distance * 0.75f;
    glm::vec3 center = view.Position() + view.Forward() * (distance * 0.5f);
    // lookAtLH needs an up vector that is not parallel to the light direction, so a nearly
    // vertical sun uses z.
    glm::vec3 up = std::abs(lightDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    float depth = radius + 60; // casters up to 60 m beyond the box towards the sun still cast
    glm::mat4 lightView = glm::lookAtLH(center - lightDirection * depth, center, up);
    // Whole texels: the box's centre moves in steps of one shadow-map texel in light space.
    float texel = 2 * radius / float(resolution);
    glm::vec4 origin = lightView * glm::vec4(center, 1);
    glm::vec2 snapped = glm::floor(glm::vec2(origin) / texel) * texel;
    glm::mat4 snap = glm::translate(glm::mat4(1), glm::vec3(snapped - glm::vec2(origin), 0));
    // The eye is depth behind the centre, so the far plane lies radius beyond it: with radius 30
    // these are 90 and 120.
    glm::mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.1f, depth + radius);
    return projection * snap * lightView;
}

} // namespace engine::detail
