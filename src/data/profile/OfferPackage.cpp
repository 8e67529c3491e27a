/*
 * Keeps the list of taken offer ids free of duplicates and publishes the profile value when one is
 * added.
 */
#include "data/profile/OfferPackage.h"

#include "data/UserData.h"
#include "data/profile/RecordJson.h"
#include "framework/context/TypeInfoDefine.h"

#include <algorithm>

TOLVANE_DEFINE_RECORD_TYPE(OfferPackage, "OfferPackage")

bool OfferPackage::HasOffer(const std::string& id) const {
    return std::find(OfferPackages.begin(), OfferPackages.end(), id) != OfferPackages.end();
}

void OfferPackage::BuyOffer(const std::string& id) {
    if (HasOffer(id)) {
        return;
    }
    OfferPackages.push_back(id);
    // Raises the profile's own value, so BuyOffer has to be called on the record held there for
    // the new id to be what is published.
    Grimhollow::UserData::OfferPackage().Raise();
}

void to_json(nlohmann::ordered_json& json, const OfferPackage& offers) {
    json = {{"OfferPackages", offers.OfferPackages}};
}

void from_json(const nlohmann::json& json, OfferPackage& offers) {
    Grimhollow::detail::ReadMember(json, "OfferPackages", offers.OfferPackages);
}
