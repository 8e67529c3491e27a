#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Routine.h"
#include "ui/manager/UiScreen.h"

namespace engine {
class UiText;
}
namespace Ultility::Localization {
class LocalizationText;
}

namespace Grimhollow {

/// The offer made when the player falls and may still be revived today: a real-time countdown, the
/// revives left, and a rewarded video that brings the player back at once. Letting the count run out,
/// declining and a failed video all end the battle as a loss.
class GameResurrectMenu : public UiScreen {
public:
    static GameResurrectMenu* Instance() { return instance_.Get(); }

    /// The revives-left text; its value 0 is the number left today.
    engine::Ref<Ultility::Localization::LocalizationText> _localizedResurrect;
    engine::Ref<engine::UiText> _txtCount;
    /// Whole seconds left; each change rewrites the count.
    engine::ReactiveProperty<int> _timeCount{0};

    /// Asks for the revive video. While that request is open the countdown holds and further presses
    /// of either button are ignored, so a slow video neither lets the loss show nor revives twice.
    void OnYes();
    /// Lets the offer go: the result screen opens as a loss.
    void OnNo();
    bool IsRequestOpen() const { return requestOpen_; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    engine::Routine Countdown();
    void Revive();
    void WriteRevivesLeft();

    engine::CompositeDisposable disposable_;
    engine::RoutineHandle countdown_;
    bool requestOpen_ = false;
    static inline engine::Ref<GameResurrectMenu> instance_;
};

} // namespace Grimhollow
