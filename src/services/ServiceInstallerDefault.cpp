// TEMPORARY: installs no online service. The services replace this file with their own definition.
#include "framework/systems/ServiceInstaller.h"

namespace Tolvane {

void InstallServices(Systems&) {}

} // namespace Tolvane
