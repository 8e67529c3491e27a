#include "engine/particles/ParticleCollisionQuery.h"

namespace engine {

namespace {
ParticleCollisionQuery* installedQuery = nullptr;
}

ParticleCollisionQuery* ParticleCollisionQuery::Current() {
    return installedQuery;
}

void ParticleCollisionQuery::Install(ParticleCollisionQuery* query) {
    installedQuery = query;
}

} // namespace engine
