// The lobby's offer of the premium pass: the same two offers as the battle-pass window's, over the lobby.
#include "battlepass/ui/CanvasOfferBattlePass.h"
#include "content/Registration.h"
#include "content/battlepass/PassOffers.h"
#include "content/lobby/LobbyKit.h"
#include "engine/scene/World.h"

namespace content::battlepass {
namespace {

using content::lobby::Call;
using content::lobby::Text;
using Grimhollow::CanvasOfferBattlePass;

engine::GameObject& BuildOffer() {
    auto& canvas = content::lobby::ScreenCanvas("CanvasBattlePassOffers", content::lobby::PopupOrder);
    auto& offer = canvas.gameObject().AddComponent<CanvasOfferBattlePass>();
    auto& panel = content::lobby::PopupPanel(canvas.transform(), {780, 440}, Text("battlepass.getpremium"));
    offer.border = engine::Ref<engine::RectTransform>(panel);
    auto& p = panel.transform();
    content::lobby::CloseButton("BattlePassOffer", p,
                                Call(offer, &CanvasOfferBattlePass::OnButtonCloseClicked));
    // PassOffers places the 340-wide cards at x = -180 and 180, so the normal offer spans -350 to
    // -10 and the premium one 10 to 350, inside the 780-wide panel.
    PassOffers(
        p, {"BattlePassOffer.Normal", Call(offer, &CanvasOfferBattlePass::OnButtonUpgradeNormalBPClicked)},
        {"BattlePassOffer.Premium", Call(offer, &CanvasOfferBattlePass::OnButtonUpgradeVipBPClicked)});
    // Comes last, when the title and both cards' labels already exist under the canvas; their
    // texts are still keys until bound.
    content::lobby::Localize(canvas.gameObject());
    // Returned active, whereas the battle-pass window's builder hides its canvas first.
    return canvas.gameObject();
}

// Hands over the builder only; no canvas is made here.
void Register() {
    engine::World::Get().RegisterPrefab("Prefabs/UI/CanvasBattlePassOffers",
                                        []() -> engine::GameObject& { return BuildOffer(); });
}

const Registration registration(&Register);

} // namespace
} // namespace content::battlepass
