#include "content/lobby/PackCards.h"

#include "data/tables/ConfigDiamondPack.h"
#include "data/tables/ConfigGoldPack.h"
#include "data/tables/ConfigHealKitPack.h"
#include "data/tables/ConfigOfferPack.h"
#include "ui/theme/UiTheme.h"

namespace content::lobby {

using namespace Grimhollow;
using namespace content::ui;

namespace {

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
    return {};
}

StorePackages& PackCard(engine::Transform& parent, Place place, PackageType type, const std::string& id,
                        const char* icon, glm::vec4 colour) {
    auto& card = Panel("Pack." + id, parent, place, UiTheme::Inset).transform();
    Icon("Picture", card, {{0.5f, 1}, {0, -84}, {104, 104}}, icon);
    auto& pack = Take(card, id, type, place.size.x);
    pack.textValue = engine::Ref<engine::UiText>(Label(
        "Amount", card, {{0.5f, 0}, {0, 106}, {place.size.x - 20, 44}}, "", UiTheme::Heading, colour, true));
    auto& badge = Panel("Badge", card, {{0.5f, 1}, {0, -4}, {place.size.x - 20, 32}}, UiTheme::Accent);
    pack.textMostPopular = engine::Ref<engine::UiText>(Label("Text", badge.transform(),
                                                             {{0.5f, 0.5f}, {0, 0}, {place.size.x - 30, 28}},
                                                             "", UiTheme::Small, UiTheme::Text, true));
    return pack;
}

StorePackages& OfferCard(engine::Transform& parent, Place place, const std::string& id) {
    auto& card = Panel("Offer." + id, parent, place, UiTheme::Inset).transform();
    auto& pack = Take(card, id, PackageType::Offer, place.size.x);
    float w = place.size.x;
    pack.textGunName = engine::Ref<engine::UiText>(
        Label("Gun", card, {{0.5f, 1}, {0, -40}, {w - 30, 40}}, "", UiTheme::Heading, UiTheme::Text, true));
    Icon("GunPicture", card, {{0.5f, 1}, {0, -130}, {120, 120}}, "lobby/rifle");
    pack.textGoldValue = engine::Ref<engine::UiText>(Amount(
        "Gold", card, {{0.5f, 0}, {-w / 4 + 10, 120}, {w / 2 - 20, 40}}, "lobby/gold", "", UiTheme::Gold));
    pack.textHealValue = engine::Ref<engine::UiText>(
        Amount("Heal", card, {{0.5f, 0}, {w / 4, 120}, {w / 2 - 20, 40}}, "lobby/heal", "", UiTheme::Text));
    return pack;
}

} // namespace content::lobby
