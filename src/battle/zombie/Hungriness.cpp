#include "battle/zombie/Hungriness.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "weapons/player/Health.h"

namespace Grimhollow {

void Hungriness::OnCreated() {
    if (!Hp) {
        Hp = gameObject().GetComponent<Health>();
    }
}

void Hungriness::OnUpdate() {
    float dt = engine::Time::Delta();
    Value += speed * dt;
    if (Value < 1 || !Hp) {
        return;
    }
    milidamage += int(dt * damagePercent * float(Hp->MaxHealthPoint()) * 1000);
    if (milidamage >= 1000) {
        // Straight to the value: no hit reaction and no death here; the state machine sees the value.
        Hp->healthPointValue -= milidamage / 1000;
        milidamage %= 1000;
        Hp->OnValueChanged.OnNext({});
    }
}

} // namespace Grimhollow
