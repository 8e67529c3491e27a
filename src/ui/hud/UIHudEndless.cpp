/*
 * Runs the overlay of a timed goldrush battle from the events of BattleFlow. A wave goes through
 * caption, panel drop and light signal, each started by the end of the one before; the first start
 * also loads the clock, which sets off after the signal and runs on through later waves. The
 * counts live in two reactive values, _timeCount and _trafficTime, whose subscriptions draw the
 * text and the lights, so the countdown routines mostly just change numbers. Ending or leaving the
 * battle has to stop both routines and the panel's tween, since these go on by themselves.
 */
#include "ui/hud/UIHudEndless.h"

#include "battle/flow/BattleFlow.h"
#include "battle/spawn/SpawnZombies.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"
#include "framework/common/GameDefine.h"
#include "ui/effects/UIPostEffectController.h"
#include "ui/widgets/WaveTitle.h"
#include "weapons/player/Player.h"

#include <cstdio>

namespace Grimhollow {
namespace {

// Any mode other than Normal counts as a goldrush. Without a player the answer is false, and the
// battle start takes the ordinary path with the overlay hidden.
bool IsGoldrush() {
    auto* player = Player::Instance();
    return player != nullptr && player->gameMode != Tolvane::GameDefine::EGameMode::Normal;
}

void SetGoldrushWave(int wave) {
    if (auto* loader = WaveConfigLoader::Instance()) {
        loader->CurrentGoldrushsWave(wave);
    }
}

} // namespace

std::string UIHudEndless::FormatTime(int seconds) {
    if (seconds < 0) {
        return {};
    }
    char text[16];
    // 75 seconds give "01:15". The remainder by 100 holds the minutes to two digits, so 6000
    // seconds wrap round to "00:00" and the text fits the buffer at any count.
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 100, seconds % 60);
    return text;
}

void UIHudEndless::OnCreated() {
    ParkPanel();
    _trafficTime.SetValue(TRAFFIC_LIGHT_TIME);
    _timeCount
        .Subscribe([this](int seconds) {
            if (_txtTime && seconds >= 0) {
                _txtTime->SetText(FormatTime(seconds));
            }
        })
        .AddTo(*this);
    _trafficTime.Subscribe([this](int count) { PaintLights(count); }).AddTo(*this);
}

void UIHudEndless::OnStart() {
    engine::Log::Info("<color=yellow>UIHudEndless.Start()</color>");
    if (auto* flow = BattleFlow::Instance()) {
        flow->OnBattleStart.Subscribe([this](engine::Unit) { Handle_OnBattleStart(); }).AddTo(*this);
        flow->OnNextEndlessWave.Subscribe([this](engine::Unit) { StartEndlessBattle(false); }).AddTo(*this);
        flow->OnBattleEnd.Subscribe([this](engine::Unit) { Handle_OnBattleEnd(); }).AddTo(*this);
        flow->OnBattleExit.Subscribe([this](engine::Unit) { Handle_OnBattleExit(); }).AddTo(*this);
    }
    if (auto* loader = WaveConfigLoader::Instance()) {
        // The loader has one callback slot, not a list of subscribers, so the function already
        // there is kept and called first; replacing it outright would silence whoever set it. The
        // callback stays with the loader, hence the test of self before use.
        auto previous = loader->OnGoldrushWaveChanged;
        loader->OnGoldrushWaveChanged = [self = engine::Ref<UIHudEndless>(this), previous] {
            if (previous) {
                previous();
            }
            if (self) {
                self->ShowCaption();
            }
        };
    }
}

void UIHudEndless::OnDestroyed() {
    StopCountdowns();
}

void UIHudEndless::Handle_OnBattleStart() {
    if (IsGoldrush()) {
        StartEndlessBattle(true);
        return;
    }
    if (_canvas) {
        _canvas->SetEnabled(false);
    }
    ParkPanel();
    ShowHealth(true);
}

void UIHudEndless::Handle_OnBattleEnd() {
    SetGoldrushWave(0);
    if (_trafficLight) {
        // Stops the slide that MovePanel tied to this target.
        engine::Tweens::CancelTarget(*_trafficLight);
    }
    if (_canvas) {
        _canvas->SetEnabled(false);
    }
    StopCountdowns();
    ShowHealth(true);
}

void UIHudEndless::Handle_OnBattleExit() {
    // Read by the callback that runs after the caption: an exit while the caption still plays
    // keeps the panel from dropping and the signal from starting.
    isRequestToStopGame = true;
    ResetGoldrush();
}

void UIHudEndless::ResetGoldrush() {
    SetGoldrushWave(0);
    if (_canvas) {
        _canvas->SetEnabled(false);
    }
    // The tween writes the panel's height by pointer, so it is cancelled before ParkPanel; left
    // running, it would pull the parked panel away again.
    _trafficLightTween.Cancel();
    if (auto* spawner = SpawnZombies::Instance()) {
        spawner->Pause();
    }
    ParkPanel();
    // A count of 3 is painted as all lights off, ready for the next start.
    _trafficTime.SetValue(TRAFFIC_LIGHT_TIME);
    StopCountdowns();
}

void UIHudEndless::ShowHealth(bool shown) {
    for (auto& widget : _healthHUDs) {
        if (widget) {
            widget->gameObject().SetActive(shown);
        }
    }
}

void UIHudEndless::ShowCaption() {
    auto* loader = WaveConfigLoader::Instance();
    if (_txtWave && loader != nullptr) {
        _txtWave->SetText(WaveTitle::Text("common.Wave", "Wave") + " " +
                          loader->currentEndlessWaveConfig.WaveName);
    }
}

// Puts the panel at its upper anchor at once, in both axes, whereas MovePanel slides the height
// alone.
void UIHudEndless::ParkPanel() {
    if (_trafficLight && _anchorTrafficLightUp) {
        _trafficLight->anchoredPosition = _anchorTrafficLightUp->anchoredPosition;
    }
}

void UIHudEndless::MovePanel(const engine::RectTransform* anchor, std::function<void()> arrived) {
    // Without a panel or an anchor there is nothing to wait for, so arrived runs at once;
    // otherwise the spawner and the signal that depend on it would never start.
    if (!_trafficLight || anchor == nullptr) {
        if (arrived) {
            arrived();
        }
        return;
    }
    _trafficLightTween =
        engine::Tween::To(&_trafficLight->anchoredPosition.y, anchor->anchoredPosition.y, 0.5f)
            .WithTarget(*_trafficLight);
    if (arrived) {
        _trafficLightTween.OnComplete(std::move(arrived));
    }
}

void UIHudEndless::PaintLights(int count) {
    auto paint = [](engine::Ref<engine::UiImage>& light, glm::vec4 colour) {
        if (light) {
            light->color = colour;
        }
    };
    paint(_redLight, count == 2 ? _red : _normal);
    paint(_yellowLight, count == 1 ? _yellow : _normal);
    // The count maps to 3 none, 2 red, 1 yellow, and anything else, 0 in practice, green.
    paint(_greenLight, count != 3 && count != 2 && count != 1 ? _green : _normal);
}

void UIHudEndless::StopCountdowns() {
    Stop(clock_);
    Stop(signal_);
    // Emptied as well as stopped, because IsClockRunning answers from the handle alone.
    clock_ = {};
    signal_ = {};
}

void UIHudEndless::StartEndlessBattle(bool allowTimeCount) {
    ShowHealth(false);
    if (_canvas) {
        _canvas->SetEnabled(true);
    }
    // A later wave passes false and leaves the count as it stands: the clock measures the whole
    // battle, not one wave.
    if (allowTimeCount) {
        auto* loader = WaveConfigLoader::Instance();
        _timeCount.SetValue(loader != nullptr ? loader->currentEndlessWaveConfig.WaveTimeInSeconds : 0);
    }
    _trafficTime.SetValue(TRAFFIC_LIGHT_TIME);
    ParkPanel();
    ShowCaption();
    // Cleared before the caption begins, so a request left from an earlier exit does not stop this
    // start, while one made during the caption still does.
    isRequestToStopGame = false;
    if (!_txtWave) {
        return;
    }
    _txtWave->gameObject().SetActive(true);
    // Runs when the caption's animation is over, which may be some time later, so it holds a ref
    // and tests it instead of relying on this.
    auto begin = [self = engine::Ref<UIHudEndless>(this), allowTimeCount] {
        if (!self) {
            return;
        }
        if (self->isRequestToStopGame) {
            self->isRequestToStopGame = false;
            return;
        }
        self->MovePanel(self->_anchorTrafficLightDown.Get(), [self, allowTimeCount] {
            if (!self) {
                return;
            }
            if (auto* spawner = SpawnZombies::Instance()) {
                spawner->Resume(); // zombies come during the signal already
            }
            // Two signals at once would both take from _trafficTime and run the lights at double
            // speed.
            self->Stop(self->signal_);
            self->signal_ = self->Run(self->TrafficCountdown(allowTimeCount));
        });
    };
    if (auto* effects = UIPostEffectController::Instance()) {
        caption_ = effects->AnimDayInfo(*_txtWave, begin);
    } else {
        // With no effects controller the caption simply stands there and the panel drops at once.
        begin();
    }
}

engine::Routine UIHudEndless::TrafficCountdown(bool allowTimeCount) {
    // Lights red even if the game is frozen at this moment. Otherwise the first step of the loop,
    // from 3 to 2, paints red by itself.
    if (_redLight) {
        _redLight->color = _red;
    }
    while (_trafficTime.Value() > 0) {
        if (engine::Time::Scale() != 0) {
            _trafficTime.SetValue(_trafficTime.Value() - 1);
        }
        co_await engine::RealSeconds{1};
    }
    // Painted directly, so _trafficTime stays at 0 until the next start sets it back to 3.
    PaintLights(TRAFFIC_LIGHT_TIME); // all off
    MovePanel(_anchorTrafficLightUp.Get(), {});
    if (allowTimeCount) {
        Stop(clock_);
        clock_ = Run(ClockCountdown());
    }
}

engine::Routine UIHudEndless::ClockCountdown() {
    // The step comes before the wait: a count of 2 turns to 1 at once and to 0 a second later, and
    // the battle ends one second after that, two seconds in all.
    while (_timeCount.Value() > 0) {
        if (engine::Time::Scale() != 0) {
            _timeCount.SetValue(_timeCount.Value() - 1);
        }
        co_await engine::RealSeconds{1};
    }
    // Emptied before EndBattle, so that a StopCountdowns reached from that call finds no clock and
    // does not stop this routine while it is still running.
    clock_ = {};
    if (auto* flow = BattleFlow::Instance()) {
        flow->EndBattle(true);
    }
}

} // namespace Grimhollow
