// TEMPORARY: the zombie developer replaces this file with the zombies' health.
#include "battle/zombie/ZombieHealth.h"

#include "battle/zombie/ZombieBodyPart.h"
#include "ui/KillFeedbackManager.h"

// Weighs a hit by its part: 30 damage becomes 60 on the head and stays 30 elsewhere or without a
// part. With isNoDie it is 0, though a head hit still shows its feedback.
void ZombieHealth::TakeDamageByBodyPart(const Grimhollow::ShootingMechanism::Impact& impact, int damage,
                                        bool isNoDie, engine::Transform* att, int gunID) {
    bool head = impact.part && impact.part->BodyPart() == Tolvane::GameDefine::EBodyPart::Head;
    if (head) {
        if (auto* feedback = KillFeedbackManager::Instance()) {
            feedback->ShowFeedbackHeadshot(impact.part->transform().Position());
        }
    }
    int dealt = isNoDie ? 0 : (head ? damage * 2 : damage);
    // Called even for 0, so the hit and its gunID still get through.
    TakeDamage(dealt, att, gunID);
}
