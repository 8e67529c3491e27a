#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Grimhollow {

class SkinBones;

/// An authoring tool: binds a skinned mesh to another rig's bones by name, so a new body can wear an
/// old skeleton.
class Updateskinned : public engine::Component {
public:
    engine::Ref<SkinBones> sourceSkinned;
    engine::Ref<SkinBones> targetSkinned;

    void CopySkinned();
    void CopySkinnedFixed();
    /// For each bone of the source in order, every bone of the target of that name, in target order.
    static void UpdateSkinnedNow(const SkinBones& source, SkinBones& target);
    /// The same, choosing among every active transform under the target's parent instead.
    static void UpdateSkinnedFixed(const SkinBones& source, SkinBones& target);
};

} // namespace Grimhollow
