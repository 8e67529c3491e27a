/*
 * Turns a JSON bot profile into a BotData. Load resolves bot/<name>.json through the resource
 * lookup and hands its text to Parse, which fills a fresh object key by key. The first value of a
 * wrong type discards that object, so callers get a complete profile or null and must test for it.
 */
#include "battle/bot/BotData.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Grimhollow {
namespace {

template <class T>
void Read(const nlohmann::json& json, const char* key, T& field) {
    // A missing key leaves the default standing, but a key that is present with a null or wrongly
    // typed value makes get throw, which Parse catches. A fraction read into an int is cut, so 2.7
    // becomes 2.
    if (auto found = json.find(key); found != json.end()) {
        field = found->get<T>();
    }
}

} // namespace

std::shared_ptr<BotData> BotData::Parse(const std::string& text, const std::string& source) {
    // With exceptions off, broken text yields a discarded value, which is no object, so the one
    // test below rejects syntax errors and valid non-objects alike.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("{}: a bot profile must be one JSON object", source);
        return nullptr;
    }
    auto data = std::make_shared<BotData>();
    try {
        Read(json, "botName", data->botName);
        Read(json, "amountZombieArround", data->amountZombieArround);
        Read(json, "distanceZombieArround", data->distanceZombieArround);
        Read(json, "distanceZombieReload", data->distanceZombieReload);
        Read(json, "findZombieRatio", data->findZombieRatio);
        Read(json, "aimZombieSpeed", data->aimZombieSpeed);
        Read(json, "aimZombieHeadRatio", data->aimZombieHeadRatio);
        Read(json, "switchGunRatio", data->switchGunRatio);
        Read(json, "switchGunPriority", data->switchGunPriority);
        Read(json, "autoHeal", data->autoHeal);
        Read(json, "healRatio", data->healRatio);
        Read(json, "zombiesArroundBarrel", data->zombiesArroundBarrel);
        Read(json, "shotBarrelRatio", data->shotBarrelRatio);
        Read(json, "watchAdsRatio", data->watchAdsRatio);
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("{}: {}", source, error.what());
        return nullptr;
    }
    return data;
}

std::shared_ptr<BotData> BotData::Load(const std::string& name) {
    std::string path = "bot/" + name + ".json";
    auto file = engine::Resources::Resolve(path);
    if (!file) {
        return nullptr;
    }
    std::ifstream in(*file);
    std::stringstream text;
    text << in.rdbuf();
    // Copying through rdbuf leaves the state of `in` alone, so this catches a file that did not
    // open. An empty file passes and is turned down by Parse.
    if (!in) {
        engine::Log::Error("{}: cannot be read", path);
        return nullptr;
    }
    return Parse(text.str(), path);
}

} // namespace Grimhollow
