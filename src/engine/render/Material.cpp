/*
 * Stores shader inputs as a short list of named parameters, searched linearly. The setters take or
 * create a slot, fill it and pass it to Changed, which refreshes the cached built-in inputs and
 * raises the version. Getters read the list through Find and give the fallback when the name is
 * absent or holds the wrong kind.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string shader) {
    SetShader(std::move(shader));
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(shader_);
    copy->name = name + " (instance)";
    // Assigning the list bypasses Changed, so the cached inputs below must be copied too. Texture
    // pointers are shared with the original; the images are not duplicated.
    copy->parameters_ = parameters_;
    copy->color_ = color_;
    copy->emission_ = emission_;
    copy->mainTexture_ = mainTexture_;
    copy->cutoff_ = cutoff_;
    copy->renderQueue = renderQueue;
    copy->blend = blend;
    copy->doubleSided = doubleSided;
    copy->depthWrite = depthWrite;
    return copy;
}

void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
    unlit_ = shader_ == "unlit";
    ++version_;
}

// An existing name keeps its slot and takes the new kind, so names stay unique. The reference
// lasts only until another parameter is added, as the list may then reallocate.
Material::Parameter& Material::Slot(std::string_view name, Kind kind) {
    for (auto& parameter : parameters_) {
        if (parameter.name == name) {
            parameter.kind = kind;
            return parameter;
        }
    }
    return parameters_.emplace_back(Parameter{std::string(name), kind});
}

const Material::Parameter* Material::Find(std::string_view name) const {
    for (const auto& parameter : parameters_) {
        if (parameter.name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

void Material::Changed(const Parameter& parameter) {
    // The built-in shaders' inputs are cached so that drawing never searches by name.
    if (parameter.name == "color") {
        color_ = parameter.value;
    } else if (parameter.name == "emission") {
        emission_ = parameter.value;
    } else if (parameter.name == "mainTexture") {
        mainTexture_ = parameter.texture;
    } else if (parameter.name == "cutoff") {
        cutoff_ = parameter.value.x;
    }
    ++version_;
}

void Material::SetColor(std::string_view name, glm::vec4 value) {
    auto& slot = Slot(name, Kind::Color);
    slot.value = value;
    Changed(slot);
}

void Material::SetFloat(std::string_view name, float value) {
    auto& slot = Slot(name, Kind::Float);
    // Only x carries the float, so 0.5 is stored as (0.5, 0, 0, 0), which is also what GetVector
    // returns for it.
    slot.value = glm::vec4(value, 0, 0, 0);
    Changed(slot);
}

void Material::SetVector(std::string_view name, glm::vec4 value) {
    auto& slot = Slot(name, Kind::Vector);
    slot.value = value;
    Changed(slot);
}

void Material::SetTexture(std::string_view name, const Image* image) {
    auto& slot = Slot(name, Kind::Texture);
    slot.texture = image;
    Changed(slot);
}

glm::vec4 Material::GetColor(std::string_view name, glm::vec4 fallback) const {
    const Parameter* found = Find(name);
    // Colours, floats and vectors share the same storage and read as one another; only a texture
    // gives the fallback.
    return found != nullptr && found->kind != Kind::Texture ? found->value : fallback;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const Parameter* found = Find(name);
    return found != nullptr && found->kind != Kind::Texture ? found->value.x : fallback;
}

glm::vec4 Material::GetVector(std::string_view name, glm::vec4 fallback) const {
    return GetColor(name, fallback);
}

const Image* Material::GetTexture(std::string_view name) const {
    const Parameter* found = Find(name);
    return found != nullptr && found->kind == Kind::Texture ? found->texture : nullptr;
}

bool Material::HasParameter(std::string_view name) const {
    return Find(name) != nullptr;
}

} // namespace engine
