/*
 * Shows the text of one key and renders it again whenever the text service raises
 * OnChangeLocalization. OnStart draws once and subscribes; both paths go through SetupText, which
 * looks the key up, fills placeholders through Fill and hands the result to the text widget.
 */
#include "data/texts/LocalizedLabel.h"

#include "data/texts/Localization.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/UiText.h"

namespace Ultility::Localization {

// One pass, so that a value that itself looks like a placeholder is shown as it is.
std::string LocalizedLabel::Fill(const std::string& text, const std::map<int, std::string>& values) {
    std::string filled;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t close = text[at] == '{' ? text.find('}', at) : std::string::npos;
        // A placeholder is braces around one to eight digits: the first non-digit after "{" must
        // be the "}". For "{12}" at 0, close is 3 and the number is 12; "{}" and "{a}" are copied
        // as text. The length limit keeps std::stoi from overflowing.
        if (close != std::string::npos && close > at + 1 && close - at <= 9 &&
            text.find_first_not_of("0123456789", at + 1) == close) {
            auto value = values.find(std::stoi(text.substr(at + 1, close - at - 1)));
            if (value != values.end()) {
                filled += value->second;
                at = close + 1;
                continue;
            }
        }
        filled += text[at++];
    }
    return filled;
}

void LocalizedLabel::SetupText(const std::map<std::string, std::string>& dictionary) {
    auto found = dictionary.find(_key);
    if (found == dictionary.end()) {
        engine::Log::Error("On {} Key: {} is not contained in Localization", gameObject().name, _key);
        return;
    }
    std::string text =
        _isContainsDynamicValue && !_dictValues.empty() ? Fill(found->second, _dictValues) : found->second;
    if (_curText) {
        _curText->SetText(std::move(text));
    }
}

void LocalizedLabel::UpdateUI() {
    const auto& dictionary = Localization::Instance().DictLocalizationData();
    // Tested first so that a missing key stays silent here, where SetupText would log an error.
    if (!dictionary.empty() && dictionary.contains(_key)) {
        SetupText(dictionary);
    }
}

void LocalizedLabel::ShowValue() {
    const auto& dictionary = Localization::Instance().DictLocalizationData();
    // Only the preview changes, with its placeholders unfilled; a missing key keeps the old
    // preview.
    if (auto found = dictionary.find(_key); found != dictionary.end()) {
        _value = found->second;
    }
}

void LocalizedLabel::OnStart() {
    auto& service = Localization::Instance();
    service_ = &service;
    SetupText(service.DictLocalizationData());
    subscription_ = service.OnChangeLocalization.Connect([this] {
        SetupText(Localization::Instance().DictLocalizationData());
        UpdateUI();
    });
}

void LocalizedLabel::OnDestroyed() {
    // The callback captures this label, so it must not outlive it. The stored reference is used
    // because Instance() would create a new service if none were left.
    if (service_) {
        service_->OnChangeLocalization.Disconnect(subscription_);
    }
}

void LocalizationText::SetText(std::string text) {
    if (_curText) {
        _curText->SetText(std::move(text));
    }
}

} // namespace Ultility::Localization
