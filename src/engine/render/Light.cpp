/*
 * Enabled lights add themselves to one shared registry list, which AllLights exposes and Sun scans
 * in order.
 */
#include "engine/render/Light.h"

#include "engine/render/detail/RenderRegistry.h"

namespace engine {

const std::vector<Light*>& Light::AllLights() {
    return detail::RenderRegistry::Get().lights;
}

Light* Light::Sun() {
    for (Light* light : AllLights()) {
        if (light->type == LightType::Directional) {
            return light;
        }
    }
    return nullptr;
}

void Light::OnEnabled() {
    detail::RenderRegistry::Add(detail::RenderRegistry::Get().lights, this);
}
void Light::OnDisabled() {
    detail::RenderRegistry::Remove(detail::RenderRegistry::Get().lights, this);
}
Light::~Light() {
    // A light destroyed while still enabled would otherwise leave a dangling pointer in the list.
    Light::OnDisabled();
}

} // namespace engine
