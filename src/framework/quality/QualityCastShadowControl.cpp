/*
 * Takes the mesh's shadow casting as it stands at creation; without a mesh renderer, `mode` keeps
 * its default.
 */
#include "framework/quality/QualityCastShadowControl.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Tolvane {

void QualityCastShadowControl::OnCreated() {
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
        mode = renderer->castShadows;
    }
    needValidate = true;
}

} // namespace Tolvane
