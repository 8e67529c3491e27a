#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace Tolvane {

/// Keeps its object's root across scene loads, once per key: a later object with a key that a live one
/// holds deactivates and destroys itself; a key whose holder was destroyed is free again.
class Immortal : public engine::Component {
public:
    /// Set on the object; builders start it as the object's name.
    std::string key;

    static const std::map<std::string, engine::Ref<Immortal>>& registeredImmortals() { return Registry(); }

protected:
    void OnCreated() override;

private:
    static std::map<std::string, engine::Ref<Immortal>>& Registry();
};

} // namespace Tolvane
