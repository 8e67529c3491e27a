/*
 * Turns a gun's upgrade rows into the text, fill widths and tweens of the shop's detail panel.
 * UpgraderOf supplies the level data, taken from the player's own weapons first and from the
 * config table otherwise. BestOfType gives the figures that ShowBar scales against, while reload
 * has its own fixed scale. CountReload and PopLevel start tweens that outlive the call, so their
 * callbacks hold a Ref to the label and test it before each write.
 */
#include "lobby/shop/GunStats.h"

#include "data/tables/GunConfig.h"
#include "data/weapons/GunUpgrader.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "lobby/LobbyText.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

#include <fmt/format.h>

#include <algorithm>

namespace Grimhollow::GunStats {

namespace {

constexpr float ReloadScaleMs = 10000; ///< a full reload bar

void SetWidth(const engine::Ref<engine::RectTransform>& fill, float width) {
    if (fill) {
        fill->sizeDelta.x = width;
    }
}

// The row's bonus label is optional. Hidden labels keep their old text, as the text is written
// only when the label is shown.
void ShowBonus(ShopPanel::Bar& bar, bool shown, const std::string& text) {
    if (!bar.bonus) {
        return;
    }
    bar.bonus->gameObject().SetActive(shown);
    if (shown) {
        bar.bonus->SetText(text);
    }
}

/// The upgrader of the player's weapon `gunId` once its loader has given it rows. Asking the rack, not
/// the world: the shop asks for every card as it opens, and each search of the world visits every
/// object of the street behind it, a millisecond a card.
engine::Ref<GunUpgrader> RackUpgraderOf(int gunId) {
    auto* player = Player::Instance();
    if (player == nullptr || !player->weaponSelector) {
        return {};
    }
    for (const auto& gun : player->weaponSelector->guns) {
        auto* upgrader = gun ? gun->gameObject().GetComponent<GunUpgrader>() : nullptr;
        // An upgrader whose rows have not arrived yet is passed over, so the caller falls back to
        // the table instead of getting one without levels.
        if (upgrader != nullptr && upgrader->GunId == gunId && !upgrader->Upgrades.empty()) {
            return engine::Ref<GunUpgrader>(upgrader);
        }
    }
    return {};
}

} // namespace

// Each call that reaches the table adds another component to `holder`, so a caller that asks
// repeatedly should keep the result, as ShopButton does.
engine::Ref<GunUpgrader> UpgraderOf(int gunId, engine::GameObject& holder) {
    if (auto upgrader = RackUpgraderOf(gunId)) {
        return upgrader;
    }
    auto table = Tolvane::GunUpgradeConfig::Instance();
    if (!table) {
        return {};
    }
    auto rows = table->Query([gunId](const auto& row) { return row.GunID == gunId; });
    if (rows.empty()) {
        return {};
    }
    // Puts the rows in ascending level order, whatever order the table holds them in.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.GunLevel < b.GunLevel; });
    auto& upgrader = holder.AddComponent<GunUpgrader>();
    upgrader.GunId = gunId;
    upgrader.Upgrades = std::move(rows);
    return engine::Ref<GunUpgrader>(upgrader);
}

std::string ReloadText(int reloadMs) {
    return fmt::format("{:.1f}s", reloadMs / 1000.0);
}

Tolvane::GunUpgradeConfigData BestOfType(GunType type) {
    Tolvane::GunUpgradeConfigData best;
    auto guns = Tolvane::GunConfig::Instance();
    auto upgrades = Tolvane::GunUpgradeConfig::Instance();
    if (!guns || !upgrades) {
        return best;
    }
    for (const auto& gun : guns->dataArray) {
        if (gun.GunType != type) {
            continue;
        }
        const Tolvane::GunUpgradeConfigData* top = nullptr;
        for (const auto& row : upgrades->dataArray) {
            // The top row is the one with the highest UpgradeID, not the highest GunLevel. Guns
            // without rows contribute nothing.
            if (row.GunID == gun.GunID && (top == nullptr || row.UpgradeID > top->UpgradeID)) {
                top = &row;
            }
        }
        if (top != nullptr) {
            // Each maximum is taken on its own, so the result can mix guns: tops of damage 50,
            // clip 10 and damage 30, clip 40 give damage 50, clip 40.
            best.Damage = std::max(best.Damage, top->Damage);
            best.FireRateInRpm = std::max(best.FireRateInRpm, top->FireRateInRpm);
            best.ClipSize = std::max(best.ClipSize, top->ClipSize);
            best.TotalAmmoInWave = std::max(best.TotalAmmoInWave, top->TotalAmmoInWave);
        }
    }
    return best;
}

void ShowBar(ShopPanel::Bar& bar, int current, int next, int best, float maxWidth, bool fullWhenNoBest) {
    // Returns before the division below, which needs a best other than 0.
    if (best == 0) {
        SetWidth(bar.currentFill, fullWhenNoBest ? maxWidth : 0);
        SetWidth(bar.upgradeFill, fullWhenNoBest ? maxWidth : 0);
        ShowBonus(bar, false, {});
        return;
    }
    // With a best of 120 and a width of 344, a current of 30 fills 86 units and a next of 36 fills
    // 103.2, with "+6" beside them. The clamp keeps values above the best inside the bar.
    auto width = [&](int value) { return std::clamp(maxWidth * float(value) / float(best), 0.0f, maxWidth); };
    SetWidth(bar.currentFill, width(current));
    SetWidth(bar.upgradeFill, width(next));
    ShowBonus(bar, next - current > 0, fmt::format("+{}", next - current));
}

void ShowReloadBar(ShopPanel::Bar& bar, int currentMs, int nextMs, float maxWidth) {
    int saved = currentMs - nextMs;
    SetWidth(bar.currentFill, std::clamp(maxWidth * float(currentMs) / ReloadScaleMs, 0.0f, maxWidth));
    // Going from 2000 ms to 1500 ms on a 344 bar, the current fill is 68.8 and this one 86, from
    // 2000 + 500; the bonus reads "-0.5s".
    SetWidth(bar.upgradeFill,
             std::clamp(float(saved + currentMs) * maxWidth / ReloadScaleMs, 0.0f, maxWidth));
    ShowBonus(bar, saved > 0, fmt::format("-{}s", saved / 1000.0));
}

// The start time is written at once, so the label shows it during the delay. The duration is
// raised to at least 0.1 s.
void CountReload(engine::UiText& text, int fromMs, int toMs, float duration, float delay) {
    engine::Ref<engine::UiText> label(text);
    text.SetText(ReloadText(fromMs));
    engine::Tween::FromTo(
        [label](float ms) {
            if (label) {
                label->SetText(ReloadText(int(ms)));
            }
        },
        float(fromMs), float(toMs), std::max(duration, 0.1f))
        .WithDelay(delay)
        .WithClock(engine::TimeBase::Real)
        .WithTarget(text)
        .OnComplete([label, toMs] {
            // Writes the exact final time, independent of the truncated values shown on the way.
            if (label) {
                label->SetText(ReloadText(toMs));
            }
        });
}

void PopLevel(engine::UiText& text, int oldLevel, int newLevel, glm::vec4 flash, glm::vec4 rest,
              float delay) {
    engine::Ref<engine::UiText> label(text);
    // Stops scale tweens left from an earlier pop, which would otherwise fight the new ones over
    // the same transform.
    engine::Tweens::CancelTarget(text.transform());
    text.SetText(LevelText(oldLevel));
    // The text changes at the peak of the swell. With a delay of 0.5 the label grows from 0.5 to
    // 0.6 s, then shrinks until 0.9 s.
    engine::TransformTweens::Scale(text.transform(), 2.0f, 0.1f)
        .WithDelay(delay)
        .WithClock(engine::TimeBase::Real)
        .OnComplete([label, newLevel] {
            if (label) {
                label->SetText(LevelText(newLevel));
            }
        });
    // Starts 0.1 s later because that is how long the swell lasts; change both together.
    engine::TransformTweens::Scale(text.transform(), 1.0f, 0.3f)
        .WithDelay(delay + 0.1f)
        .WithEase(engine::Ease::InBack)
        .WithClock(engine::TimeBase::Real);
    // Its 0.4 s spans the swell and the shrink, so colour and size settle together.
    engine::Tween::FromTo(
        [label](const glm::vec4& colour) {
            if (label) {
                label->color = colour;
            }
        },
        flash, rest, 0.4f)
        .WithDelay(delay)
        .WithClock(engine::TimeBase::Real)
        .WithTarget(text);
}

} // namespace Grimhollow::GunStats
