#pragma once

#include "engine/reactive/Subject.h"
#include "framework/context/ContextProperty.h"
#include "framework/systems/ISystem.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tolvane {

class Localization;
class ResourceSystem;

/// The framework's text service. It follows the store's "Language" code, loads that language's table
/// through the resource service ("languages/<code>" or, in the tab-separated form, a column of
/// "languages/texts"), tells subscribers the new code, and answers look-ups by key. A language that
/// has no table, or whose code could leave the language folder, changes nothing.
class LocalizationSystem : public ISystem {
public:
    LocalizationSystem() { instance_ = this; }
    ~LocalizationSystem() override;
    static LocalizationSystem* Instance() { return instance_; }

    void Setup() override;
    bool IsReady() const override { return true; }

    const std::string& CurLang() const { return curLang_; }
    /// Ignored when empty or unchanged; otherwise loads the language in the configured form.
    void SetCurLang(const std::string& code);
    /// The current code at once (possibly ""), then every new one.
    engine::Disposable Subscribe(engine::Observer<std::string> observer);

    std::string GetText(const std::string& key) { return GetText(key, ""); }
    std::string GetText(const std::string& key, const std::string& context);
    /// The key itself when no text is found.
    std::string GetTextPO(const std::string& key, const std::string& context) const;
    std::string GetTextTab(const std::string& key, const std::string& context) const;
    void Merge(const Localization& table);

private:
    void LoadPo(const std::string& code);
    void LoadTab(const std::string& code);
    bool ReadTab();
    void Apply(const std::string& code);

    static inline LocalizationSystem* instance_ = nullptr;
    engine::Subject<std::string> languages_;
    ResourceSystem* rs_ = nullptr;
    UserContext* ctx_ = nullptr;
    std::string curLang_;
    int langIndex_ = 0;
    std::shared_ptr<Localization> loc_;
    std::optional<std::vector<std::vector<std::string>>> allTexts_;
    std::vector<std::string> langs_;
    std::map<std::string, std::size_t> keyIndexes_;
    ContextProperty<std::string> language_{"Language"};
};

/// The static look-up of the framework's texts.
struct LOC {
    static std::string GetText(const std::string& s);
};

} // namespace Tolvane
