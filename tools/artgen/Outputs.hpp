#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace artgen {

/// One generated file: its name under the output folder and the function that makes its bytes.
struct Output {
    std::string file;
    std::function<std::vector<uint8_t>()> make;
};

/// Outputs come in groups so the build can stamp and rerun each group on its own.
struct OutputGroup {
    std::string name;
    std::vector<Output> outputs;
};

std::vector<OutputGroup> AllGroups();
OutputGroup ZombieGroup();
OutputGroup PropGroup();
OutputGroup SoundGroup();
OutputGroup ArmsGroup();
OutputGroup EffectGroup();
OutputGroup BossGroup();

} // namespace artgen
