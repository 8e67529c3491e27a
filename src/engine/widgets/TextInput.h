#pragma once

#include "engine/core/Signal.h"
#include "engine/widgets/PointerEvent.h"
#include "engine/widgets/Selectable.h"

#include <string>
#include <string_view>

namespace engine {

class UiText;

/// A one-line text field. A tap focuses it; typed text and editing keys come through UiInput; Enter
/// submits, Escape or a tap elsewhere ends the edit. The label shows the text with a caret while focused.
class TextInput : public Selectable, public IPointerClickHandler {
public:
    enum class Content { Standard, Integer, Decimal };

    Ref<UiText> textComponent;
    /// Shown while the text is empty.
    Ref<UiText> placeholder;
    Content content = Content::Standard;
    int characterLimit = 0; ///< characters; 0 for none
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    Signal<const std::string&> onSubmit;

    const std::string& GetText() const { return text_; }
    /// Raises onValueChanged when the text changes.
    void SetText(std::string text);
    bool IsFocused() const;
    void Focus();

    void OnPointerClick(const PointerData&) override;
    // Called by UiInput.
    void Insert(std::string_view utf8);
    void OnKey(UiKey key);
    void OnFocusLost();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool Accepts(const std::string& text, char32_t lead, std::size_t at) const;
    void Show();
    std::string text_;
    std::size_t caret_ = 0; ///< byte offset, always on a character boundary
};

} // namespace engine
