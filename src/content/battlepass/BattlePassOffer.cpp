// The lobby's offer of the premium pass: the same two offers as the battle-pass window's, over the lobby.
#include "battlepass/ui/CanvasOfferBattlePass.h"
#include "content/Registration.h"
#include "content/lobby/LobbyKit.h"
#include "engine/scene/World.h"
#include "ui/theme/UiTheme.h"

namespace content::battlepass {
namespace {

using namespace content::ui;
using content::lobby::Call;
using content::lobby::Text;
using Grimhollow::CanvasOfferBattlePass;
using Grimhollow::UiTheme;

engine::GameObject& BuildOffer() {
    auto& canvas = content::lobby::ScreenCanvas("CanvasBattlePassOffers", content::lobby::PopupOrder);
    auto& offer = canvas.gameObject().AddComponent<CanvasOfferBattlePass>();
    auto& panel = content::lobby::PopupPanel(canvas.transform(), {760, 400}, Text("battlepass.getpremium"));
    offer.border = engine::Ref<engine::RectTransform>(panel);
    auto& p = panel.transform();
    content::lobby::CloseButton("BattlePassOffer", p,
                                Call(offer, &CanvasOfferBattlePass::OnButtonCloseClicked));
    Button("BattlePassOffer.Normal", p, {{0.5f, 0.5f}, {-180, -40}, {320, 140}}, UiTheme::Secondary, "",
           Text("battlepass.passnormal"),
           Call(offer, &CanvasOfferBattlePass::OnButtonUpgradeNormalBPClicked));
    Button("BattlePassOffer.Premium", p, {{0.5f, 0.5f}, {180, -40}, {320, 140}}, UiTheme::Accent, "",
           Text("battlepass.passpremium"), Call(offer, &CanvasOfferBattlePass::OnButtonUpgradeVipBPClicked));
    content::lobby::Localize(canvas.gameObject());
    return canvas.gameObject();
}

void Register() {
    engine::World::Get().RegisterPrefab("Prefabs/UI/CanvasBattlePassOffers",
                                        []() -> engine::GameObject& { return BuildOffer(); });
}

const Registration registration(&Register);

} // namespace
} // namespace content::battlepass
