#include "Outputs.hpp"
namespace artgen {
OutputGroup PropGroup() {
    return {"props", {}};
}
OutputGroup SoundGroup() {
    return {"sounds", {}};
}
OutputGroup ArmsGroup() {
    return {"arms", {}};
}
} // namespace artgen
