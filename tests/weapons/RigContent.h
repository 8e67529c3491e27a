#pragma once

#include "data/UserData.h"
#include "data/tables/GameTables.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "framework/config/ConfigBatch.h"
#include "framework/context/UserContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

/// An empty world with the shipped tables, a new player's data and the generated models and clips, ready
/// for `content::FirstPersonRig::Build()`. False when the generator's output (`arms`, one of its files)
/// is missing, so the caller can skip.
inline bool LoadRigContent(const std::string& arms) {
    engine::Log::SetEchoToStderr(false);
    engine::World::Reset();
    std::filesystem::path generated = std::filesystem::path(GRIM_BINARY_DIR) / "generated";
    if (!std::filesystem::exists(generated / arms)) {
        return false;
    }
    engine::Resources::SetSearchPath({std::filesystem::path(GRIM_SOURCE_DIR) / "assets", generated});
    Tolvane::UserContext::ResetForTests();
    Grimhollow::RegisterGameTables();
    Grimhollow::UserData::SetDefaultConfig();
    if (auto batch = Tolvane::ConfigBatch::FromResources("TolProjectConfigBatch")) {
        batch->Load();
    } else {
        ADD_FAILURE() << "no TolProjectConfigBatch";
    }
    return true;
}
