#pragma once

#include "engine/core/Signal.h"
#include "engine/widgets/Selectable.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {

class UiText;

/// Picks one of several options. A tap opens a list under it, on top of the whole canvas; a tap on an
/// option chooses it, a tap anywhere else closes the list. Setting the value from code raises the change.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    /// Shows the chosen option.
    Ref<UiText> captionText;
    Signal<int> onValueChanged;
    /// Reference units.
    float itemHeight = 48;
    float fontSize = 26;
    glm::vec4 listColor{0.1f, 0.1f, 0.12f, 0.96f};
    glm::vec4 itemColor{0.2f, 0.2f, 0.24f, 1};
    glm::vec4 textColor{1};

    int Value() const { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    /// Shows the option again after `options` changed.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return bool(list_); }

    void OnPointerClick(const PointerData&) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Set(int value, bool notify);
    void AddItem(RectTransform& panel, int index, float width);
    int value_ = 0;
    Ref<GameObject> list_;
};

} // namespace engine
