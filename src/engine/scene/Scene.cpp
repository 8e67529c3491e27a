/*
 * Defines the destructor here because deleting the roots needs the complete GameObject type.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

Scene::~Scene() = default;

} // namespace engine
