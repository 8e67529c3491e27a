#pragma once

#include <vector>

namespace Grimhollow::Config {

/// A pack the store gives for a rewarded video, a limited number of times a day.
struct DiamondFreePack {
    int LimitPerDay = 0; ///< packs a day
    int ChargeTime = 0;  ///< minutes before the next pack may be taken
    int Value = 0;       ///< diamonds a pack
};
struct GoldFreePack {
    int LimitPerDay = 0;
    int ChargeTime = 0;
    int Value = 0; ///< gold a pack
};
/// Carried for the store's price lists; no code reads them.
struct DiamondPurchasedPack {
    float Price = 0;
    int Value = 0;
};
struct GoldPurchasedPack {
    float Price = 0;
    int Value = 0;
};

/// The store's free-by-ad packs.
struct StoreConfigData {
    Config::DiamondFreePack DiamondFreePack;
    std::vector<Config::DiamondPurchasedPack> DiamondPurchasedPacks;
    Config::GoldFreePack GoldFreePack;
    std::vector<Config::GoldPurchasedPack> GoldPurchasedPacks;
};

} // namespace Grimhollow::Config
