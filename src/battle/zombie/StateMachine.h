#pragma once

#include "engine/scene/Component.h"

namespace Grimhollow {

/// A utility-scored state machine: each step every candidate state is offered with a score, and the
/// best one wins. `T` names the actor; the machine itself does nothing with it.
template <class T>
class StateMachine : public engine::Component {
public:
    int CurrentState = 0;
    int BestState = 0;
    float BestScore = 0;

    /// Offers a state during the consideration; a later equal score does not take the place.
    void Submit(int state, float score) {
        if (score > BestScore) {
            BestState = state;
            BestScore = score;
        }
    }

protected:
    virtual void ConsiderationPhase() = 0;
    virtual void TransitionPhase(int prev, int current) = 0;
    virtual void UpdatePhase() = 0;

    /// One step. BestState survives between steps, so a step where nothing scores keeps the state.
    void StepMachine() {
        ConsiderationPhase();
        if (CurrentState != BestState) {
            TransitionPhase(CurrentState, BestState);
            CurrentState = BestState;
        }
        BestScore = 0;
        UpdatePhase();
    }
};

} // namespace Grimhollow
