#include "Placeholder.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/UiSystem.h"
#include "engine/widgets/UiText.h"

namespace runner {
namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

bool NameChar(char c) {
    return Digit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of the placeholder that opens at text[0], or 0 when none does: a number or a name, then
// optionally a width after "," or a format after ":", then "}".
std::size_t PlaceholderAt(std::string_view text) {
    std::size_t at = 1;
    bool number = at < text.size() && Digit(text[at]);
    while (at < text.size() && (number ? Digit(text[at]) : NameChar(text[at]))) {
        ++at;
    }
    if (at == 1) {
        return 0;
    }
    if (at < text.size() && (text[at] == ',' || text[at] == ':')) {
        at = text.find_first_of("{}", at);
    }
    return at < text.size() && text[at] == '}' ? at + 1 : 0;
}

} // namespace

std::optional<std::string> UnfilledPlaceholder(std::string_view text) {
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        if (std::size_t length = PlaceholderAt(text.substr(open))) {
            return std::string(text.substr(open, length));
        }
    }
    return std::nullopt;
}

std::optional<std::string> LabelShowingPlaceholder() {
    for (const auto& widget : engine::UiSystem::Get().VisibleWidgets()) {
        // The label itself, not each panel above it that lists its first label's text too.
        auto* label = widget.object ? widget.object->GetComponent<engine::UiText>() : nullptr;
        if (label != nullptr && UnfilledPlaceholder(label->PlainText())) {
            return widget.name + ": " + label->PlainText();
        }
    }
    return std::nullopt;
}

} // namespace runner
