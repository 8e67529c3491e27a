#pragma once
#include "Model.hpp"
#include <functional>

namespace artgen {

class Field;

constexpr int kFocusRegion = 1 << 8;

/// Meshes the field's zero surface with surface nets on a grid of `cell` metres, snaps the vertices onto
/// the surface, then simplifies to about `triangles` triangles. Normals come from the field's gradient.
/// With `region`, each triangle is put in the region of its centre and the regions are split apart
/// before simplifying with their borders held, so colour zones keep crisp edges instead of smearing
/// across long triangles; each vertex's `region` says where it went. Regions with `kFocusRegion` set
/// (a face, say) share `focusShare` of the budget among themselves, so they keep more detail.
Mesh Polygonise(const Field& field, float cell, size_t triangles,
                const std::function<int(glm::vec3)>& region = nullptr, float focusShare = 0.0f);

/// Ambient occlusion in [0, 1] (1 = open) from the field itself: sample outwards along the normal and see
/// how much nearer the surface is than the distance walked.
float Occlusion(const Field& field, glm::vec3 p, glm::vec3 n);

/// Skin weights from the blobs: each bone's weight falls off with how far its blobs' surfaces are from
/// the vertex beyond the nearest, so shapes of neighbouring bones share the seam smoothly.
void BindToBlobs(Mesh& mesh, const Field& field, float falloff = 0.03f);

} // namespace artgen
