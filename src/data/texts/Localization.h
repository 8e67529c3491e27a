#pragma once

#include "data/profile/Language.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>

namespace Ultility::Localization {

struct LocalizationData;

/// The game's text service, kept across scene loads: the key-to-text dictionary of the chosen language.
/// Not the framework's text table Tolvane::Localization.
class Localization : public engine::Component {
public:
    std::string _languageFolderPath; ///< named in the missing-sheet message only
    std::string _exportAssetPath;    ///< named in the missing-sheet message only

    /// The instance; else the first in the loaded scenes; else a new object carrying one.
    static Localization& Instance();

    ::Language::ELocalizationLanguage LocalizationLanguage() const { return _localizationLanguage; }
    /// Stores the language, rebuilds the dictionary and then raises OnChangeLocalization, every time.
    void LocalizationLanguage(::Language::ELocalizationLanguage language);
    const std::map<std::string, std::string>& DictLocalizationData() const { return _dictLocalizationData; }
    /// Raised after every language write, after the rebuild.
    engine::Signal<> OnChangeLocalization;

    void LoadLocalizationFiles();
    void GetLocalizationValueBaseOnKey(::Language::ELocalizationLanguage language);
    void ClearDict();

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    static ::Language::ELocalizationLanguage SavedLanguage();
    ::Language::ELocalizationLanguage _localizationLanguage = ::Language::ELocalizationLanguage::en;
    std::shared_ptr<LocalizationData> _localizationData;
    std::map<std::string, std::string> _dictLocalizationData;
};

} // namespace Ultility::Localization
