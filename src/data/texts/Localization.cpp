#include "data/texts/Localization.h"

#include "data/UserData.h"
#include "data/texts/LocalizationData.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace Ultility::Localization {
namespace {

using L = ::Language::ELocalizationLanguage;

/// The language as text styles name it: "zh_Hans" is "zh-Hans".
std::string TagOf(L language) {
    std::string tag = ::Language::NameOf(language);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

engine::Ref<Localization>& Cached() {
    static engine::Ref<Localization> instance;
    return instance;
}

} // namespace

Localization& Localization::Instance() {
    if (!Cached()) {
        Cached() = engine::World::Get().FindObjectOfType<Localization>();
    }
    if (!Cached()) {
        Cached() = &engine::GameObject::Create("Localization").AddComponent<Localization>();
    }
    return *Cached().Get();
}

void Localization::OnCreated() {
    engine::World::Get().KeepAcrossLoads(gameObject());
    if (Cached() && Cached().Get() != this) {
        engine::GameObject::Destroy(*this);
        return;
    }
    Cached() = this;
    // Filled now, not on the first frame: labels and screens built in the same frame as the service
    // (the whole first scene) look their keys up before any first frame runs.
    _localizationLanguage = SavedLanguage();
    LoadLocalizationFiles();
}

void Localization::OnStart() {
    if (Cached().Get() != this) {
        return;
    }
    // The saved profile may have been loaded over the defaults since the service was made.
    LocalizationLanguage(SavedLanguage());
}

L Localization::SavedLanguage() {
    auto language = Grimhollow::UserData::LanguageSelected().Value();
    return language ? language->language : L::en;
}

void Localization::OnDestroyed() {
    if (Cached().Get() == this) {
        Cached() = nullptr;
    }
}

void Localization::LocalizationLanguage(L language) {
    _localizationLanguage = language;
    LoadLocalizationFiles();
    OnChangeLocalization.Emit();
}

void Localization::LoadLocalizationFiles() {
    // Labels that name no language of their own follow this one: its Han glyph forms and its line breaks.
    engine::Text::SetInterfaceLanguage(TagOf(_localizationLanguage));
    if (!_localizationData) {
        _localizationData = LocalizationData::Load();
    }
    if (!_localizationData) {
        engine::Log::Error("Cannot find language asset at path: {}", _exportAssetPath);
        engine::Log::Error("Please check path {}", _languageFolderPath);
        return;
    }
    GetLocalizationValueBaseOnKey(_localizationLanguage);
}

// Vietnamese has a column but is not offered yet; its rows are passed over like an unknown language's.
void Localization::GetLocalizationValueBaseOnKey(L language) {
    _dictLocalizationData.clear();
    for (const auto& item : _localizationData->ArrItems) {
        if (_dictLocalizationData.contains(item.key)) {
            engine::Log::Warning("This key is duplicated: {}", item.key); // the first row keeps it
            continue;
        }
        const std::string* text = item.Text(language);
        if (text == nullptr || language == L::vi) {
            continue;
        }
        _dictLocalizationData.emplace(item.key, *text);
    }
    if (_dictLocalizationData.empty()) {
        engine::Log::Error("Cannot find this language {}", ::Language::NameOf(language));
    }
}

void Localization::ClearDict() {
    _dictLocalizationData.clear();
    _localizationData.reset();
    _languageFolderPath.clear();
    _exportAssetPath.clear();
}

} // namespace Ultility::Localization
