#pragma once

#include "engine/scene/Component.h"

namespace Tolvane {

/// Records whether its object's mesh casts shadows, so that a quality change could restore it. It is
/// flagged on every quality change; no quality sets a shadow mode from it yet.
class QualityCastShadowControl : public engine::Component {
public:
    bool mode = true; ///< the mesh's shadow casting when this was created

    static inline bool needValidate = true;

protected:
    void OnCreated() override;
};

} // namespace Tolvane
