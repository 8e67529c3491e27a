#pragma once

#include "framework/context/TypeInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

/// The offer packs already taken (profile key "OfferPackage"); not the store's offer widget
/// Grimhollow::OfferPackage.
struct OfferPackage {
    std::vector<std::string> OfferPackages;

    bool HasOffer(const std::string& id) const;
    /// Adds the id once and publishes the profile value; nothing when it is already taken.
    void BuyOffer(const std::string& id);
};

void to_json(nlohmann::ordered_json& json, const OfferPackage& offers);
void from_json(const nlohmann::json& json, OfferPackage& offers);

TOLVANE_DECLARE_TYPE(OfferPackage)
