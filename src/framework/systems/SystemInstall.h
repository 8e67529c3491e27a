#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tolvane {

/// The start-up component of the first scene. When created it writes the new-player defaults, loads the
/// two configuration batches, installs the framework's services in their fixed order, sets them all up
/// and then keeps its object across scene loads. A second one, made when the first scene loads again,
/// destroys its own object, so nothing is done twice.
///
/// A set-up that throws is not caught here: the later services stay without set-up, the registry is
/// not marked ready and this object is not kept (the engine logs the exception with this class's name).
class SystemInstall : public engine::Component {
public:
    /// The start-up component that ran; empty until the first one is created.
    static engine::Ref<SystemInstall>& instance();

protected:
    void OnCreated() override;

private:
    static void LoadBatches();
    static void InstallAndSetup();
};

/// Registers the framework's table classes with ConfigBatch; the boot calls it before loading batches.
void RegisterFrameworkTables();

} // namespace Tolvane
