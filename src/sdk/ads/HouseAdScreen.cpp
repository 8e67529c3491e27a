#include "sdk/ads/HouseAdScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"

#include <string>

namespace sdk {
namespace {

// Above every screen of the game, popups included.
constexpr int AdSortOrder = 30000;

engine::RectTransform& Box(const char* name, engine::Transform& parent, glm::vec2 anchorMin,
                           glm::vec2 anchorMax) {
    auto& box = engine::RectTransform::Create(name, parent);
    box.anchorMin = anchorMin;
    box.anchorMax = anchorMax;
    box.sizeDelta = glm::vec2(0);
    return box;
}

engine::UiText& Label(const char* name, engine::Transform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                      float size) {
    auto& text = Box(name, parent, anchorMin, anchorMax).gameObject().AddComponent<engine::UiText>();
    text.fontSize = size;
    text.language = "en";
    return text;
}

} // namespace

void HouseAdScreen::Build() {
    auto& canvas = engine::Canvas::Create("HouseAd", AdSortOrder);
    engine::GameObject& root = canvas.gameObject();
    engine::World::Get().KeepAcrossLoads(root);
    auto& page = Box("Page", root.transform(), glm::vec2(0), glm::vec2(1))
                     .gameObject()
                     .AddComponent<engine::UiImage>();
    page.color = {0.05f, 0.06f, 0.05f, 1};
    title_ = engine::Ref<engine::UiText>(&Label("Title", root.transform(), {0.1f, 0.4f}, {0.9f, 0.7f}, 56));
    countdown_ =
        engine::Ref<engine::UiText>(&Label("Countdown", root.transform(), {0.3f, 0.2f}, {0.7f, 0.35f}, 40));
    auto& close = Box("Close", root.transform(), {1 - CloseBoxFraction, 1 - CloseBoxFraction}, {1, 1});
    close.gameObject().AddComponent<engine::UiImage>().color = {0.25f, 0.25f, 0.25f, 1};
    Label("X", close.transform(), glm::vec2(0), glm::vec2(1), 44).SetText("X");
    root_ = engine::Ref<engine::GameObject>(&root);
}

void HouseAdScreen::Show(const std::string& title, int secondsLeft) {
    if (!root_) {
        Build();
    }
    title_->SetText(title);
    shownSeconds_ = -1;
    SetSecondsLeft(secondsLeft);
    root_->SetActive(true);
}

void HouseAdScreen::SetSecondsLeft(int secondsLeft) {
    if (secondsLeft == shownSeconds_ || !countdown_) {
        return;
    }
    shownSeconds_ = secondsLeft;
    countdown_->SetText(std::to_string(secondsLeft));
}

void HouseAdScreen::Hide() {
    if (root_) {
        root_->SetActive(false);
    }
}

bool HouseAdScreen::OnClose(float x, float y, float windowWidth, float windowHeight) {
    // The widgets' anchors count from the bottom left; the window's pixels from the top left.
    return x >= windowWidth * (1 - CloseBoxFraction) && y <= windowHeight * CloseBoxFraction;
}

} // namespace sdk
