#include "content/battlepass/PassOffers.h"

#include "content/lobby/LobbyKit.h"
#include "ui/theme/UiTheme.h"

namespace content::battlepass {
namespace {

using namespace content::ui;
using content::lobby::Text;
using Grimhollow::UiTheme;

constexpr glm::vec2 CardSize{340, 250}; ///< reference units; two side by side fill the panel

/// A card of one offer: its name on top, the pass's badge, what it adds, and the price on its button.
/// Every pack of the game is granted free, so the price reads as the store's packs do.
void Card(engine::Transform& panel, float x, glm::vec4 ground, const char* title, const char* gives,
          const PassOffer& offer) {
    auto& card = Panel("Offer", panel, {{0.5f, 0}, {x, 36 + CardSize.y / 2}, CardSize}, ground).transform();
    Label("Name", card, {{0.5f, 1}, {0, -30}, {CardSize.x - 30, 40}}, Text(title), UiTheme::Heading * 0.8f,
          UiTheme::Gold, true);
    Icon("Pass", card, {{0, 0.5f}, {56, 14}, {68, 68}}, "lobby/pass");
    Label("Gives", card, {{0, 0.5f}, {204, 14}, {220, 76}}, Text(gives), UiTheme::Small, UiTheme::Text, true);
    auto& button = Button(offer.name, card, {{0.5f, 0}, {0, 44}, {CardSize.x - 40, 60}}, UiTheme::Win, "", "",
                          offer.take);
    Label("Price", button.transform(), {{0.5f, 0.5f}, {0, 0}, {CardSize.x - 70, 44}}, Text("common.free"),
          UiTheme::Body, UiTheme::Text, true);
}

} // namespace

void PassOffers(engine::Transform& panel, const PassOffer& normal, const PassOffer& premium) {
    Label("Gives", panel, {{0.5f, 1}, {0, -104}, {700, 40}}, Text("battlepass.offerinfo"), UiTheme::Body,
          UiTheme::Text, true);
    float half = CardSize.x / 2 + 10;
    Card(panel, -half, UiTheme::Inset, "battlepass.premium", "battlepass.offernormal", normal);
    Card(panel, half, UiTheme::GoldGround, "battlepass.passpremium", "battlepass.offergift", premium);
}

} // namespace content::battlepass
