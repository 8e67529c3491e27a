/*
 * Keeps an index into `options` in step with the caption, and builds a temporary list to pick
 * from. A click toggles Show and Hide. Show puts a full-canvas cover under the canvas object with
 * a panel of item buttons inside it; an item's click runs SetValue and then Hide. The list is not
 * a child of the dropdown, so `list_` is what ties the two together: it tells whether the list is
 * open and what Hide has to destroy.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"

#include <algorithm>

namespace engine {

void Dropdown::Set(int value, bool notify) {
    // With three options 7 becomes 2 and -1 becomes 0. The empty case is handled apart because
    // std::clamp needs a low bound no greater than the high one, and here the high one would be
    // -1.
    value = options.empty() ? 0 : std::clamp(value, 0, int(options.size()) - 1);
    if (value == value_) {
        return;
    }
    value_ = value;
    // The caption changes before the signal goes out, so a listener already sees the new value and
    // text.
    RefreshShownValue();
    if (notify) {
        onValueChanged.Emit(value_);
    }
}

void Dropdown::RefreshShownValue() {
    if (captionText) {
        // `value_` is not clamped again when `options` shrinks, so the index can lie past the end;
        // the caption is then blank.
        captionText->SetText(value_ < int(options.size()) ? options[std::size_t(value_)] : std::string());
    }
}

void Dropdown::OnEnabled() {
    Selectable::OnEnabled();
    RefreshShownValue();
}

void Dropdown::OnDisabled() {
    // The list hangs under the canvas, so disabling this object would not take it away.
    Hide();
    Selectable::OnDisabled();
}

void Dropdown::OnPointerClick(const PointerData&) {
    if (IsInteractable()) {
        IsExpanded() ? Hide() : Show();
    }
}

void Dropdown::Show() {
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (IsExpanded() || canvas == nullptr || options.empty()) {
        return;
    }
    World::BuildScope scope;
    // The click handlers belong to objects under the canvas, so they hold a Ref and test it in
    // case the dropdown has gone first.
    Ref<Dropdown> self(this);
    // A clear cover over the whole canvas: a tap outside the list lands on it and closes the list.
    RectTransform& blocker = RectTransform::Create(gameObject().name + " List", canvas->transform());
    blocker.Stretch();
    blocker.gameObject().AddComponent<UiImage>().color = {0, 0, 0, 0};
    blocker.gameObject().AddComponent<Button>().onClick.Connect([self] {
        if (self) {
            self->Hide();
        }
    });
    // The cover is kept rather than the panel, so that destroying it takes the panel and the items
    // along.
    list_ = Ref<GameObject>(blocker.gameObject());

    RectTransform::Placement root = canvas->RootPlacement();
    UiRect own = gameObject().GetComponent<RectTransform>()->WindowRect();
    // Window y runs down, so y plus height is the bottom edge, where the list begins.
    glm::vec2 corner = root.ToLocal({own.x, own.y + own.height});
    float width = own.width / canvas->ScaleFactor();
    RectTransform& panel = RectTransform::Create("Options", blocker.transform());
    panel.anchorMin = panel.anchorMax = {0, 0};
    // Local y runs up, so a pivot at the top left makes the panel grow downwards from the corner.
    panel.pivot = {0, 1};
    panel.anchoredPosition = corner;
    panel.sizeDelta = {width, itemHeight * float(options.size())};
    panel.gameObject().AddComponent<UiImage>().color = listColor;
    auto& layout = panel.gameObject().AddComponent<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Column;
    for (int i = 0; i < int(options.size()); ++i) {
        AddItem(panel, i, width);
    }
}

void Dropdown::AddItem(RectTransform& panel, int index, float width) {
    RectTransform& item = RectTransform::Create(options[std::size_t(index)], panel.transform());
    item.sizeDelta = {width, itemHeight};
    item.gameObject().AddComponent<UiImage>().color = itemColor;
    auto& button = item.gameObject().AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(item.gameObject().GetComponent<UiImage>());
    Ref<Dropdown> self(this);
    button.onClick.Connect([self, index] {
        if (self) {
            // Hide comes last because it destroys the object this button sits on.
            self->SetValue(index);
            self->Hide();
        }
    });
    RectTransform& label = RectTransform::Create("Label", item.transform());
    label.Stretch();
    auto& text = label.gameObject().AddComponent<UiText>();
    text.fontSize = fontSize;
    text.color = textColor;
    text.SetText(options[std::size_t(index)]);
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) {
        // Cleared first, so IsExpanded is already false and a nested Hide does nothing while the
        // list is being taken down.
        list_ = nullptr;
        list->SetActive(false);
        GameObject::Destroy(*list);
    }
}

} // namespace engine
