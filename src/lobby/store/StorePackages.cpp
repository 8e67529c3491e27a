/*
 * Turns a pack's row id into shown labels and granted contents. Init looks the row up in the table
 * of the pack's type and copies it into a list of typed entries; the labels, GetValue and
 * CollectPackage all work from that list. Init runs once, from the start, from a builder or from
 * CollectPackage, whichever comes first. Price and badge are written again when the language
 * changes, since their texts may come from the language tables.
 */
#include "lobby/store/StorePackages.h"

#include "data/UserData.h"
#include "data/profile/OfferPackage.h"
#include "data/profile/WeaponList.h"
#include "data/tables/ConfigDiamondPack.h"
#include "data/tables/ConfigGoldPack.h"
#include "data/tables/ConfigHealKitPack.h"
#include "data/tables/ConfigOfferPack.h"
#include "data/texts/Localization.h"
#include "engine/scene/GameObject.h"
#include "framework/common/ProjectUtils.h"
#include "lobby/LobbyText.h"
#include "lobby/shop/TrialGun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

#include <fmt/format.h>

namespace Grimhollow {

namespace {

using Type = BattlePassRewardType;

// Searches from the front, so the first of two rows with the same ID wins. The result points into
// the table's own array; Init copies what it needs at once and keeps no pointer. Null means no
// table or no such row.
template <class Table>
const typename Table::RowType* RowOf(const std::string& id) {
    auto table = Table::Instance();
    if (!table) {
        return nullptr;
    }
    for (const auto& row : table->dataArray) {
        if (row.ID == id) {
            return &row;
        }
    }
    return nullptr;
}

// A type that is not in the list counts as 0, so the labels and getters need no test of their own.
int FirstOf(const std::vector<PackageValue>& values, Type type) {
    for (const auto& entry : values) {
        if (entry.type == type) {
            return entry.value;
        }
    }
    return 0;
}

// Makes the player own a gun without lowering its level. The level comes from the live weapon
// selector when there is a player, otherwise from the saved list.
void GrantGun(int gunId) {
    auto* player = Player::Instance();
    int level = player != nullptr && player->weaponSelector
                    ? player->weaponSelector->GetLevelGunFromId(gunId)
                    : UserData::WeaponList().Value()->GetWeapon(gunId).level;
    // A pack hands over the trial gun for good: the trial ends with the gun kept.
    TrialGun::KeepIfTrial(gunId);
    // The level was read before the trial was settled. A gun at level 1 needs no write to the
    // list, so neither the save nor its listeners are touched.
    if (level == 1) {
        return;
    }
    if (auto list = UserData::WeaponList().Value()) {
        // Level 0 becomes 1, while a gun at level 3 is written back as 3, so buying it again takes
        // no upgrades away. Raise is needed because the list was changed in place.
        list->SetWeaponLevel(gunId, level == 0 ? 1 : level);
        UserData::WeaponList().Raise();
    }
}

} // namespace

void StorePackages::OnStart() {
    Init();
    // The signal outlives this component, hence the tested Ref in the handler and the disconnect
    // in OnDestroyed. Both texts are rebuilt from stored fields, without reading the row again.
    languageHook_ = Ultility::Localization::Localization::Instance().OnChangeLocalization.Connect(
        [self = engine::Ref<StorePackages>(this)] {
            if (self) {
                self->ShowBadge();
                self->ShowPrice();
            }
        });
}

void StorePackages::OnDestroyed() {
    if (languageHook_ != 0) {
        Ultility::Localization::Localization::Instance().OnChangeLocalization.Disconnect(languageHook_);
    }
}

void StorePackages::OnEnabled() {
    // The first enabling may come before Init, when the price has not yet been read from the row;
    // Init then writes the label itself.
    if (initialized_) {
        ShowPrice();
    }
}

// The label is written whatever the network: it is what the button says it gives. A price that is a text
// key ("common.free") reads in the chosen language.
void StorePackages::ShowPrice() {
    if (!textPrice) {
        return;
    }
    const auto& texts = Ultility::Localization::Localization::Instance().DictLocalizationData();
    // A price that is no key of the text table, such as a plain number, is shown as it stands.
    auto found = texts.find(priceDisplay);
    textPrice->SetText(found != texts.end() ? found->second : priceDisplay);
}

void StorePackages::Init() {
    if (initialized_) {
        return;
    }
    packageValuesList.clear();
    auto entry = [this](Type type, int value, const std::string& icon) {
        packageValuesList.push_back({type, value, icon});
    };
    // Generic because the four row types are unrelated classes that happen to share these three
    // fields.
    auto common = [this](const auto& row) {
        packageName = row.Name;
        price = row.Price;
        priceDisplay = row.PriceDisplay;
    };
    switch (packageType) {
    case PackageType::Offer:
        if (const auto* row = RowOf<Tolvane::ConfigOfferPack>(packageId)) {
            common(*row);
            // The order of entries matters: textValue below shows the first one, which for an
            // offer is its gold.
            entry(Type::Gold, row->GoldAmount, row->GoldIcon);
            entry(Type::Heal, row->HealKitAmount, row->HealKitIcon);
            entry(Type::Gun, row->GunID, row->GunIcon);
        }
        break;
    case PackageType::Gold:
        if (const auto* row = RowOf<Tolvane::ConfigGoldPack>(packageId)) {
            common(*row);
            entry(Type::Gold, row->GoldAmount, row->GoldIcon);
            isMostPopular = row->MostPopular;
            isBestValue = row->BestValue;
        }
        break;
    case PackageType::Diamond:
        if (const auto* row = RowOf<Tolvane::ConfigDiamondPack>(packageId)) {
            common(*row);
            entry(Type::Diamond, row->DiamondAmount, row->DiamondIcon);
            isMostPopular = row->MostPopular;
            isBestValue = row->BestValue;
        }
        break;
    case PackageType::Heal:
        if (const auto* row = RowOf<Tolvane::ConfigHealKitPack>(packageId)) {
            common(*row);
            entry(Type::Heal, row->HealKitAmount, row->HealKitIcon);
        }
        break;
    }
    using Tolvane::ProjectUtils;
    // Without a row the list is empty, and the label keeps whatever text it had.
    if (textValue && !packageValuesList.empty()) {
        textValue->SetText(ProjectUtils::MoneyToString(packageValuesList.front().value));
    }
    if (packageType == PackageType::Offer) {
        if (textGoldValue) {
            textGoldValue->SetText(ProjectUtils::MoneyToString(FirstOf(packageValuesList, Type::Gold)));
        }
        if (textHealValue) {
            textHealValue->SetText("x" + ProjectUtils::MoneyToString(FirstOf(packageValuesList, Type::Heal)));
        }
        if (textGunName) {
            textGunName->SetText(LobbyText(fmt::format("gun.{}", FirstOf(packageValuesList, Type::Gun))));
        }
    }
    ShowPrice();
    ShowBadge();
    // Set even when no row was found, so the lookup is not tried again.
    initialized_ = true;
}

void StorePackages::ShowBadge() {
    // Only gold and diamond rows carry the two flags, so the badge of other packs is left alone.
    if (!textMostPopular || (packageType != PackageType::Gold && packageType != PackageType::Diamond)) {
        return;
    }
    bool shown = isMostPopular || isBestValue;
    // The label's parent is switched, so whatever else sits under it appears and disappears with
    // the text.
    if (auto* parent = textMostPopular->transform().Parent()) {
        parent->gameObject().SetActive(shown);
    }
    if (shown) {
        // One label serves both flags; a pack with both reads as most popular.
        textMostPopular->SetText(LobbyText(isMostPopular ? "common.mostpopular" : "common.bestvalue"));
    }
}

// Reads the list and not the row, so it gives 0 until Init has run.
int StorePackages::GetValue() const {
    switch (packageType) {
    case PackageType::Gold:
        return FirstOf(packageValuesList, Type::Gold);
    case PackageType::Diamond:
        return FirstOf(packageValuesList, Type::Diamond);
    default:
        return 0;
    }
}

int StorePackages::GetDiamondValue() const {
    return FirstOf(packageValuesList, Type::Diamond);
}

void StorePackages::CollectPackage() {
    // Fills the list if the pack is taken before its start; without this the loop would find
    // nothing to grant. After the first time it returns at once.
    Init();
    for (const auto& entry : packageValuesList) {
        switch (entry.type) {
        case Type::Gold:
            // Adds to the balance: 300 gold and an entry of 500 give 800.
            UserData::Gold().SetValue(UserData::Gold().Value() + entry.value);
            break;
        case Type::Diamond:
            UserData::Diamond().SetValue(UserData::Diamond().Value() + entry.value);
            break;
        case Type::Gun:
            GrantGun(entry.value);
            break;
        case Type::Heal:
            UserData::FirstAid().SetValue(UserData::FirstAid().Value() + entry.value);
            break;
        }
    }
    if (auto offers = UserData::OfferPackage().Value()) {
        offers->BuyOffer(packageId);
    }
    // Comes last, so a listener that closes the popup finds the contents granted and the pack
    // recorded.
    if (raisesPurchaseSucceed) {
        OnPurchaseSucceed.Emit();
    }
}

} // namespace Grimhollow
