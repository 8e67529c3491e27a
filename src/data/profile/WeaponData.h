#pragma once

/// One entry of the saved weapon list: a weapon's id, its level (0 locked, 1 owned, more upgraded) and
/// whether it has been lent for one battle after a video.
struct WeaponData {
    int id = 0;
    int level = 0;
    bool hasTriedAdsBefore = false;

    bool operator==(const WeaponData&) const = default;
};
