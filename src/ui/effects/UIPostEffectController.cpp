/*
 * Runs the backdrop's fade and the tweens of panels, hints, captions and money counts. The fade is
 * a countdown that OnUpdate advances; the tweens go on after the call that made them returns, so
 * their callbacks hold references and check them before use. Ui puts the tweens on real time, save
 * for AnimDayInfo's sequence. The money counts end on the gold held in UserData, so a reward must
 * be credited before they are called. PlayLevelCompleted goes on to CoinStep, which ends by
 * calling onNext.
 */
#include "ui/effects/UIPostEffectController.h"

#include "data/UserData.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/common/ProjectUtils.h"
#include "ui/audio/UISoundManager.h"
#include "ui/result/BattleResultMenu.h"
#include "ui/widgets/WindowPoint.h"

#include <cmath>

namespace Grimhollow {

namespace {

/// Interface tweens run on real time, in the interface's group. Tweens are handles: the copy names the same
/// one.
engine::Tween Ui(engine::Tween tween) {
    tween.WithClock(engine::TimeBase::Real).InGroup(engine::TweenGroup::Interface);
    return tween;
}

/// The count from `from` to `to` at progress k, in 64 bits: the last step is `to` itself.
std::int64_t CountAt(std::int64_t from, std::int64_t to, float k) {
    if (k >= 1) {
        return to;
    }
    // The difference is taken in floating point because a 64-bit subtraction of far-apart ends
    // could overflow. Steps round down: from 100 to 105 at k 0.5 gives 100 + 2 = 102, and from 105
    // to 100 gives 105 - 3 = 102.
    long double span = static_cast<long double>(to) - static_cast<long double>(from);
    return from + static_cast<std::int64_t>(std::floor(span * static_cast<long double>(k)));
}

// The delay comes first and the loop after it: 0.3 and 1 sound from 0.3 s to 1.3 s. Without a
// manager or a free slot nothing plays.
void LoopCue(engine::Ref<engine::AudioClip> UISoundManager::*clip, float delay, float seconds) {
    if (auto* sounds = UISoundManager::Instance()) {
        if (auto* slot = sounds->PlaySound(sounds->*clip, delay, 1)) {
            slot->SetDuration(seconds);
        }
    }
}

} // namespace

// Only sets the direction and restarts the countdown; OnUpdate does the shading. A call during
// another fade starts over at full length, not from the weight reached.
void UIPostEffectController::StartFade(bool in) {
    isEnable_ = in;
    countAnim_ = effDuration;
}

void UIPostEffectController::OnUpdate() {
    if (countAnim_ <= 0) {
        return;
    }
    countAnim_ -= engine::Time::UnscaledDelta();
    // With effDuration 0.5 and offset 0.2, 0.25 s left gives a weight of 0.7 on the way in and 0.5
    // on the way out.
    weight_ = isEnable_ ? offset + 1 - countAnim_ / effDuration : countAnim_ / effDuration;
    // The last step usually takes the countdown below 0, so the end weight is set outright to
    // exactly 1 or 0.
    if (countAnim_ <= 0) {
        weight_ = isEnable_ ? 1.0f : 0.0f;
    }
    if (backdrop) {
        // Weights above 1 (the start of a fade-in overshoots) show as fully shaded.
        backdrop->color.a = backdropAlpha * std::clamp(weight_, 0.0f, 1.0f);
        backdrop->raycastTarget = false;
    }
}

// Sends the children of `coins` to the label one after another. Flights last 0.5 s and start 0.1 s
// apart, so the last of five lands at 0.4 + 0.5 = 0.9 s. Without a rectangle on `coins` nothing
// flies.
void UIPostEffectController::FlyCoins(engine::GameObject& coins, glm::vec2 from, engine::UiText& label) {
    auto* coinsRect = coins.GetComponent<engine::RectTransform>();
    if (coinsRect == nullptr) {
        return;
    }
    engine::Ref<engine::UiText> gold(label);
    auto placed = coinsRect->ComputePlacement();
    // Both points are in window coordinates, while a coin's anchored position counts within its
    // parent, so they are converted once here for all the coins.
    glm::vec2 a = placed.ToLocal(from), b = placed.ToLocal(WindowCentre(label.transform()));
    auto& children = coins.transform();
    for (int i = 0; i < children.ChildCount(); ++i) {
        auto* coin = children.Child(i).gameObject().GetComponent<engine::RectTransform>();
        if (coin == nullptr) {
            continue;
        }
        engine::Ref<engine::RectTransform> coinRef(coin);
        coin->anchoredPosition = a;
        auto flight = engine::Tween::To(&coin->anchoredPosition, b, 0.5f).WithTarget(*coin);
        Ui(flight).WithDelay(0.1f * float(i));
        // A coin is switched on by its own flight's start and off by its arrival, so the children
        // can be used again for the next flight.
        flight.OnStart([coinRef] {
            if (coinRef) {
                coinRef->gameObject().SetActive(true);
            }
        });
        flight.OnComplete([coinRef, gold] {
            if (coinRef) {
                coinRef->gameObject().SetActive(false);
            }
            if (gold) {
                // Each arrival sets the scale to 1.3 rather than adding to it, so coins landing
                // close together do not swell the label further.
                gold->transform().SetLocalScale(glm::vec3(1.3f));
                Ui(engine::TransformTweens::Scale(gold->transform(), 1.0f, 0.1f)
                       .WithEase(engine::Ease::InBack));
            }
        });
    }
}

void UIPostEffectController::AnimMoney(engine::GameObject& goldBox, engine::GameObject& goldAnimToUserMoney,
                                       engine::UiText& userMoney, std::int64_t curUserMoney) {
    // Must be read before ShowGoldBox, which makes the box active. Only a box opened here is
    // closed again here; one already on screen stays.
    bool wasHidden = !goldBox.ActiveInHierarchy();
    if (wasHidden) {
        ShowGoldBox(goldBox);
    }
    FlyCoins(goldAnimToUserMoney, WindowCentre(goldAnimToUserMoney.transform()), userMoney);
    engine::Ref<engine::UiText> label(userMoney);
    // The count runs from the caller's earlier amount to the gold owned at this moment, and a
    // later change of the balance does not move its end.
    std::int64_t end = UserData::Gold().Value();
    auto count = engine::Tween::FromTo(
        [label, curUserMoney, end](float k) {
            if (label) {
                label->SetText(Tolvane::ProjectUtils::MoneyToString(CountAt(curUserMoney, end, k)));
            }
        },
        0.0f, 1.0f, 1.0f);
    Ui(count.WithTarget(userMoney).WithDelay(0.3f));
    if (wasHidden) {
        // The box starts to shrink 2 s from now, after the count has ended at 0.3 + 1 = 1.3 s.
        HideGoldBox(goldBox);
    }
    LoopCue(&UISoundManager::coinCount, 0.3f, 1.0f);
}

void UIPostEffectController::ShowGoldBox(engine::GameObject& goldBox) {
    goldBox.SetActive(true);
    goldBox.transform().SetLocalScale(glm::vec3(0));
    Ui(engine::TransformTweens::Scale(goldBox.transform(), 1.0f, 0.2f));
}

void UIPostEffectController::HideGoldBox(engine::GameObject& goldBox) {
    engine::Ref<engine::GameObject> box(goldBox);
    Ui(engine::TransformTweens::Scale(goldBox.transform(), 0.0f, 0.3f))
        .WithEase(engine::Ease::InBack)
        .WithDelay(2.0f)
        .OnComplete([box] {
            // The box is switched off only after the shrink, at about 2.3 s, so that the shrink
            // can be seen.
            if (box) {
                box->SetActive(false);
            }
        });
}

// Swings the scale back and forth without end, until the tween is cancelled. The delay must cover
// the caller's own growth from 0, or two tweens would write the same scale; AnimTapMotion, for
// one, grows until 0.1 + 0.2 = 0.3 s and pulses from 0.3 s.
void UIPostEffectController::Pulse(engine::Transform& target, float scale, float half, engine::Ease ease,
                                   float delay) {
    engine::Ref<engine::Transform> ref(target);
    auto pulse = engine::TransformTweens::Scale(target, scale, half)
                     .WithEase(ease)
                     .WithLoops(-1, engine::LoopMode::Yoyo);
    // The swing is set to start from full size, since the callers have put the scale at 0 by the
    // time this tween is made.
    Ui(pulse).WithDelay(delay).OnStart([ref] {
        if (ref) {
            ref->SetLocalScale(glm::vec3(1));
        }
    });
}

void UIPostEffectController::AnimTutorial(engine::RectTransform& background, engine::Transform& guide,
                                          float bgXPos, float scale) {
    guide.SetLocalScale(glm::vec3(0));
    Ui(engine::Tween::To(&background.anchoredPosition.x, bgXPos, 0.3f).WithTarget(background))
        .WithEase(engine::Ease::OutQuart);
    Ui(engine::TransformTweens::Scale(guide, 1.0f, 0.2f)).WithDelay(0.1f);
    Pulse(guide, scale, 0.2f, engine::Ease::OutSine, 0.4f);
}

void UIPostEffectController::AnimDragMotion(engine::RectTransform& obj, float distance) {
    obj.transform().SetLocalScale(glm::vec3(0));
    Ui(engine::TransformTweens::Scale(obj.transform(), 1.0f, 0.3f)).WithDelay(0.1f);
    // `distance` is the x to reach, not an offset: an object at x 20 with distance 120 swings
    // between 20 and 120. The swing waits 0.5 s, by when the growth has ended at 0.4 s.
    auto swing = engine::Tween::To(&obj.anchoredPosition.x, distance, 0.8f).WithTarget(obj);
    Ui(swing).WithEase(engine::Ease::InOutQuart).WithLoops(-1, engine::LoopMode::Yoyo).WithDelay(0.5f);
}

void UIPostEffectController::AnimTapMotion(engine::Transform& obj, engine::Transform*, float scaleIcon) {
    obj.SetLocalScale(glm::vec3(0));
    Ui(engine::TransformTweens::Scale(obj, 1.0f, 0.2f)).WithDelay(0.1f);
    Pulse(obj, scaleIcon, 0.3f, engine::Ease::OutQuart, 0.3f);
}

void UIPostEffectController::AnimHighlightBox(engine::Transform& highlight, float scale) {
    highlight.SetLocalScale(glm::vec3(0));
    Ui(engine::TransformTweens::Scale(highlight, 1.0f, 0.2f));
    Pulse(highlight, scale, 0.4f, engine::Ease::InOutQuad, 0.4f);
}

void UIPostEffectController::EnableEffect(engine::RectTransform& animObj) {
    StartFade(true);
    auto& transform = animObj.transform();
    // Ends scale tweens still bound to the transform, such as an endless Pulse, which would
    // otherwise fight the opening.
    engine::Tweens::CancelTarget(transform);
    transform.SetLocalScale(glm::vec3(0));
    Ui(engine::TransformTweens::Scale(transform, 1.0f, uiAnimDuration).WithEase(engine::Ease::InOutBack));
}

void UIPostEffectController::EnableEffectVertical(engine::RectTransform& animObj,
                                                  std::function<void()> onNext) {
    StartFade(true);
    // The slide is bound to the rectangle and not to its transform, so the cancel names the
    // rectangle too.
    engine::Tweens::CancelTarget(animObj);
    animObj.transform().SetLocalScale(glm::vec3(1));
    // Lifted by 1000 from where it stands, but the tween ends at y 0 and not at the old y, so this
    // suits panels whose resting place is 0.
    animObj.anchoredPosition.y += 1000;
    auto tween = engine::Tween::To(&animObj.anchoredPosition.y, 0.0f, 0.5f);
    Ui(tween.WithTarget(animObj).WithEase(engine::Ease::InOutBack));
    if (onNext) {
        tween.OnComplete(std::move(onNext));
    }
}

// The object disappears at once; only the backdrop fades out.
void UIPostEffectController::DisableEffect(engine::RectTransform*, engine::GameObject& inactiveObj) {
    StartFade(false);
    inactiveObj.SetActive(false);
}

void UIPostEffectController::PopOut(engine::GameObject& object) {
    object.SetActive(true);
    auto& transform = object.transform();
    // Read before the scale is zeroed, so an object laid out at 0.8 grows back to 0.8. It must be
    // at its full size when this is called, because whatever scale it has becomes the goal.
    glm::vec3 scale = transform.LocalScale();
    transform.SetLocalScale(glm::vec3(0));
    Ui(engine::TransformTweens::Scale(transform, scale, 0.2f));
}

void UIPostEffectController::AnimUIText(engine::UiText& text, std::int64_t oldValue, std::int64_t newValue,
                                        glm::vec4 defaultColor, float duration, float delayTime) {
    engine::Ref<engine::UiText> label(text);
    engine::Ref<UIPostEffectController> self(this);
    auto count = engine::Tween::FromTo(
        [label, self, oldValue, newValue](float k) {
            if (!label || !self) {
                return;
            }
            label->SetText(std::to_string(CountAt(oldValue, newValue, k)));
            auto& transform = label->transform();
            // Without this, every step of the count would leave one more shrinking tween on the
            // transform. The count itself is bound to the text, so this cancel does not end it.
            engine::Tweens::CancelTarget(transform);
            // The kick adds to the current scale, so steps that follow faster than the 0.1 s
            // shrink build on one another.
            transform.SetLocalScale(transform.LocalScale() + glm::vec3(self->animScale));
            Ui(engine::TransformTweens::Scale(transform, 1.0f, 0.1f).WithEase(self->countEaseType));
        },
        0.0f, 1.0f, duration);
    Ui(count.WithTarget(text).WithDelay(delayTime));
    // The start colour is copied now, so a later change of animColor does not affect a count under
    // way.
    glm::vec4 from = animColor;
    auto colour = engine::Tween::FromTo(
        [label, from, defaultColor](float k) {
            if (label) {
                label->color = from + (defaultColor - from) * k;
            }
        },
        0.0f, 1.0f, duration);
    Ui(colour.WithTarget(text).WithDelay(delayTime).WithEase(engine::Ease::InBack));
}

engine::Sequence UIPostEffectController::AnimDayInfo(engine::UiText& text, std::function<void()> callback) {
    auto& object = text.gameObject();
    object.SetActive(true);
    object.transform().SetLocalScale(glm::vec3(1));
    text.color.a = 1;
    // An earlier caption has tweens under two targets, the fade on the text and the growth on the
    // transform. Both are cancelled, or its end would hide the new caption.
    engine::Tweens::CancelTarget(text);
    engine::Tweens::CancelTarget(object.transform());
    engine::Ref<engine::UiText> label(text);
    auto grow =
        engine::TransformTweens::Scale(object.transform(), 2.3f, 0.5f).WithEase(engine::Ease::OutQuint);
    // Runs at the end of the growth, about 2.5 s of game time after the call. The caption is
    // hidden before the callback, which does not depend on the label still being there.
    grow.OnComplete([label, callback = std::move(callback)] {
        if (label) {
            label->gameObject().SetActive(false);
        }
        if (callback) {
            callback();
        }
    });
    auto fade = engine::Tween::To(&text.color.a, 0.0f, 0.5f).WithTarget(text);
    // Game time: the caption waits behind a pause with the battle.
    auto sequence = engine::Sequence::Create();
    // The caption stands still for 2 s, then grows and fades together over 0.5 s; Join is what
    // makes the two run side by side.
    sequence.AppendInterval(2.0f).Append(grow).Join(fade);
    sequence.WithTarget(text).InGroup(engine::TweenGroup::Interface);
    return sequence;
}

void UIPostEffectController::PlayLevelCompleted(engine::UiText& txtReward, engine::UiText& txtGold,
                                                BattleResultMenu& gameOverMenu, std::function<void()> onNext,
                                                engine::Transform* holder) {
    // With a holder, the holder is scaled in place of the reward text alone.
    engine::Transform& pop = holder != nullptr ? *holder : txtReward.transform();
    txtReward.transform().SetLocalScale(glm::vec3(1));
    engine::Tweens::CancelTarget(pop);
    Ui(engine::TransformTweens::Scale(pop, 3.0f, 0.1f).WithEase(engine::Ease::OutBack));
    engine::Ref<UIPostEffectController> self(this);
    engine::Ref<BattleResultMenu> menu(gameOverMenu);
    engine::Ref<engine::UiText> gold(txtGold);
    // The point is taken now and copied into the callback, which then has no need of the reward
    // text.
    glm::vec2 start = WindowCentre(txtReward.transform());
    // The growth ends at 0.1 s and this shrink runs from 0.3 s to 0.6 s, so the two never scale
    // the target at once. The coins follow at its end.
    auto settle =
        engine::TransformTweens::Scale(pop, 1.0f, 0.3f).WithEase(engine::Ease::InBack).WithDelay(0.3f);
    Ui(settle).OnComplete([self, menu, gold, start, onNext = std::move(onNext)] {
        if (self && menu && gold) {
            self->CoinStep(*menu, start, *gold, onNext);
        } else if (onNext) {
            onNext();
        }
    });
    LoopCue(&UISoundManager::upgrade, 0.3f, 1.0f);
    if (auto* sounds = UISoundManager::Instance()) {
        sounds->PlaySound(sounds->playGame, 1.5f, 1);
    }
}

void UIPostEffectController::CoinStep(BattleResultMenu& menu, glm::vec2 from, engine::UiText& txtGold,
                                      std::function<void()> onNext) {
    std::int64_t start = menu.curUserMonney;
    std::int64_t end = UserData::Gold().Value();
    // With no gain over the amount the menu last showed there is nothing to count, so the next
    // step follows at once, without coins or sound.
    if (start >= end) {
        if (onNext) {
            onNext();
        }
        return;
    }
    engine::Ref<engine::UiText> gold(txtGold);
    // The flying coins are optional; the count and the next step go on without them.
    if (menu.goldAnimToUserMonney) {
        FlyCoins(*menu.goldAnimToUserMonney, from, txtGold);
    }
    auto count = engine::Tween::FromTo(
        [gold, start, end](float k) {
            if (gold) {
                gold->SetText(Tolvane::ProjectUtils::MoneyToString(CountAt(start, end, k)));
            }
        },
        0.0f, 1.0f, 1.0f);
    // The next step waits for the count, about 0.3 + 1 = 1.3 s from here, the same span that the
    // coin sound covers.
    Ui(count.WithTarget(txtGold).WithDelay(0.3f)).OnComplete([gold, end, onNext = std::move(onNext)] {
        // The balance ends on the amount owned, whatever the last step of the count showed.
        if (gold) {
            gold->SetText(Tolvane::ProjectUtils::MoneyToString(end));
        }
        if (onNext) {
            onNext();
        }
    });
    LoopCue(&UISoundManager::coinCount, 0.3f, 1.0f);
}

} // namespace Grimhollow
