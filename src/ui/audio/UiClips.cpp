/*
 * Loads each sound on its first request and keeps it in a map that owns it, so the references
 * handed out only borrow.
 */
#include "ui/audio/UiClips.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SoundData.h"

#include <map>
#include <memory>
#include <string>

namespace Grimhollow {

engine::Ref<engine::AudioClip> UiClips::Get(std::string_view name, std::string_view fallback) {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips;
    // The second call passes no fallback of its own, so the search stops after one substitute.
    if (!fallback.empty() && !engine::Resources::Find(name)) {
        return Get(fallback);
    }
    auto found = clips.find(name);
    if (found == clips.end()) {
        auto data = engine::Resources::Load<engine::SoundData>(name);
        // A failed load is not stored, so a later request tries again.
        if (!data) {
            return {};
        }
        found = clips.emplace(std::string(name), std::make_shared<engine::AudioClip>(data, std::string(name)))
                    .first;
    }
    return engine::Ref<engine::AudioClip>(found->second.get());
}

} // namespace Grimhollow
