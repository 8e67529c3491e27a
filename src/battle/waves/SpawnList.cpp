// Building the wave's spawn list: order, places, hit points and gold of every slot.
#include "battle/spawn/SpawnPointControl.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/waves/WaveRow.h"
#include "data/tables/ZombieConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/common/ProjectUtils.h"

#include <cmath>
#include <limits>

namespace Grimhollow {

namespace {

// Table values can make a share infinite (a weight of 0); such a slot gets nothing rather than a
// conversion the language leaves undefined.
template <class Int>
Int Truncate(float value) {
    // Covers NaN as well: a total of 0 divided by a weight of 0 is not infinite but still has no
    // integer value.
    if (!std::isfinite(value)) {
        return 0;
    }
    // Half the maximum survives the rounding to float: for int it becomes 2^30, which fits, while
    // the full maximum would round up to 2^31, one past the largest int.
    constexpr float limit = static_cast<float>(std::numeric_limits<Int>::max() / 2);
    return static_cast<Int>(std::clamp(value, -limit, limit));
}

// The scatter of a slot inside its spawn point's area, from bits of the slot's own draw.
glm::vec3 Scatter(const engine::Transform& point, int draw) {
    // Each byte gives an offset from -0.5 to just under 0.5. A byte of 192 gives 0.25, so an x
    // scale of 4 moves the slot 1 unit to the right.
    float a = static_cast<float>((draw >> 8) & 255) / 256.0f - 0.5f;
    float b = static_cast<float>((draw >> 16) & 255) / 256.0f - 0.5f;
    glm::vec3 scale = point.LocalScale();
    return point.Position() + a * scale.x * point.Right() + b * scale.z * point.Forward();
}

} // namespace

void SpawnZombies::AddList(std::vector<SpawnData>& list, int zombieID, int count) const {
    auto table = Tolvane::ZombieConfig::Instance();
    auto found = table ? table->Index_ZombieID.find(zombieID) : decltype(table->Index_ZombieID)::iterator{};
    // The null test comes first, so the placeholder iterator is not compared without a table. An
    // unknown id with a count of 0 passes silently.
    if (!table || found == table->Index_ZombieID.end()) {
        if (count > 0) {
            engine::Log::Error("Zombie id {} is not in ZombieConfig", zombieID);
        }
        return;
    }
    const Tolvane::ZombieConfigData& row = *found->second;
    if (row.ZombieType < 1 || row.ZombieType > static_cast<int>(spawningData.size())) {
        // Logged but not refused: the slots are still added, and SpawnMoreZombie later turns them
        // away because no pool matches.
        engine::Log::Error("Some zombie have incorrect display type {} {}", row.ZombieName, row.ZombieType);
    }
    SpawnData slot;
    slot.ZombieType = row.ZombieType;
    slot.HpScale = row.HpScale;
    slot.Attack = Truncate<int>(row.Attack);
    slot.Speed = row.Speed;
    bool boss = zombieID == 8 || zombieID == 9;
    for (int i = 0; i < count; ++i) {
        if (boss) {
            // Bosses go to the front. With one of each, id 8 is added first and id 9 second, so
            // the wave opens with 9, then 8, then the shuffled zombies.
            list.insert(list.begin(), slot);
        } else {
            list.push_back(slot);
        }
    }
}

void SpawnZombies::BuildSpawnArray() {
    bool normal = IsNormalMode();
    WaveRow row = WaveRow::Current(normal);
    totalZombie = 0;
    for (int count : row.typeCounts) {
        totalZombie += count;
    }
    std::vector<SpawnData> list;
    for (int id = 1; id <= 7; ++id) {
        AddList(list, id, row.typeCounts[static_cast<std::size_t>(id - 1)]);
    }
    // Shuffled before the bosses are added, which keeps them in front. The order and the normal
    // points come from rand, seeded in Reset; boss places come from the shared generator and do
    // not follow the seed.
    Tolvane::ProjectUtils::Shuffle(list, rand);
    hasTwoBoss = false;
    if (normal) {
        AddList(list, 8, row.typeCounts[7]);
        AddList(list, 9, row.typeCounts[8]);
        hasTwoBoss = row.typeCounts[7] != 0 && row.typeCounts[8] != 0;
    }
    SpawnArray = std::move(list);
    // An empty list would make the modulo below divide by zero. The slots stay in SpawnArray with
    // no hit points, gold or position.
    if (posSpawnStart.empty()) {
        engine::Log::Error("SpawnZombies: the scene has no spawn points");
        return;
    }

    float bossWeight = 0;
    float zombieWeight = 0;
    int femaleSlot = -1;
    for (std::size_t i = 0; i < SpawnArray.size(); ++i) {
        SpawnData& slot = SpawnArray[i];
        // The shift clears the sign bit, so the index is taken from a non-negative number. Bosses
        // use up a draw too, which keeps the sequence the same for the slots after them.
        int draw = static_cast<int>(rand.NextUInt() >> 1);
        const auto& point = posSpawnStart[static_cast<std::size_t>(draw) % posSpawnStart.size()];
        slot.spawnPoint = point ? point->gameObject().GetComponent<SpawnPointControl>() : nullptr;
        const engine::Transform* used = point ? point.Get() : nullptr;
        if (slot.IsBoss() && !posBossSpawnStart.empty()) {
            int p = engine::Random::Shared().Range(0, static_cast<int>(posBossSpawnStart.size()));
            if (hasTwoBoss && slot.ZombieType == 8) {
                // With two bosses the female takes place 2, or the last one if there are fewer: 5
                // places give index 2, 2 places give index 1.
                p = std::min(2, static_cast<int>(posBossSpawnStart.size()) - 1);
                slot.isSummond = true;
                femaleSlot = static_cast<int>(i);
            }
            slot.indexPostionOfBoss = p;
            slot.isInHole = p == 2;
            used = posBossSpawnStart[static_cast<std::size_t>(p)].point.Get();
            slot.SpawnPos = used != nullptr ? used->Position() : glm::vec3(0);
            bossWeight += slot.HpScale;
        } else {
            if (slot.IsBoss()) {
                engine::Log::Error("SpawnZombies: a boss wave needs boss points in the scene");
            }
            slot.SpawnPos = used != nullptr ? Scatter(*used, draw) : glm::vec3(0);
            zombieWeight += slot.HpScale;
        }
        // For a boss this reads the scale of its boss point, not of the normal point drawn above.
        slot.SpawnType = used != nullptr ? static_cast<int>(used->LocalScale().y) : 0;
    }

    // Single precision on purpose: the table's numbers were balanced with it.
    std::int64_t paid = 0;
    float allHp = static_cast<float>(row.TotalZombieHp + row.TotalBossHp);
    for (SpawnData& slot : SpawnArray) {
        // Hit points per unit of HpScale. A zombie total of 1000 over three slots of weight 1
        // gives 333 each; with 100 gold and no boss hit points, each then earns 33.
        float share = slot.IsBoss() ? static_cast<float>(row.TotalBossHp) / bossWeight
                                    : static_cast<float>(row.TotalZombieHp) / zombieWeight;
        slot.Hp = Truncate<int>(share * slot.HpScale);
        slot.Gold =
            Truncate<std::int64_t>(static_cast<float>(row.RewardGold) / allHp * static_cast<float>(slot.Hp));
        paid += slot.Gold;
    }
    if (!SpawnArray.empty()) {
        // Truncation loses a little, and the last slot receives the rest: 3 times 33 pays 99 of
        // 100, so it ends with 34.
        SpawnArray.back().Gold += row.RewardGold - paid;
    }
    // Taken out after the shares are worked out, so her weight and gold still count in the totals.
    // SummonFemaleBoss spawns the stored copy.
    if (femaleSlot >= 0) {
        spawnSummonFemaleBoss = SpawnArray[static_cast<std::size_t>(femaleSlot)];
        SpawnArray.erase(SpawnArray.begin() + femaleSlot);
    }
}

void SpawnZombies::PrepareZombies() {
    isMaleBossScreamWhenAngry = false;
    BuildSpawnArray();
    // A SpawnTime of 0.5 s and 40 slots spread the wave over 20 s.
    waveDuration = WaveRow::NormalSpawnTime() * static_cast<float>(SpawnArray.size());
    int inWave = 0;
    for (const SpawnData& slot : SpawnArray) {
        // Summoned slots are left out here; SummonFemaleBoss adds its zombie to the count when it
        // appears.
        inWave += slot.isSummond ? 0 : 1;
    }
    ZombiesInWave.SetValue(inWave);
    hasList_ = true;
    isPrepareZombie = true;
}

} // namespace Grimhollow
