/*
 * Supplies the arms group with a name and no outputs.
 */
#include "Outputs.hpp"
namespace artgen {
OutputGroup ArmsGroup() {
    return {"arms", {}};
}
} // namespace artgen
