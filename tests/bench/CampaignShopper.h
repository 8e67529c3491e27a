#pragma once

namespace bench {

/// Spends the gold a player has earned between two days, as a thrifty player would: a weapon that can
/// be unlocked with gold is bought and equipped in its slot first, then the equipped weapons are
/// upgraded, the cheapest level first, while the gold lasts. Diamonds and store packs are never used.
class CampaignShopper {
public:
    /// Returns how many purchases were made.
    static int Spend();
};

} // namespace bench
