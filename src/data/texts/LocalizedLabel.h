#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class UiText;
}

namespace Ultility::Localization {

class Localization;

/// What the two text components share: a label showing the text of one key in the chosen language,
/// optionally filled with numbered values, redrawn when the language changes.
class LocalizedLabel : public engine::Component {
public:
    engine::Ref<engine::UiText> _curText;
    std::string _key;
    std::string _value; ///< preview of the text
    bool _isContainsDynamicValue = false;

    std::map<int, std::string>& DictValues() { return _dictValues; }
    void DictValues(std::map<int, std::string> values) { _dictValues = std::move(values); }

    /// Re-renders the label when the dictionary holds the key; nothing otherwise.
    void UpdateUI();
    void BtnUpdateUI() { UpdateUI(); }
    /// The label's text from `dictionary`: the key's text, its {0}, {1}, ... filled from DictValues when the
    /// text has dynamic values. A missing key is logged and the label keeps its text.
    void SetupText(const std::map<std::string, std::string>& dictionary);
    void ShowValue();

    /// "{0}"-style placeholders filled from `values` (keys 0 to n - 1); others stay as written.
    static std::string Fill(const std::string& text, const std::map<int, std::string>& values);

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    std::map<int, std::string> _dictValues;
    engine::Ref<Localization> service_; // the service told of language changes, if it is still there
    std::uint64_t subscription_ = 0;
};

/// On a rich-text label.
class LocalizationText : public LocalizedLabel {
public:
    void SetText(std::string text);
};

/// On a plain label.
class LocalizationNormalText : public LocalizedLabel {};

} // namespace Ultility::Localization
