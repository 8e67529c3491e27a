#pragma once

#include "battle/wave/IResetable.h"
#include "engine/scene/Component.h"
#include "framework/singletons/GlobalReference.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class UiImage;
class UiText;
} // namespace engine

namespace Grimhollow {

class Zombie;

/// One zombie's health bar: a fill whose width is the red channel of `sColor`.
class HPBar : public engine::Component, public IResetable {
public:
    engine::Ref<engine::UiImage> fore;
    glm::vec4 sColor{0, 0, 0, 1};

    /// `curHP` is the share of health left, 0 to 1.
    void SetColor(float curHP);
    void Reset(ResetMode mode) override;

protected:
    void OnStart() override;
};

/// The health bars over hurt zombies and the damage numbers that drop from them. Bars live on an
/// interface canvas spanning the screen, placed each frame over the zombie's head as the main camera
/// sees it, so they keep their size at any distance. The spawner hands over the zombies in play once a
/// frame while a wave runs; bar i always shows zombie i, and bars are made on demand and only hidden.
class HPBarManager : public Tolvane::GlobalReference<HPBarManager> {
public:
    static constexpr const char* CanvasPath = "Prefabs/UI/CanvasHpBars"; ///< made when `container` is unset
    static constexpr const char* BarPath = "Prefabs/UI/HPBar";
    /// The layers that hide a bar: the places' ground, walls, vehicles and fences sit on the default one.
    static constexpr std::uint32_t SceneryMask = 1u << 0;

    /// Metres above the head at which a bar floats. Larger separates it from the head and lets it leave
    /// the top of the screen sooner.
    float offsetY = 0.5f;
    /// The parent of bars and numbers: a rectangle spanning the screen, pivot at its centre.
    engine::Ref<engine::RectTransform> container;
    std::vector<engine::Ref<HPBar>> hpBars;
    /// The labels of the falling damage numbers, drawn with the glyph sheet.
    std::vector<engine::Ref<engine::UiText>> DMGTexts;

    struct DMGData {
        bool isFree = true;
        engine::Ref<engine::UiText> text;
        float delay = 0;
        int countCheck = 0;
        float duration = 0;
        DMGData& SetDelay(float value) {
            delay = value;
            return *this;
        }
        DMGData& SetDuration(float value) {
            duration = value;
            return *this;
        }
    };
    std::vector<DMGData> dMGDatas;
    /// The glyphs of the sheet's rows, in order: a row holds these 23, row r starts at sprite r * 23.
    static constexpr std::array<char, 23> mapChars{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'k', '(',
                                                   ')', '$', '%', '#', '*', '+', '-', 'x', '/', '.', ','};

    void UpdateZombieHPBar(const std::vector<Zombie*>& activeZombies);
    void CreateMoreHpBars(int newHpBarQuantity);
    void ShowHpBarOnZombie(HPBar& hpBar, Zombie& zombie);
    void HideHpBar(HPBar& hpBar);
    void HideAllHpBars();
    /// Where a world point shows on the interface: x and y in the main camera's viewport (0 to 1 from
    /// the top left) and a depth that is positive only for points in front of the camera.
    glm::vec3 GetUIPos(glm::vec3 pos) const;

    /// A damage number drops onto the zombie's head; dropped when every label is busy.
    void ShowLostDamage(Zombie& zombie, int damage);
    /// Each glyph character of `text` as the sprite of its row, others as they are.
    static std::string MapText(const std::string& text, int dmgType);
    static std::string ReplaceWithText(char c, int rowFont);
    /// As MapText, written into `target`; an empty text leaves it unchanged.
    static void MapText(engine::UiText& target, const std::string& text, int dmgType);

protected:
    void OnStart() override;

private:
    bool EnsureContainer();
    /// Moves `rect` onto the interface point `at` (from GetUIPos); out of sight when behind the camera.
    void PlaceAt(engine::RectTransform& rect, glm::vec3 at) const;
    engine::Routine Drop(std::size_t slot, glm::vec3 at);
    glm::vec3 HeadPoint(const Zombie& zombie) const;
    /// Whether the main camera sees the zombie's head past the scenery; true without a camera.
    bool InSight(const Zombie& zombie) const;
};

} // namespace Grimhollow
