#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace Grimhollow {

class Zombie;

/// Gives an ordinary zombie one of its skins at random at every spawn; hides and shows a boss's body
/// round its holes and tints the angry male boss.
class ZombieSkin : public engine::Component {
public:
    /// The alternative skins of an ordinary zombie, or every body mesh of a boss.
    std::vector<engine::Ref<engine::MeshRenderer>> availableSkins;
    std::shared_ptr<engine::Material> bossMaterial;

    void ApplyRandomSkin();
    void HideSkin() { ShowAll(false); }
    void ShowSkin() { ShowAll(true); }
    void ChangeColorOfSkinWhenBossAngry(float value);
    /// Every renderer below this object, inactive ones included.
    void RetrieveZombieSkins();

protected:
    void OnStart() override { ApplyRandomSkin(); }

private:
    void ShowAll(bool shown);
};

} // namespace Grimhollow
