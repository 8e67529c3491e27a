/*
 * Throws from Setup, which would end Systems::Setup at this service.
 */
#include "framework/systems/TemplateSystem.h"

#include <stdexcept>

namespace Tolvane {

void TemplateSystem::Setup() {
    throw std::logic_error("TemplateSystem.Setup is not implemented");
}

} // namespace Tolvane
