#pragma once

namespace Grimhollow::Config {

/// The energy rules: what a battle costs and how energy comes back.
struct EnergyConfigData {
    struct EnergyPurchasedPack {
        int Price = 0; ///< diamonds
        int Value = 0; ///< energy granted
    };
    struct EnergyFreePack {
        int NumGetFree = 0; ///< refills a day by rewarded video
        int Value = 0;      ///< energy a refill
    };

    int MaxEnergy = 40;  ///< regeneration stops here; refills may go above it
    int ChargeTime = 10; ///< minutes a regenerated point; at least 1
    int CostPerGame = 1; ///< energy a normal battle costs
    EnergyPurchasedPack PurchasedPack;
    EnergyFreePack FreePack;
};

} // namespace Grimhollow::Config
