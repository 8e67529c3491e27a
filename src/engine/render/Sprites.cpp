// Registration of the quad-drawing components: they join the frame's lists while enabled.
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldUiRenderer.h"
#include "engine/render/detail/RenderRegistry.h"

namespace engine {

using detail::RenderRegistry;

// This is the registry's own list, not a copy, so it changes whenever a sprite is enabled,
// disabled or destroyed; don't keep iterators across those.
const std::vector<SpriteRenderer*>& SpriteRenderer::AllSprites() {
    return RenderRegistry::Get().sprites;
}
void SpriteRenderer::OnEnabled() {
    RenderRegistry::Add(RenderRegistry::Get().sprites, this);
}
void SpriteRenderer::OnDisabled() {
    RenderRegistry::Remove(RenderRegistry::Get().sprites, this);
}
SpriteRenderer::~SpriteRenderer() {
    // After an ordinary disable this asks for the same pointer to be removed a second time, so
    // Remove has to accept one that is no longer listed.
    SpriteRenderer::OnDisabled();
}

const std::vector<LineRenderer*>& LineRenderer::AllLines() {
    return RenderRegistry::Get().lines;
}
void LineRenderer::OnEnabled() {
    RenderRegistry::Add(RenderRegistry::Get().lines, this);
}
void LineRenderer::OnDisabled() {
    RenderRegistry::Remove(RenderRegistry::Get().lines, this);
}
LineRenderer::~LineRenderer() {
    // Without this, a line destroyed while still enabled would leave a dangling pointer in the
    // list.
    LineRenderer::OnDisabled();
}

const std::vector<WorldUiRenderer*>& WorldUiRenderer::AllWorldUi() {
    return RenderRegistry::Get().worldUi;
}
void WorldUiRenderer::OnEnabled() {
    RenderRegistry::Add(RenderRegistry::Get().worldUi, this);
}
void WorldUiRenderer::OnDisabled() {
    RenderRegistry::Remove(RenderRegistry::Get().worldUi, this);
}
WorldUiRenderer::~WorldUiRenderer() {
    WorldUiRenderer::OnDisabled();
}

} // namespace engine
