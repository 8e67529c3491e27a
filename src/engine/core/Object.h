#pragma once

#include "engine/core/Life.h"

#include <string>

namespace engine {

/// The base of everything a Ref can point at: scene objects and their components.
/// Destroying the object flips its life token, so every Ref to it tests false from then on.
class Object {
public:
    Object() : life_(LifeToken::Make()) {}
    virtual ~Object() {
        life_->Kill();
        life_->Release();
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    LifeToken* Life() const { return life_; }

    std::string name;

private:
    LifeToken* life_;
};

} // namespace engine
