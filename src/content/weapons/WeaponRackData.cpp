/*
 * Loads the rack file into weapon entries: it finds the resource, parses the JSON, turns each row
 * into an entry and sorts them by gun id. A bad row throws, and ReadWeaponRack catches it, logs it
 * and gives up the whole rack. Callers thus get every weapon or none, never a partial list.
 */
#include "content/weapons/WeaponRackData.h"

#include "content/weapons/ArsenalPrefabs.h"

#include "engine/assets/FileBytes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace content {

namespace {
/// Three numbers, or the origin when the member is absent or of another length.
glm::vec3 ReadVector(const nlohmann::json& row, const char* member) {
    // A list of two numbers gives the origin, but a member that is not a list of numbers throws
    // and fails the rack.
    auto v = row.value(member, std::vector<float>{0, 0, 0});
    return v.size() == 3 ? glm::vec3(v[0], v[1], v[2]) : glm::vec3(0);
}

WeaponEntry ReadEntry(const nlohmann::json& row) {
    WeaponEntry entry;
    // Members read with `at` are required and throw when absent; those read with `value` are
    // optional. The defaults repeat the ones in WeaponEntry, so change both together.
    entry.gunId = row.at("gunId").get<int>();
    entry.name = row.at("name").get<std::string>();
    entry.mechanism = row.at("mechanism").get<std::string>();
    entry.weaponType = row.value("weaponType", 1);
    entry.reloadType = row.value("reloadType", 1);
    entry.reloadByEvent = row.value("reloadByEvent", true);
    entry.armsModel = row.at("armsModel").get<std::string>();
    entry.armsController = row.at("armsController").get<std::string>();
    entry.renderers = row.value("renderers", std::vector<std::string>{});
    entry.muzzle = row.value("muzzle", std::string());
    entry.muzzleOffset = ReadVector(row, "muzzleOffset");
    entry.leftGun = row.value("leftGun", std::string());
    entry.shell = row.value("shell", std::string());
    entry.shellPort = ReadVector(row, "shellPort");
    entry.fireShake = row.value("fireShake", 0.0f);
    entry.shotSound = row.value("shotSound", std::string());
    entry.idleSound = row.value("idleSound", std::string());
    entry.raiseSound = row.value("raiseSound", std::string());
    entry.emptySound = row.value("emptySound", std::string());
    entry.hitSound = row.value("hitSound", std::string());
    entry.attackRange = row.value("attackRange", 4.0f);
    entry.hitByEvent = row.value("hitByEvent", false);
    entry.comboSwings = row.value("comboSwings", false);
    entry.swingSeconds = row.value("swingSeconds", 0.0f);
    // Refused here because BuildWeapon treats a kind that no other branch takes as melee, which
    // would hide a misspelt name.
    if (!ArsenalPrefabs::Knows(entry.mechanism)) {
        throw std::runtime_error("unknown mechanism \"" + entry.mechanism + "\"");
    }
    return entry;
}
} // namespace

std::optional<std::vector<WeaponEntry>> ReadWeaponRack(std::string_view resource) {
    auto path = engine::Resources::Find(resource);
    if (!path) {
        engine::Log::Error("{}: not found", resource);
        return std::nullopt;
    }
    auto bytes = engine::ReadFileBytes(*path);
    if (!bytes) {
        return std::nullopt;
    }
    std::vector<WeaponEntry> rack;
    // Counts the rows already read, so in the catch it is the zero-based index of the failing one:
    // a bad third weapon is logged as weapon 2. A file that does not parse at all reports 0.
    std::size_t row = 0;
    try {
        auto document = nlohmann::json::parse(bytes->begin(), bytes->end());
        for (const auto& weapon : document.at("weapons")) {
            rack.push_back(ReadEntry(weapon));
            ++row;
        }
    } catch (const std::exception& error) {
        engine::Log::Error("{}: weapon {}: {}", resource, row, error.what());
        return std::nullopt;
    }
    // Rack index k is weapon k + 1: the gun list and the lobby count on it.
    std::sort(rack.begin(), rack.end(), [](const auto& a, const auto& b) { return a.gunId < b.gunId; });
    return rack;
}

} // namespace content
