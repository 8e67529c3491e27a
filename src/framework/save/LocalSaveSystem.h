#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "framework/context/ContextProperty.h"
#include "framework/save/ConfigProperty.h"
#include "framework/systems/ISystem.h"

#include <map>
#include <string>
#include <vector>

namespace Tolvane {

/// Writes every change of a saved store key through to the device's key-value store at once. Which
/// keys are saved is data: the rows of the saved-property table with Device above 0.
class LocalSaveSystem : public ISystem {
public:
    LocalSaveSystem();
    static LocalSaveSystem* Instance() { return instance_; }

    void Setup() override;
    bool IsReady() const override { return true; }

    /// Loads the saved entries over the current values, then starts writing changes through.
    void Load();
    void LoadPropertyValue(Property* property);
    static bool IsValidValue(const std::optional<std::string>& text);
    /// Logs "Invalide data: " and the reason when the text is not of the property's type.
    void DeserializePropValue(Property& property, const std::string& text);
    void Save(const std::string& key);
    void OnPropertyChanged(Property& property);
    /// Writes every saved key and flushes to storage; false when nothing was written since the last one.
    bool SaveAll();
    void Clear(const std::string& key);
    void ClearAll();

    /// Saved key to the store's text, in table order (a snapshot; the game does not use it).
    std::vector<std::pair<std::string, std::optional<std::string>>> ReadSave();
    /// The snapshot as JSON text compressed with LZF (raw, no header).
    std::vector<std::uint8_t> GetSaveBinary();
    void LoadBinary(const std::map<std::string, std::string>& entries);

private:
    std::vector<const ConfigPropertyData*> SavedRows() const;

    static inline LocalSaveSystem* instance_ = nullptr;
    bool isDirty_ = false;
    UserContext* context_ = nullptr;
    engine::CompositeDisposable compositeDisposable_;
    ContextProperty<ConfigProperty> configProperty_;
};

} // namespace Tolvane
