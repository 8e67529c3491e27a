/*
 * Shows what KillFeedbackManager reports: OnUpdate polls the kill total and draws the count and
 * its label, while the subscriptions made in BindToManager bring the pulse, the closing title and
 * the popups. The flag _isShowingKillStreakResult decides who owns the two texts: ShowResult sets
 * it and OnUpdate then keeps off them until Init or HideBoth clears it. shownTotal_ holds the
 * total last written, and -1 there forces a fresh write. A popup is a pooled TextFeedback, taken
 * with Spawn, played by ShowText and put back by its own routine through Despawn.
 */
#include "ui/hud/UIKillStreak.h"

#include "battle/flow/BattleFlow.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiText.h"
#include "ui/hud/KillFeedbackManager.h"
#include "ui/widgets/WaveTitle.h"
#include "ui/widgets/WindowPoint.h"
#include "weapons/player/Health.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

namespace Grimhollow {

namespace {

using Grade = Tolvane::GameDefine::EKillFeedback;

constexpr float CountPulse = 0.15f; ///< seconds each way of the count's swell at a kill
constexpr float TitlePulse = 0.2f;  ///< seconds each way of the title's swell
constexpr float PopupSeconds = 1;   ///< real seconds a headshot or multi-kill popup lives

void Alpha(engine::UiText* text, float alpha) {
    if (text != nullptr) {
        text->color.a = alpha;
    }
}

/// Redraws only on change: the view refreshes every frame.
void Write(engine::UiText* text, const std::string& value) {
    if (text != nullptr && text->GetText() != value) {
        text->SetText(value);
    }
}

void Pulse(engine::UiText* text, float scale, float seconds) {
    if (text == nullptr) {
        return;
    }
    auto& transform = text->transform();
    // A kill can come while the last swell is still under way. The yoyo returns to the scale it
    // started from, so starting from anything but 1 would leave the text enlarged. The two loops
    // are one swell and one return, 0.3 seconds in all for the count.
    transform.SetLocalScale(glm::vec3(1));
    engine::TransformTweens::Scale(transform, scale, seconds)
        .WithLoops(2, engine::LoopMode::Yoyo)
        .WithClock(engine::TimeBase::Real)
        .InGroup(engine::TweenGroup::Interface)
        .WithTarget(transform);
}

bool BattleRuns() {
    auto* flow = BattleFlow::Instance();
    return Player::Instance() != nullptr && flow != nullptr && flow->isInBattle;
}

} // namespace

void UIKillStreak::Init() {
    if (_txtKillStreak) {
        _txtKillStreak->SetText("");
    }
    Alpha(_txtFeedback.Get(), 0);
    _isShowingKillStreakResult = false;
}

void UIKillStreak::HideBoth() {
    // No total equals -1, so OnUpdate writes the texts again even when the next streak opens at
    // the same number as the one last drawn.
    shownTotal_ = -1;
    Alpha(_txtKillStreak.Get(), 0);
    Alpha(_txtFeedback.Get(), 0);
    _isShowingKillStreakResult = false;
}

void UIKillStreak::OnStart() {
    Init();
}

void UIKillStreak::OnEnabled() {
    // The battle-start subscription is made on every enable: the HUD hides between battles, and a view
    // that heard only the first start would keep a title of the last battle over the next one's count.
    if (auto* flow = BattleFlow::Instance()) {
        battleStart_.Add(flow->OnBattleStart.Subscribe([this](const engine::Unit&) { HideBoth(); }));
        battleStartBound_ = true;
    }
    // Started again at each enable, because OnDisabled drops what the last run subscribed.
    Run(BindToManager());
}

void UIKillStreak::OnDisabled() {
    // Cleared here, as the next enable adds to the same containers; OnDestroyed disposes of them
    // for good. The reset_ subscription is left alone on purpose of the rule in BindToManager.
    battleStart_.Clear();
    battleStartBound_ = false;
    enabled_.Clear();
}

void UIKillStreak::OnDestroyed() {
    battleStart_.Dispose();
    enabled_.Dispose();
    reset_.Dispose();
}

engine::Routine UIKillStreak::BindToManager() {
    // The view may be enabled before the manager exists, so binding waits for it and the code
    // below can use it without a null test.
    co_await engine::Until{[] { return KillFeedbackManager::Instance() != nullptr; }};
    auto& manager = *KillFeedbackManager::Instance();
    enabled_.Add(manager.TotalKill.Subscribe([this](int total) {
        // Setting the total back to 0 also notifies this subscription, and the test keeps a reset
        // from pulsing.
        if (total > 0) {
            Pulse(_txtKillStreak.Get(), 2, CountPulse);
        }
    }));
    enabled_.Add(manager.OnEndKillStreakResult.Subscribe([this](const engine::Unit&) { HideBoth(); }));
    enabled_.Add(manager.OnShowFeedbackHeadshot.Subscribe([this](const glm::vec3& at) {
        Popup(_poolHeadshot, nextHeadshot_, at, "common.headshot", "HEADSHOT");
    }));
    enabled_.Add(manager.OnShowFeedbackMultikill.Subscribe([this](const glm::vec3& at) {
        Popup(_poolMultikill, nextMultikill_, at, "common.multikill", "MULTI KILL");
    }));
    enabled_.Add(manager.OnShowKillStreakResult.Subscribe([this](const Grade& grade) { ShowResult(grade); }));
    if (auto* player = Player::Instance(); player != nullptr && player->playerHealth) {
        enabled_.Add(player->playerHealth->OnDie.Subscribe([this](const engine::Unit&) { Init(); }));
    }
    // The reset stays bound while the HUD is hidden: screens clear the streak after the battle.
    if (reset_.IsDisposed()) {
        // The guard above keeps this to one live subscription, however often the HUD is hidden and
        // shown. Reset does not read the mode it is given.
        reset_ =
            manager.OnResetKillFeedback.Subscribe([this](const engine::Unit&) { Reset(ResetMode::RETRY); });
    }
}

void UIKillStreak::OnUpdate() {
    auto* manager = KillFeedbackManager::Instance();
    if (_isShowingKillStreakResult || manager == nullptr) {
        return;
    }
    int total = manager->TotalKill.Value();
    if (total == 0) {
        // With no kills both texts are made invisible, and the number is emptied through Write,
        // which after the first frame finds nothing to change.
        Alpha(_txtKillStreak.Get(), 0);
        Alpha(_txtFeedback.Get(), 0);
        Write(_txtKillStreak.Get(), "");
        return;
    }
    // Set in each frame, since HideBoth and Init may have turned the texts transparent; the
    // strings below change with the total alone. A total of 1 reads "Kill", 2 reads "Kills".
    Alpha(_txtKillStreak.Get(), 1);
    Alpha(_txtFeedback.Get(), 1);
    if (total != shownTotal_) {
        shownTotal_ = total;
        Write(_txtKillStreak.Get(), std::to_string(total));
        Write(_txtFeedback.Get(), total == 1 ? WaveTitle::Text("main.hud.kill", "Kill")
                                             : WaveTitle::Text("main.hud.kills", "Kills"));
    }
}

void UIKillStreak::ShowResult(Grade grade) {
    _isShowingKillStreakResult = true;
    // The title below replaces the "Kills" label. Without this mark, a next streak showing the
    // same total would skip the write and count up beside the old title.
    shownTotal_ = -1;
    Alpha(_txtKillStreak.Get(), 0);
    Alpha(_txtFeedback.Get(), 1);
    struct Title {
        Grade grade;
        const char* key;
        const char* fallback;
    };
    static constexpr Title titles[] = {{Grade::KillingSpree, "common.killingspree", "KILLING SPREE"},
                                       {Grade::Unstoppable, "common.unstoppable", "UNSTOPPABLE"},
                                       {Grade::Dominating, "common.dominating", "DOMINATING"},
                                       {Grade::Godlike, "common.godlike", "GODLIKE"}};
    // These two grades have no title. The label is emptied without a pulse, but the result flag
    // stays set, so the count remains hidden until HideBoth or Init.
    if (grade == Grade::None || grade == Grade::KillStreak) {
        if (_txtFeedback) {
            _txtFeedback->SetText("");
        }
        return;
    }
    for (const Title& title : titles) {
        if (title.grade == grade && _txtFeedback) {
            _txtFeedback->SetText(WaveTitle::Text(title.key, title.fallback));
        }
    }
    Pulse(_txtFeedback.Get(), 3, TitlePulse);
}

void UIKillStreak::Reset(ResetMode) {
    // Ignored while a battle runs, so a reset cannot wipe a streak that is still being counted.
    if (BattleRuns()) {
        return;
    }
    if (auto* manager = KillFeedbackManager::Instance()) {
        // OnUpdate reads this 0 in its next pass and hides both texts, provided no result is on
        // show.
        manager->TotalKill.SetValue(0);
    }
    if (_txtKillStreak) {
        _txtKillStreak->SetText("");
    }
    if (_txtFeedback) {
        _txtFeedback->SetText("");
    }
}

void UIKillStreak::Popup(std::vector<engine::Ref<TextFeedback>>& pool, std::size_t& next, glm::vec3 world,
                         const char* key, const char* fallback) {
    engine::Camera* camera = engine::Camera::Main();
    // The empty pool is turned away here also because the remainder below would divide by zero.
    if (pool.empty() || camera == nullptr) {
        return;
    }
    TextFeedback* popup = pool[next % pool.size()].Get();
    // The cursor goes round the pool: with three popups the slots run 0, 1, 2, 0. It moves on
    // before the null test, so an empty slot costs one popup and does not block the others.
    next = (next + 1) % pool.size();
    if (popup == nullptr) {
        return;
    }
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    if (auto* rect = popup->gameObject().GetComponent<engine::RectTransform>()) {
        popup->Spawn(AnchoredAt(*rect, {screen.x, screen.y}));
    }
    // Play takes its target height from this once the popup is running.
    popup->Destination = _destination;
    popup->ShowText(WaveTitle::Text(key, fallback), PopupSeconds);
}

void TextFeedback::OnStart() {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        originPos_ = rect->anchoredPosition;
    }
}

void TextFeedback::Spawn(glm::vec2 anchored) {
    gameObject().SetActive(true);
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = anchored;
    }
}

void TextFeedback::Despawn() {
    // Reset can call this in the middle of a popup. The stopped routine can then no longer wake
    // later and put away a popup that has since been taken again.
    Stop(playing_);
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = originPos_;
    }
    gameObject().SetActive(false);
}

void TextFeedback::ShowText(const std::string& text, float aliveTime) {
    if (_txtFeedback) {
        _txtFeedback->SetText(text);
        // The last fade left the text transparent.
        _txtFeedback->color.a = 1;
    }
    // A popup reused while still on show has an older routine waiting to despawn it, which would
    // cut the new text short.
    Stop(playing_);
    playing_ = Run(Play(aliveTime));
}

engine::Routine TextFeedback::Play(float aliveTime) {
    co_await engine::NextFrame{};
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        co_return;
    }
    rect->anchoredPosition = {0, 100};
    // With a destination at height 200 and a random value of 0.5 the rise is 125: the text climbs
    // to 325 and then settles at 275.
    float rise = 100 + 50 * engine::Random::Shared().Value();
    float to = (Destination ? Destination->anchoredPosition.y : 0) + rise;
    // Game time for the rise, as the rest of the battle; the fade and the despawn run on real time.
    engine::Tween::To(&rect->anchoredPosition.y, to, 0.3f).WithTarget(*rect);
    // Both tweens drive the same height, so the second waits 0.35 seconds, just past the 0.3 of
    // the first.
    engine::Tween::To(&rect->anchoredPosition.y, to - 50, 0.3f).WithDelay(0.35f).WithTarget(*rect);
    if (_txtFeedback) {
        // The fade holds the label by ref and tests it at each step, as the text may be gone
        // before the tween is. It takes 0.8 seconds, so a popup living for one second is invisible
        // before it is put away.
        engine::Ref<engine::UiText> label(*_txtFeedback);
        engine::Tween::FromTo(
            [label](float a) {
                if (label) {
                    label->color.a = a;
                }
            },
            1.0f, 0.0f, 0.8f)
            .WithClock(engine::TimeBase::Real)
            .WithTarget(*_txtFeedback);
    }
    co_await engine::RealSeconds{aliveTime};
    Despawn();
}

} // namespace Grimhollow
