#pragma once

#include "battle/wave/IResetable.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/RectTransform.h"
#include "framework/common/GameDefine.h"

#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class UiText;
}

namespace Grimhollow {

class TextFeedback;

/// The HUD's kill-streak view: the running count with "kill" or "kills" beside it, the grade's title
/// when a streak closes, and the headshot and multi-kill popups rising from where they happened.
class UIKillStreak : public engine::Component, public IResetable {
public:
    engine::Ref<engine::UiText> _txtKillStreak, _txtFeedback;
    /// Popups taken in turn, the oldest reused when all are out.
    std::vector<engine::Ref<TextFeedback>> _poolHeadshot, _poolMultikill;
    engine::Ref<engine::RectTransform> _destination;

    void Reset(ResetMode mode) override;
    bool IsShowingKillStreakResult() const { return _isShowingKillStreakResult; }
    /// Whether the view hears the next battle's start (it must, after every time the HUD was hidden).
    bool HearsBattleStart() const { return battleStartBound_; }

protected:
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    engine::Routine BindToManager();
    void Init();
    void HideBoth();
    void ShowResult(Tolvane::GameDefine::EKillFeedback grade);
    void Popup(std::vector<engine::Ref<TextFeedback>>& pool, std::size_t& next, glm::vec3 world,
               const char* key, const char* fallback);

    engine::CompositeDisposable enabled_;
    engine::CompositeDisposable battleStart_;
    engine::Disposable reset_;
    bool battleStartBound_ = false;
    bool _isShowingKillStreakResult = false;
    int shownTotal_ = -1;
    std::size_t nextHeadshot_ = 0, nextMultikill_ = 0;
};

/// A pooled popup text: shown, it jumps up, rises and settles while it fades, then goes back.
class TextFeedback : public engine::Component, public IResetable {
public:
    engine::Ref<engine::UiText> _txtFeedback;
    engine::Ref<engine::RectTransform> Destination;

    void ShowText(const std::string& text, float aliveTime);
    /// Taken from its pool at a canvas position.
    void Spawn(glm::vec2 anchored);
    void Despawn();
    void Reset(ResetMode) override { Despawn(); }

protected:
    void OnStart() override;

private:
    engine::Routine Play(float aliveTime);
    glm::vec2 originPos_{0};
    engine::RoutineHandle playing_;
};

} // namespace Grimhollow
