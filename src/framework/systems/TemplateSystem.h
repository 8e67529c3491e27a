#pragma once

#include "framework/systems/ISystem.h"

namespace Tolvane {

/// The pattern a new service copies: an Instance set by the constructor. Never installed.
class TemplateSystem : public ISystem {
public:
    TemplateSystem() { instance_ = this; }
    static TemplateSystem* Instance() { return instance_; }

    /// Throws std::logic_error: there is nothing to set up.
    void Setup() override;
    bool IsReady() const override { return true; }

private:
    static inline TemplateSystem* instance_ = nullptr;
};

} // namespace Tolvane
