#pragma once

namespace Grimhollow {

/// The one-battle trial of a gun lent by a rewarded video. Only one trial is ever in force: a new one
/// ends the one left pending (a trial whose battle never started, for want of energy), so the saved
/// loadout always has a way back.
namespace TrialGun {

/// Ends a pending trial, then lends `gunId`: it becomes the trial gun before its unlock, so the unlock
/// opens no new-weapon popup for it.
void Start(int gunId);
/// The player has made the trial gun theirs (paid for it, or a pack granted it): the trial ends and
/// the gun and the loadout stay as they are.
void KeepIfTrial(int gunId);
bool IsTrial(int gunId);

} // namespace TrialGun

} // namespace Grimhollow
