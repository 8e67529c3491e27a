// The battle-pass window: a framed panel of 940 x 640 reference units on 16:9 and 4:3, narrow enough for 4:3
// with three tabs, and wider on a wider window.
// The reward track scrolls sideways under a fixed milestone preview; the quest list holds a filler and then a
// row per quest of the shown week.
#include "battlepass/ui/UIBattlePass.h"
#include "content/Registration.h"
#include "content/battlepass/PassOffers.h"
#include "content/lobby/LobbyKit.h"
#include "content/ui/UiKit.h"
#include "data/texts/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/CanvasFit.h"
#include "lobby/FillTallWindow.h"
#include "ui/theme/UiTheme.h"

namespace content::battlepass {
namespace {

using namespace content::ui;
using Grimhollow::AnimatedUIButton;
using Grimhollow::UIBattlePass;
using Grimhollow::UiTheme;

constexpr int WindowOrder = 50;
constexpr float ColumnWidth = 128; ///< one tier of the track; wider shows fewer tiers at once
constexpr int QuestRows = 8;       ///< rows made for a list; a week's track has six quests at most
/// Under the milestone: warmer than the premium reward it holds, so that the reward still shows apart.
constexpr glm::vec4 MilestoneGround{0.48f, 0.34f, 0.10f, 1};

// A label's text key; the built window binds it, so it reads in the chosen language and follows changes.
std::string T(const std::string& key) {
    return content::lobby::Text(key);
}

template <class... A>
std::function<void()> On(UIBattlePass& window, void (UIBattlePass::*method)(A...), A... args) {
    engine::Ref<UIBattlePass> ref(window);
    return [ref, method, args...] {
        if (ref) {
            (ref.Get()->*method)(args...);
        }
    };
}

template <class W>
engine::Ref<W> R(W& widget) {
    return engine::Ref<W>(widget);
}

engine::Ref<engine::GameObject> Obj(engine::Component& widget) {
    return engine::Ref<engine::GameObject>(widget.gameObject());
}

/// A button whose colour the window sets to tell its state (a selected tab, a claim that is ready): its
/// press keeps to the shrink, since the press tint would put back the colour it was built with.
AnimatedUIButton& OwnColour(AnimatedUIButton& button) {
    button.customTransition = AnimatedUIButton::CustomTransitionType::None;
    return button;
}

/// Stretches `widget` across its parent's width, `left` and `right` reference units in from its sides, so
/// that a wider window widens it rather than opening bands beside it.
void SpanWidth(engine::Component& widget, float left, float right) {
    auto& rect = *widget.gameObject().GetComponent<engine::RectTransform>();
    rect.anchorMin.x = 0;
    rect.anchorMax.x = 1;
    rect.pivot.x = 0;
    rect.anchoredPosition.x = left;
    rect.sizeDelta.x = -(left + right);
}

/// A filled bar on a groove of `groove`, which must differ from what it lies on.
engine::UiImage& Bar(const std::string& name, engine::Transform& parent, Place place, glm::vec4 colour,
                     glm::vec4 groove = UiTheme::Inset) {
    auto& back = Panel(name, parent, place, groove);
    auto& fill = Panel("Fill", back.transform(), {{0.5f, 0.5f}, {0, 0}, place.size - glm::vec2(6)}, colour);
    // Square-ended: the rounded sprite, cut by the fill, would draw the part filled as a lens.
    fill.sprite = {};
    fill.type = engine::UiImage::Type::Filled;
    fill.fillAmount = 0;
    return fill;
}

// One column of the track: the tier on top, the free reward, then the premium rewards with its lock.
void BuildTierRow(UIBattlePass& window, UIBattlePass::TierRow& row, engine::Transform& parent, Place place,
                  bool preview) {
    auto& root =
        Panel(preview ? "Milestone" : "Tier", parent, place, preview ? MilestoneGround : UiTheme::Inset);
    row.root = Obj(root);
    auto& top = root.transform();
    auto& reached = Panel("Reached", top, {{0.5f, 1}, {0, -22}, {place.size.x - 8, 40}}, UiTheme::Accent);
    row.reached = Obj(reached);
    row.tier = R(Label("Number", top, {{0.5f, 1}, {0, -22}, {place.size.x - 12, 36}}, "1", UiTheme::Body,
                       UiTheme::Text, true));
    auto& free = Panel("Free", top, {{0.5f, 1}, {0, -110}, {place.size.x - 12, 120}}, UiTheme::Secondary);
    row.free = R(Label("Reward", free.transform(), {{0.5f, 0.5f}, {0, 18}, {place.size.x - 20, 60}}, "",
                       UiTheme::Small, UiTheme::Gold, true));
    // One reward a line, each kept whole and shrunk to fit: a narrow column would otherwise break a word
    // of a language without spaces in the middle.
    row.free->wrap = false;
    row.freeCheck = Obj(Icon("Check", free.transform(), {{1, 1}, {-18, -18}, {30, 30}}, "lobby/check"));
    row.freeLock =
        Obj(Icon("Lock", free.transform(), {{0, 1}, {18, -18}, {28, 28}}, "lobby/lock", UiTheme::Text));
    auto& premium =
        Panel("Premium", top, {{0.5f, 0}, {0, 110}, {place.size.x - 12, 150}}, UiTheme::GoldGround);
    // Below the lock and the check in the top corners.
    row.premium = R(Label("Reward", premium.transform(), {{0.5f, 0.5f}, {0, 20}, {place.size.x - 20, 64}}, "",
                          UiTheme::Small, UiTheme::Diamond, true));
    row.premium->wrap = false;
    row.premiumCheck = Obj(Icon("Check", premium.transform(), {{1, 1}, {-18, -18}, {30, 30}}, "lobby/check"));
    row.premiumLock =
        Obj(Icon("Lock", premium.transform(), {{0, 1}, {18, -18}, {28, 28}}, "lobby/lock", UiTheme::Text));
    if (preview) {
        return; // the preview shows the rewards, not the buttons
    }
    auto claim = [&](engine::Transform& cell, bool premiumClaim) -> AnimatedUIButton& {
        engine::Ref<UIBattlePass> ref(window);
        UIBattlePass::TierRow* self = &row;
        return Button(premiumClaim ? "BP.ClaimPremium" : "BP.ClaimFree", cell,
                      {{0.5f, 0}, {0, 26}, {place.size.x - 24, 40}}, UiTheme::Accent, "",
                      T("battlepass.claim"), [ref, self, premiumClaim] {
                          if (ref) {
                              ref->ClaimTier(self->tierNumber, premiumClaim);
                          }
                      });
    };
    row.freeClaim = R(claim(free.transform(), false));
    row.premiumClaim = R(claim(premium.transform(), true));
}

void BuildTrack(UIBattlePass& window, engine::Transform& border) {
    auto& panel = Rect("RewardPanel", border, {{0.5f, 0.5f}, {0, -50}, {920, 520}});
    SpanWidth(panel, 10, 10);
    window.rewardPanel = Obj(panel);
    auto& top = panel.transform();
    window.tierText =
        R(Label("Tier", top, {{0, 1}, {70, -24}, {130, 44}}, "", UiTheme::Heading, UiTheme::Text, true));
    Icon("Token", top, {{0, 1}, {166, -24}, {36, 36}}, "lobby/pass");
    window.tokenBar = R(Bar("Tokens", top, {{0, 1}, {295, -24}, {200, 28}}, UiTheme::Accent));
    window.tokenText =
        R(Label("TokenText", top, {{0, 1}, {295, -24}, {180, 26}}, "", UiTheme::Small, UiTheme::Text, true));
    window.buyTierButton = R(Button("BP.BuyTier", top, {{1, 1}, {-420, -24}, {170, 50}}, UiTheme::Diamond, "",
                                    T("battlepass.buytier"), On(window, &UIBattlePass::ShowBPBuyTier, true)));
    window.claimAllButton =
        R(OwnColour(Button("BP.ClaimAll", top, {{1, 1}, {-240, -24}, {170, 50}}, UiTheme::Accent, "",
                           T("battlepass.claimall"), On(window, &UIBattlePass::OnButtonClaimAllClicked))));
    window.upgradeButton =
        R(Button("BP.Upgrade", top, {{1, 1}, {-75, -24}, {140, 50}}, UiTheme::Gold, "",
                 T("battlepass.premium"), On(window, &UIBattlePass::OnButtonUpgradeBPClicked)));
    // The milestone stands apart at the right end, where the track leads, so that it does not read as a
    // tier before the first.
    BuildTierRow(window, window.preview, top, {{1, 0}, {-75, 225}, {130, 440}}, true);
    auto& viewport = Panel("Track", top, {{0, 0}, {10, 10}, {765, 440}, {0, 0}}, UiTheme::Panel);
    SpanWidth(viewport, 10, 155); // a wide window shows more tiers
    viewport.gameObject().AddComponent<engine::Mask>();
    auto& content = Rect("Content", viewport.transform(), {{0, 0}, {0, 0}, {ColumnWidth * 30, 440}, {0, 0}});
    auto& scroll = viewport.gameObject().AddComponent<engine::ScrollView>();
    scroll.viewport =
        engine::Ref<engine::RectTransform>(viewport.gameObject().GetComponent<engine::RectTransform>());
    scroll.content = engine::Ref<engine::RectTransform>(content);
    scroll.vertical = false;
    scroll.movement = engine::ScrollView::Movement::Clamped;
    window.track = engine::Ref<engine::ScrollView>(scroll);
    window.tierRows.resize(30);
    for (std::size_t i = 0; i < window.tierRows.size(); ++i) {
        BuildTierRow(window, window.tierRows[i], content.transform(),
                     {{0, 0.5f}, {ColumnWidth * (float(i) + 0.5f), 0}, {ColumnWidth - 8, 430}}, false);
    }
}

void BuildQuests(UIBattlePass& window, engine::Transform& border) {
    auto& panel = Rect("QuestPanel", border, {{0.5f, 0.5f}, {0, -50}, {920, 520}});
    SpanWidth(panel, 10, 10);
    window.questPanel = Obj(panel);
    auto& top = panel.transform();
    Button("BP.PrevWeek", top, {{0, 1}, {35, -26}, {56, 50}}, UiTheme::Secondary, "left", "",
           On(window, &UIBattlePass::OnButtonPreviousClicked));
    window.weekCaption =
        R(Label("Week", top, {{0, 1}, {140, -26}, {140, 46}}, "", UiTheme::Heading, UiTheme::Text, true));
    Button("BP.NextWeek", top, {{0, 1}, {245, -26}, {56, 50}}, UiTheme::Secondary, "right", "",
           On(window, &UIBattlePass::OnButtonNextClicked));
    window.weekStatus =
        R(Label("Status", top, {{0, 1}, {410, -26}, {250, 34}}, "", UiTheme::Small, UiTheme::Accent, true));
    window.weekBar = R(Bar("WeekBar", top, {{1, 1}, {-290, -26}, {150, 26}}, UiTheme::Win));
    window.weekProgress =
        R(Label("WeekText", top, {{1, 1}, {-290, -26}, {140, 24}}, "", UiTheme::Small, UiTheme::Text, true));
    Icon("Coin", top, {{1, 1}, {-200, -26}, {34, 34}}, "coin");
    window.weekReward =
        R(Label("WeekReward", top, {{1, 1}, {-150, -26}, {60, 34}}, "", UiTheme::Body, UiTheme::Gold, true));
    window.weekClaim =
        R(OwnColour(Button("BP.ClaimWeek", top, {{1, 1}, {-60, -26}, {110, 50}}, UiTheme::Accent, "",
                           T("battlepass.claim"), On(window, &UIBattlePass::OnButtonClaimWeekClicked))));
    auto& list = Rect("List", top, {{0.5f, 0}, {0, 225}, {900, 450}});
    SpanWidth(list, 10, 10);
    // The filler keeps the top of the list clear of the week bar above it.
    SpanWidth(Rect("Filler", list.transform(), {{0.5f, 1}, {0, -4}, {900, 8}}), 0, 0);
    window.questRows.resize(QuestRows);
    for (std::size_t i = 0; i < window.questRows.size(); ++i) {
        auto& view = window.questRows[i];
        float y = -40 - 64 * float(i);
        auto& row = Panel("Quest", list.transform(), {{0.5f, 1}, {0, y}, {900, 58}}, UiTheme::Inset);
        SpanWidth(row, 0, 0);
        view.root = Obj(row);
        auto& cell = row.transform();
        view.name =
            R(Label("Name", cell, {{0, 0.5f}, {185, 0}, {350, 44}}, "", UiTheme::Body, UiTheme::Text, true));
        view.name->alignH = engine::TextAlignH::Left;
        // All the row's room up to the offer time: a long name in a wide window keeps its size.
        SpanWidth(*view.name, 10, 540);
        // How long the video offer lasts, beside the button that plays it; shown on ad rows only. It and
        // the progress keep to the right with the reward, so a wide row's room goes to the name.
        view.adsTime = R(Label("AdsTime", cell, {{1, 0.5f}, {-505, 0}, {60, 30}}, "", UiTheme::Small,
                               UiTheme::Accent, true));
        view.bar =
            R(Bar("Progress", cell, {{1, 0.5f}, {-370, 0}, {200, 24}}, UiTheme::Accent, UiTheme::Panel));
        view.progress = R(
            Label("Value", cell, {{1, 0.5f}, {-370, 0}, {190, 22}}, "", UiTheme::Small, UiTheme::Text, true));
        // The tokens it pays, by the picture of the tokens that zombies drop in battle.
        Icon("Token", cell, {{1, 0.5f}, {-248, 0}, {36, 36}}, "lobby/pass");
        view.reward = R(Label("Reward", cell, {{1, 0.5f}, {-200, 0}, {60, 40}}, "", UiTheme::Body,
                              UiTheme::Accent, true));
        auto& button =
            OwnColour(Button("BP.Quest" + std::to_string(i), cell, {{1, 0.5f}, {-80, 0}, {140, 48}},
                             UiTheme::Accent, "", "-", On(window, &UIBattlePass::OnQuestAction, i)));
        view.button = R(button);
        view.diamond =
            Obj(Icon("Diamond", button.transform(), {{0, 0.5f}, {26, 0}, {30, 30}}, "lobby/diamond"));
        if (auto* label = button.transform().Find("Label")) {
            view.action = engine::Ref<engine::UiText>(label->gameObject().GetComponent<engine::UiText>());
        }
    }
    // Below the last row a week can hold; shown while some quest of the list is claimable.
    window.claimAllQuests =
        R(Button("BP.ClaimAllQuests", list.transform(), {{0.5f, 0}, {0, 30}, {260, 50}}, UiTheme::Accent, "",
                 T("battlepass.claimall"), On(window, &UIBattlePass::OnButtonClaimAllClicked)));
}

engine::Transform& Popup(const std::string& name, engine::Transform& border, glm::vec2 size,
                         engine::Ref<engine::GameObject>& slot) {
    auto& cover = Cover(name, border, UiTheme::Backdrop);
    slot = Obj(cover);
    auto& panel = Panel("Panel", cover.transform(), {{0.5f, 0.5f}, {0, 0}, size}, UiTheme::Panel);
    cover.gameObject().SetActive(false);
    return panel.transform();
}

/// A popup's close button that only hides it.
void CloseWith(AnimatedUIButton& close, engine::Ref<engine::GameObject> cover) {
    close.onClick.Connect([cover] {
        if (cover) {
            cover->SetActive(false);
        }
    });
}

void BuildPopups(UIBattlePass& window, engine::Transform& border) {
    // The choice on top, what it gives in the middle, its price and the purchase at the foot.
    auto& buy = Popup("BuyTier", border, {560, 460}, window.buyPanel);
    Label("Title", buy, {{0.5f, 1}, {0, -44}, {500, 56}}, T("battlepass.buytier"), UiTheme::Heading,
          UiTheme::Text, true);
    Button("BP.Fewer", buy, {{0.5f, 0.5f}, {-200, 100}, {70, 60}}, UiTheme::Secondary, "", "-",
           On(window, &UIBattlePass::ChangeBuyCount, -1));
    window.buyCount = R(
        Label("Count", buy, {{0.5f, 0.5f}, {0, 100}, {300, 50}}, "", UiTheme::Heading, UiTheme::Text, true));
    Button("BP.More", buy, {{0.5f, 0.5f}, {200, 100}, {70, 60}}, UiTheme::Secondary, "", "+",
           On(window, &UIBattlePass::ChangeBuyCount, 1));
    window.buyRewards = R(
        Label("Rewards", buy, {{0.5f, 0.5f}, {0, -10}, {480, 130}}, "", UiTheme::Body, UiTheme::Gold, true));
    // The price in the resource bar's look, with its way to more diamonds where a player short of them
    // looks first.
    auto& price = Panel("Price", buy, {{0.5f, 0}, {-120, 70}, {200, 60}}, UiTheme::Inset);
    Icon("Diamond", price.transform(), {{0, 0.5f}, {28, 0}, {36, 36}}, "lobby/diamond");
    window.buyCost = R(Label("Cost", price.transform(), {{0.5f, 0.5f}, {-2, 0}, {96, 50}}, "",
                             UiTheme::Heading, UiTheme::Diamond, true));
    Button("BP.GotoDiamond", price.transform(), {{1, 0.5f}, {-30, 0}, {46, 46}}, UiTheme::Accent, "", "+",
           On(window, &UIBattlePass::OnButtonGotoDiamondClicked));
    Button("BP.Purchase", buy, {{0.5f, 0}, {110, 70}, {200, 64}}, UiTheme::Accent, "shop",
           T("battlepass.buy"), On(window, &UIBattlePass::OnButtonPurchaseClicked));
    Button("BP.CloseBuy", buy, {{1, 1}, {-34, -34}, {52, 52}}, UiTheme::Danger, "lobby/close", "",
           On(window, &UIBattlePass::ShowBPBuyTier, false));

    // What will be claimed on top; without the pass, what the pass would add beside the way to it.
    auto& all = Popup("ClaimAll", border, {600, 480}, window.claimAllPanel);
    Label("Title", all, {{0.5f, 1}, {0, -44}, {500, 56}}, T("battlepass.claimall"), UiTheme::Heading,
          UiTheme::Text, true);
    window.claimAllText =
        R(Label("Sum", all, {{0.5f, 1}, {0, -160}, {520, 140}}, "", UiTheme::Body, UiTheme::Gold, true));
    auto& extra = Panel("Premium", all, {{0.5f, 0.5f}, {0, -70}, {560, 120}}, UiTheme::GoldGround);
    window.claimAllPremium = Obj(extra);
    Label("Caption", extra.transform(), {{0, 1}, {100, -16}, {180, 26}}, T("battlepass.premium"),
          UiTheme::Small, UiTheme::Gold, true);
    window.claimAllPremiumText = R(Label("Sum", extra.transform(), {{0, 0.5f}, {160, -12}, {300, 84}}, "",
                                         UiTheme::Small, UiTheme::Diamond, true));
    Button("BP.ClaimAllUpgrade", extra.transform(), {{1, 0.5f}, {-100, 0}, {180, 60}}, UiTheme::Gold, "",
           T("battlepass.getpremium"), On(window, &UIBattlePass::OnButtonUpgradeBPClicked));
    Button("BP.ClaimAllOk", all, {{0.5f, 0}, {0, 60}, {240, 64}}, UiTheme::Accent, "", T("battlepass.claim"),
           On(window, &UIBattlePass::OnClaimAllConfirmed));
    Button("BP.CloseClaimAll", all, {{1, 1}, {-34, -34}, {52, 52}}, UiTheme::Danger, "lobby/close", "",
           On(window, &UIBattlePass::ShowClaimAllPanel, false));

    auto& offer = Popup("Upgrade", border, {780, 440}, window.upgradePanel);
    Label("Title", offer, {{0.5f, 1}, {0, -50}, {700, 60}}, T("battlepass.getpremium"), UiTheme::Title,
          UiTheme::Gold, true);
    PassOffers(offer, {"BP.PassNormal", On(window, &UIBattlePass::OnOfferTaken, false)},
               {"BP.PassPremium", On(window, &UIBattlePass::OnOfferTaken, true)});
    CloseWith(
        Button("BP.CloseOffer", offer, {{1, 1}, {-34, -34}, {52, 52}}, UiTheme::Danger, "lobby/close", ""),
        window.upgradePanel);

    auto& done = Popup("UpgradeComplete", border, {560, 320}, window.upgradeCompletePanel);
    // Below the close button's row, so that a long title in any language keeps clear of it.
    Label("Title", done, {{0.5f, 1}, {0, -96}, {480, 56}}, T("battlepass.upgraded"), UiTheme::Heading,
          UiTheme::Gold, true);
    Icon("Pass", done, {{0.5f, 0.5f}, {0, -40}, {120, 120}}, "lobby/pass");
    CloseWith(Button("BP.CloseUpgradeComplete", done, {{1, 1}, {-34, -34}, {52, 52}}, UiTheme::Danger,
                     "lobby/close", ""),
              window.upgradeCompletePanel);
}

engine::GameObject& BuildWindow() {
    auto& canvas = engine::Canvas::Create("CanvasBattlePass", WindowOrder);
    canvas.gameObject().AddComponent<Grimhollow::CanvasFit>();
    auto& window = canvas.gameObject().AddComponent<UIBattlePass>();
    // 940 wide on 16:9 and 4:3 (the narrowest that holds three tabs), widening with the window beyond,
    // so that 21:9 shows more of the track instead of two empty bands.
    auto& border = Panel("Border", canvas.transform(), {{0.5f, 0.5f}, {0, 0}, {-139, 640}}, UiTheme::Panel);
    border.gameObject().GetComponent<engine::RectTransform>()->anchorMin.x = 0.0785f;
    border.gameObject().GetComponent<engine::RectTransform>()->anchorMax.x = 0.9215f;
    // A 4:3 window has the width of 16:9 and a third more height: the window grows into it.
    border.gameObject().AddComponent<Grimhollow::FillTallWindow>().maxScale = 1.25f;
    window.border =
        engine::Ref<engine::RectTransform>(border.gameObject().GetComponent<engine::RectTransform>());
    auto& top = border.transform();
    window.seasonName =
        R(Label("Season", top, {{0, 1}, {110, -40}, {180, 50}}, "", UiTheme::Heading, UiTheme::Gold, true));
    window.countdown = R(
        Label("Countdown", top, {{1, 1}, {-150, -40}, {150, 34}}, "", UiTheme::Body, UiTheme::TextDim, true));
    Button("BP.Close", top, {{1, 1}, {-36, -40}, {52, 52}}, UiTheme::Danger, "lobby/close", "",
           On(window, &UIBattlePass::OnButtonCloseClicked));
    window.tabReward =
        R(OwnColour(Button("BP.TabReward", top, {{0.5f, 1}, {-175, -40}, {160, 50}}, UiTheme::Secondary, "",
                           T("battlepass.rewards"), On(window, &UIBattlePass::OnButtonRewardBPClicked))));
    window.tabFree =
        R(OwnColour(Button("BP.TabFree", top, {{0.5f, 1}, {-10, -40}, {160, 50}}, UiTheme::Secondary, "",
                           T("battlepass.normal"), On(window, &UIBattlePass::OnButtonNormalQuestClicked))));
    window.tabPremium =
        R(OwnColour(Button("BP.TabPremium", top, {{0.5f, 1}, {155, -40}, {160, 50}}, UiTheme::Secondary, "",
                           T("battlepass.elite"), On(window, &UIBattlePass::OnButtonEliteQuestClicked))));
    // A dot on each tab that has something to claim.
    auto badge = [](AnimatedUIButton& tab) {
        auto& dot = Panel("Badge", tab.transform(), {{1, 1}, {-6, -6}, {22, 22}}, UiTheme::Danger);
        dot.gameObject().SetActive(false);
        return engine::Ref<engine::GameObject>(dot.gameObject());
    };
    window.warningReward = badge(*window.tabReward);
    window.warningNormalQuest = badge(*window.tabFree);
    window.warningEliteQuest = badge(*window.tabPremium);
    BuildTrack(window, top);
    BuildQuests(window, top);
    BuildPopups(window, top);
    content::lobby::Localize(canvas.gameObject());
    canvas.gameObject().SetActive(false);
    return canvas.gameObject();
}

void Register() {
    engine::World::Get().RegisterPrefab("Prefabs/UI/CanvasBattlePass",
                                        []() -> engine::GameObject& { return BuildWindow(); });
}

const Registration registration(&Register);

} // namespace
} // namespace content::battlepass
