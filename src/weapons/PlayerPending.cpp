// Stands in for the player and the weapon rack until the weapons land: nothing to show or raise.
#include "weapons/Player.h"

void WeaponSelector::ActivateCurrentWeapon() {}
void Player::Hide() {}
void Player::Show() {}
void Player::SetActive(bool) {}
void Player::CheckWeaponForBattle() {}
