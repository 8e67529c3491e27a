#include "content/zombies/ZombiePrefabs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <string>

// A zombie's row in the table (its name, health share, blow and pace) has to describe the body the
// player sees: a table that calls the fat body "Runner" hands it a runner's health, and a quest that
// counts runners counts the wrong zombies.
TEST(ZombieKinds, EachOrdinaryRowNamesTheModelItsKindIsBuiltWith) {
    std::ifstream file(GRIM_SOURCE_DIR "/assets/Configs/ZombieConfig.json");
    ASSERT_TRUE(file);
    std::map<int, std::string> names; // table kinds count from 1
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) {
            auto row = nlohmann::json::parse(line);
            names[row["ZombieType"].get<int>()] = row["ZombieName"].get<std::string>();
        }
    }
    for (const auto& kind : content::ZombiePrefabs::Kinds()) {
        SCOPED_TRACE(std::string(kind.path));
        ASSERT_TRUE(names.count(kind.zombieType + 1));
        std::string name = names[kind.zombieType + 1];
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(kind.model, "zombie_" + name + ".glb");
    }
}
