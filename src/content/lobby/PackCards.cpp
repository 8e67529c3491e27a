/*
 * Builds the cards that sell gold, diamonds, heal kits and offer bundles, each one a panel
 * carrying a StorePackages component. PackCard and OfferCard both go through Take, which creates
 * that component, gives it its id and type and wires its button; they then hand it the labels and
 * pictures to fill. Amounts and prices start as empty texts. Pictures are chosen through the
 * config table rows, looked up by id, with a fixed icon wherever a row or drawing is missing.
 */
#include "content/lobby/PackCards.h"

#include "content/weapons/WeaponPictures.h"
#include "data/tables/ConfigDiamondPack.h"
#include "data/tables/ConfigGoldPack.h"
#include "data/tables/ConfigHealKitPack.h"
#include "data/tables/ConfigOfferPack.h"
#include "ui/theme/UiTheme.h"

#include <tuple>

namespace content::lobby {

using namespace Grimhollow;
using namespace content::ui;

namespace {

// Copies the ids, so the list does not depend on the table afterwards. A table that is not there
// gives an empty list, which callers must accept.
template <class Table>
std::vector<std::string> IdsOf() {
    std::vector<std::string> ids;
    if (auto table = Table::Instance()) {
        for (const auto& row : table->dataArray) {
            ids.push_back(row.ID);
        }
    }
    return ids;
}

// The component is added before the button, because the button's handler binds to it. `width` is
// the card's own: at 180 the button is 150 wide and its price label 130. The id in the button's
// name tells the buttons of different cards apart.
StorePackages& Take(engine::Transform& card, const std::string& id, PackageType type, float width) {
    auto& pack = card.gameObject().AddComponent<StorePackages>();
    pack.packageId = id;
    pack.packageType = type;
    auto& button = Button("Store.Take." + id, card, {{0.5f, 0}, {0, 40}, {width - 30, 58}}, UiTheme::Win, "",
                          "", Call(pack, &StorePackages::CollectPackage));
    pack.textPrice = engine::Ref<engine::UiText>(Label("Price", button.transform(),
                                                       {{0.5f, 0.5f}, {0, 0}, {width - 50, 44}}, "",
                                                       UiTheme::Body, UiTheme::Text, true));
    return pack;
}

// Null both when the table is absent and when it has no such id, so callers check before reading.
// The pointer comes from the table's index and is not the caller's to free.
template <class Table>
const typename Table::RowType* RowOf(const std::string& id) {
    auto table = Table::Instance();
    if (!table) {
        return nullptr;
    }
    auto found = table->Index_ID.find(id);
    return found == table->Index_ID.end() ? nullptr : found->second;
}

/// The icon a row names for its pack ("gold_pack_3"): the drawings grow with the amount, from a few coins
/// to a chest. `fallback` when the row or its drawing is missing.
engine::Sprite PackIcon(const std::string& name, const char* fallback, int pixels) {
    // An empty name skips the lookup, which would otherwise ask for the bare "lobby/".
    auto sprite = name.empty() ? engine::Sprite{} : UiTheme::Icon("lobby/" + name, pixels);
    return sprite.image ? sprite : UiTheme::Icon(fallback, pixels);
}

// Each table has its own icon column, hence a case per type. Offers give an empty name, since a
// bundle has several drawings and OfferCard picks them itself.
std::string RowIcon(PackageType type, const std::string& id) {
    switch (type) {
    case PackageType::Gold:
        if (const auto* row = RowOf<Tolvane::ConfigGoldPack>(id)) {
            return row->GoldIcon;
        }
        break;
    case PackageType::Diamond:
        if (const auto* row = RowOf<Tolvane::ConfigDiamondPack>(id)) {
            return row->DiamondIcon;
        }
        break;
    case PackageType::Heal:
        if (const auto* row = RowOf<Tolvane::ConfigHealKitPack>(id)) {
            return row->HealKitIcon;
        }
        break;
    case PackageType::Offer:
        break;
    }
    return {};
}

} // namespace

std::vector<std::string> PackIds(PackageType type) {
    switch (type) {
    case PackageType::Gold:
        return IdsOf<Tolvane::ConfigGoldPack>();
    case PackageType::Diamond:
        return IdsOf<Tolvane::ConfigDiamondPack>();
    case PackageType::Heal:
        return IdsOf<Tolvane::ConfigHealKitPack>();
    case PackageType::Offer:
        return IdsOf<Tolvane::ConfigOfferPack>();
    }
    // Reached only by a value outside the four types.
    return {};
}

// `icon` is only the fallback; the row's own drawing wins when there is one.
StorePackages& PackCard(engine::Transform& parent, Place place, PackageType type, const std::string& id,
                        const char* icon, glm::vec4 colour) {
    auto& card = Panel("Pack." + id, parent, place, UiTheme::Inset).transform();
    auto& picture = Icon("Picture", card, {{0.5f, 1}, {0, -84}, {104, 104}}, "");
    // 208 pixels is twice the picture's 104 units.
    picture.sprite = PackIcon(RowIcon(type, id), icon, 208);
    auto& pack = Take(card, id, type, place.size.x);
    pack.imageIcon = engine::Ref<engine::UiImage>(picture);
    pack.textValue = engine::Ref<engine::UiText>(Label(
        "Amount", card, {{0.5f, 0}, {0, 106}, {place.size.x - 20, 44}}, "", UiTheme::Heading, colour, true));
    // Only gold and diamond rows can be marked most popular or best value.
    if (type == PackageType::Gold || type == PackageType::Diamond) {
        auto& badge = Panel("Badge", card, {{0.5f, 1}, {0, -4}, {place.size.x - 20, 32}}, UiTheme::Accent);
        pack.textMostPopular = engine::Ref<engine::UiText>(
            Label("Text", badge.transform(), {{0.5f, 0.5f}, {0, 0}, {place.size.x - 30, 28}}, "",
                  UiTheme::Small, UiTheme::Text, true));
    }
    return pack;
}

StorePackages& OfferCard(engine::Transform& parent, Place place, const std::string& id) {
    auto& card = Panel("Offer." + id, parent, place, UiTheme::Inset).transform();
    auto& pack = Take(card, id, PackageType::Offer, place.size.x);
    float w = place.size.x;
    pack.textGunName = engine::Ref<engine::UiText>(
        Label("Gun", card, {{0.5f, 1}, {0, -40}, {w - 30, 40}}, "", UiTheme::Heading, UiTheme::Text, true));
    // May be null, as for the empty id BuildOfferPack passes when the table is too short; the card
    // is still built, with the stock drawings.
    const auto* row = RowOf<Tolvane::ConfigOfferPack>(id);
    // The gun on offer, drawn from its model as the weapon shop's cards show it.
    auto& gun = Icon("GunPicture", card, {{0.5f, 1}, {0, -128}, {140, 140}}, "lobby/rifle");
    // Covers both a missing row and a gun without a picture: either leaves the rifle icon in
    // place.
    if (auto picture = row ? WeaponPicture(row->GunID) : engine::Sprite{}; picture.image) {
        gun.sprite = picture;
    }
    // Gold and heal share the card's width: at 420 they sit at -95 and 105, each 190 wide, which
    // leaves 10 units between them.
    auto& gold = Amount("Gold", card, {{0.5f, 0}, {-w / 4 + 10, 120}, {w / 2 - 20, 40}}, "lobby/gold", "",
                        UiTheme::Gold);
    auto& heal =
        Amount("Heal", card, {{0.5f, 0}, {w / 4, 120}, {w / 2 - 20, 40}}, "lobby/heal", "", UiTheme::Text);
    // The bundle's gold and kits by the row's own drawings, which grow with the amount.
    for (auto [label, name, fallback] : {std::tuple{&gold, row ? row->GoldIcon : "", "lobby/gold"},
                                         std::tuple{&heal, row ? row->HealKitIcon : "", "lobby/heal"}}) {
        // Amount returns only its text, so the icon beside it is reached through the text's
        // parent.
        if (auto* icon =
                label->transform().Parent()->gameObject().GetComponentInChildren<engine::UiImage>()) {
            icon->sprite = PackIcon(name, fallback, 80);
        }
    }
    pack.textGoldValue = engine::Ref<engine::UiText>(gold);
    pack.textHealValue = engine::Ref<engine::UiText>(heal);
    return pack;
}

} // namespace content::lobby
