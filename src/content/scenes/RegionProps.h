#pragma once

#include "content/scenes/StreetProps.h"

namespace content {

/// A square timber or girder from `from` to `to`, `thickness` metres across.
void Beam(SceneMeshBuilder& b, glm::vec3 from, glm::vec3 to, float thickness, glm::vec4 color);
/// A ribbed steel box, 6 m long, doors at its +X end; `stack` more stand on it.
void Container(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, int color,
               int stack = 0);
/// Flattened wrecks heaped `layers` high.
void CarPile(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, int layers,
             unsigned seed);
void TireStack(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, int tires);
/// Corrugated sheets on posts from `from` to `to`.
void SheetFence(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to, float height);
/// Rails on posts from `from` to `to`; low enough to climb.
void RailFence(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to);
/// A shed or hall with a ridge roof and a big door in its face (local +Z).
void Shed(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, glm::vec3 size, int wall,
          bool barn);
/// A lattice crane tower with its jib reaching towards `yaw`.
void Crane(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, float height);
void Silo(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float radius, float height);
void HayBale(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw);
/// A headstone, cross or obelisk by `kind` 0 to 2, leaning by a few degrees.
void Grave(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, int kind, bool open);
void Crypt(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw);
/// A chapel with its tower and spire, its door in local +Z.
void Chapel(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw);
/// Railings with spear heads from `from` to `to`.
void IronFence(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to);
void DeadTree(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float height, unsigned seed);
/// A faceted boulder.
void Rock(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float size, unsigned seed);
/// A cliff face of stacked faceted blocks from `from` to `to`, `height` metres tall.
void Cliff(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to, float height,
           unsigned seed);
/// A timbered mine entrance in a cliff, its dark mouth towards local +Z.
void Adit(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw);
/// Two rails on sleepers from `from` to `to`.
void Track(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to);
void MineCart(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, bool loaded);
/// A bollard on a quay edge.
void Bollard(StreetBuilders& b, const RegionPalette& p, glm::vec3 position);
/// Low rounded hills ringing the far distance, melted into the fog.
void Hills(StreetBuilders& b, const RegionPalette& p, float nearZ, float halfWidth, float height,
           glm::vec4 color, unsigned seed);
/// A row of trees as dark cones, a wood's edge.
void TreeLine(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to, float height,
              unsigned seed);

} // namespace content
