#pragma once

#include "engine/core/Object.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Image;

/// Lower queues draw first. Opaque geometry sorts by state, queues from Transparent on sort back to front.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
} // namespace RenderQueue

enum class BlendMode { Opaque, Alpha, Additive };

/// A shader and its named parameters. The built-in shaders are "lit" (sun, point lights, ambient, fog,
/// optional shadow) and "unlit"; both multiply vertex colour, "color" and "mainTexture", and add "emission".
/// Other names keep their values for content that reads them; an unknown shader draws as "lit".
class Material : public Object {
public:
    explicit Material(std::string shader = "lit");
    /// A copy with its own parameters (what MeshRenderer::material() hands out).
    std::shared_ptr<Material> Clone() const;

    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader);

    void SetColor(std::string_view name, glm::vec4 value);
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, glm::vec4 value);
    void SetTexture(std::string_view name, const Image* image);
    glm::vec4 GetColor(std::string_view name, glm::vec4 fallback = glm::vec4(1)) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    glm::vec4 GetVector(std::string_view name, glm::vec4 fallback = glm::vec4(0)) const;
    const Image* GetTexture(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Shorthands for the parameters the built-in shaders read.
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 value) { SetColor("color", value); }
    const Image* MainTexture() const { return mainTexture_; }
    glm::vec4 Emission() const { return emission_; }
    /// Fragments with alpha below this are dropped (0 = off); lets foliage stay in the opaque queue.
    float AlphaCutoff() const { return cutoff_; }

    int renderQueue = RenderQueue::Geometry;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool depthWrite = true;
    bool IsUnlit() const { return unlit_; }
    bool IsTransparent() const {
        return blend != BlendMode::Opaque || renderQueue >= RenderQueue::Transparent;
    }

    /// Grows on every parameter change.
    std::uint64_t Version() const { return version_; }

private:
    enum class Kind { Color, Float, Vector, Texture };
    struct Parameter {
        std::string name;
        Kind kind;
        glm::vec4 value{0};
        const Image* texture = nullptr;
    };
    Parameter& Slot(std::string_view name, Kind kind);
    const Parameter* Find(std::string_view name) const;
    void Changed(const Parameter& parameter);

    std::string shader_;
    std::vector<Parameter> parameters_;
    glm::vec4 color_{1};
    glm::vec4 emission_{0};
    const Image* mainTexture_ = nullptr;
    float cutoff_ = 0;
    bool unlit_ = false;
    std::uint64_t version_ = 1;
};

} // namespace engine
