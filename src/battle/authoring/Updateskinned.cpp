/*
 * Rebuilds a target's bone list from transforms whose object names match the source's bones.
 * CopySkinned picks among the bones the target already has, CopySkinnedFixed among the transforms
 * under its parent; both end in ByName. Bind poses are not touched.
 */
#include "battle/authoring/Updateskinned.h"

#include "battle/authoring/SkinBones.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Grimhollow {
namespace {

std::vector<engine::Ref<engine::Transform>>
ByName(const SkinBones& source, const std::vector<engine::Ref<engine::Transform>>& candidates) {
    std::vector<engine::Ref<engine::Transform>> bones;
    // The source drives the outer loop because SkinBones pairs bone i with bind pose i: source
    // Hip, Spine against candidates Spine, Hip gives Hip, Spine.
    for (const auto& bone : source.bones) {
        for (const auto& candidate : candidates) {
            if (bone && candidate && candidate->gameObject().name == bone->gameObject().name) {
                bones.push_back(candidate);
            }
        }
    }
    return bones;
}

} // namespace

void Updateskinned::CopySkinned() {
    if (sourceSkinned && targetSkinned) {
        UpdateSkinnedNow(*sourceSkinned, *targetSkinned);
    }
}

void Updateskinned::CopySkinnedFixed() {
    if (sourceSkinned && targetSkinned) {
        UpdateSkinnedFixed(*sourceSkinned, *targetSkinned);
    }
}

void Updateskinned::UpdateSkinnedNow(const SkinBones& source, SkinBones& target) {
    // ByName fills a separate vector, so the old list is still whole while it is searched.
    target.bones = ByName(source, target.bones);
}

void Updateskinned::UpdateSkinnedFixed(const SkinBones& source, SkinBones& target) {
    engine::Transform* parent = target.transform().Parent();
    // Without a parent there is nothing to search, and the target keeps its bones.
    if (parent == nullptr) {
        return;
    }
    std::vector<engine::Ref<engine::Transform>> candidates;
    for (auto* t : parent->gameObject().GetComponentsInChildren<engine::Transform>()) {
        candidates.emplace_back(t);
    }
    target.bones = ByName(source, candidates);
}

} // namespace Grimhollow
