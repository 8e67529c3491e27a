/*
 * Edits a UTF-8 string at a byte caret and mirrors it into a label. Typed text enters through
 * Insert, which filters it character by character, and editing keys through OnKey; both hand a
 * changed copy to SetText, which stores it, repairs the caret, redraws and raises the change
 * signal. Focus itself is held by UiInput, and Show asks for it each time to decide on the caret
 * and the placeholder. The caret has to stay on a character boundary, because erasing and drawing
 * cut the string there.
 */
#include "engine/widgets/TextInput.h"

#include "engine/widgets/UiInput.h"
#include "engine/widgets/UiText.h"

namespace engine {
namespace {

bool IsContinuation(char c) {
    // UTF-8 continuation bytes have 10 as their top two bits; a byte without them starts a
    // character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CountChars(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) {
        n += IsContinuation(c) ? 0 : 1;
    }
    return n;
}

} // namespace

bool TextInput::IsFocused() const {
    return UiInput::Focused() == this;
}

void TextInput::Focus() {
    if (IsInteractable()) {
        // Focus is taken before Show, which draws the caret only in a focused field. Focusing
        // again moves the caret to the end.
        UiInput::Focus(this);
        caret_ = text_.size();
        Show();
    }
}

void TextInput::OnPointerClick(const PointerData&) {
    Focus();
}

void TextInput::SetText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    caret_ = std::min(caret_, text_.size());
    // The old offset may fall inside a longer character of the new text; step back to its first
    // byte.
    while (caret_ > 0 && caret_ < text_.size() && IsContinuation(text_[caret_])) {
        --caret_;
    }
    Show();
    onValueChanged.Emit(text_);
}

// The text passed in is Insert's working copy, so characters accepted earlier in the same call
// count towards the limit and the single decimal point. The lead is just the first byte, enough to
// refuse control characters such as line breaks and to recognise ASCII digits.
bool TextInput::Accepts(const std::string& text, char32_t lead, std::size_t at) const {
    if (lead < 0x20 || (characterLimit > 0 && CountChars(text) >= std::size_t(characterLimit))) {
        return false;
    }
    bool digit = lead >= '0' && lead <= '9';
    switch (content) {
    case Content::Standard:
        return true;
    case Content::Integer:
        return digit || (lead == '-' && at == 0);
    case Content::Decimal:
        return digit || (lead == '-' && at == 0) || (lead == '.' && text.find('.') == std::string::npos);
    }
    return false;
}

void TextInput::Insert(std::string_view utf8) {
    // Refused characters are skipped and the rest kept: "1a2" put into an empty Integer field
    // gives "12", with one change signal for the whole call.
    std::string text = text_;
    std::size_t caret = caret_;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        while (i + length < utf8.size() && IsContinuation(utf8[i + length])) {
            ++length;
        }
        if (Accepts(text, static_cast<unsigned char>(utf8[i]), caret)) {
            text.insert(caret, utf8.substr(i, length));
            caret += length;
        }
        i += length;
    }
    caret_ = caret;
    SetText(std::move(text));
    Show();
}

void TextInput::OnKey(UiKey key) {
    // Moves at least one byte, so callers first check that there is a character before the caret;
    // forward needs one after it.
    auto back = [&](std::size_t at) {
        do {
            --at;
        } while (at > 0 && IsContinuation(text_[at]));
        return at;
    };
    auto forward = [&](std::size_t at) {
        do {
            ++at;
        } while (at < text_.size() && IsContinuation(text_[at]));
        return at;
    };
    switch (key) {
    case UiKey::Backspace:
        if (caret_ > 0) {
            std::size_t from = back(caret_);
            std::string text = text_;
            text.erase(from, caret_ - from);
            // Set before SetText, which redraws and runs handlers with the caret as it stands. In
            // "aé" the caret goes from 3 to 1 and two bytes are erased.
            caret_ = from;
            SetText(std::move(text));
        }
        break;
    case UiKey::Delete:
        if (caret_ < text_.size()) {
            std::string text = text_;
            text.erase(caret_, forward(caret_) - caret_);
            SetText(std::move(text));
        }
        break;
    case UiKey::Left:
        caret_ = caret_ > 0 ? back(caret_) : 0;
        break;
    case UiKey::Right:
        caret_ = caret_ < text_.size() ? forward(caret_) : caret_;
        break;
    case UiKey::Home:
        caret_ = 0;
        break;
    case UiKey::End:
        caret_ = text_.size();
        break;
    case UiKey::Enter:
        // The edit ends first, so a submit handler may focus the field again (the console does).
        UiInput::Focus(nullptr);
        onSubmit.Emit(text_);
        return;
    case UiKey::Escape:
        // Escape keeps what was typed; the earlier text is not restored.
        UiInput::Focus(nullptr);
        return;
    }
    Show();
}

void TextInput::OnFocusLost() {
    Show();
    onEndEdit.Emit(text_);
}

void TextInput::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

void TextInput::OnDisabled() {
    if (IsFocused()) {
        UiInput::Focus(nullptr);
    }
    Selectable::OnDisabled();
}

void TextInput::Show() {
    if (textComponent) {
        // Shown as typed: tags in what a player types are not interpreted.
        textComponent->richText = false;
        std::string shown = text_;
        if (IsFocused()) {
            // The mark goes into the copy only: "ab" with the caret at 1 shows "a|b" while text_
            // stays "ab".
            shown.insert(caret_, "|");
        }
        textComponent->SetText(std::move(shown));
    }
    if (placeholder) {
        placeholder->SetEnabled(text_.empty() && !IsFocused());
    }
}

} // namespace engine
