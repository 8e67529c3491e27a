#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace artgen {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    glm::u16vec4 joints{0};
    glm::vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 uv{0.0f};
    int region = 0; ///< Which painted region a generator put the vertex in; not written to files.
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

/// A PBR material; vertex colours multiply the base colour, so most materials here are white.
struct Material {
    std::string name;
    glm::vec4 baseColor{1.0f};
    glm::vec3 emissive{0.0f};
    float roughness = 0.9f;
    float metallic = 0.0f;
    bool blend = false;
    std::vector<uint8_t> texturePng; ///< Embedded base-colour texture, empty for none.
};

struct MeshNode {
    std::string name;
    Mesh mesh;
    int material = 0;
    bool skinned = true;
};

/// A bone. Bind poses carry no rotation, so each inverse bind matrix is a pure translation.
struct Joint {
    std::string name;
    int parent = -1;
    glm::vec3 translation{0.0f};
};

struct Track {
    int joint = 0;
    bool translation = false; ///< Otherwise rotation.
    std::vector<float> times;
    std::vector<glm::vec4> values; ///< xyz for translations, xyzw for rotations.
};

struct ClipEvent {
    float time = 0.0f;
    std::string name;
    int value = 0;
};

struct Clip {
    std::string name;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

struct Model {
    std::string name;
    std::vector<Joint> joints;
    std::vector<Material> materials;
    std::vector<MeshNode> meshes;
    std::vector<Clip> clips;
};

} // namespace artgen
