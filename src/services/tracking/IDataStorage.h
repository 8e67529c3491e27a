#pragma once

#include <string>

namespace Tolvane {

/// A record saved under one key of the key-value store.
class IDataStorage {
public:
    virtual ~IDataStorage() = default;
    virtual std::string StorageKey() const = 0;
    virtual void LoadData() = 0;
    virtual void SaveData() = 0;
    /// Removes the saved entry; the record in memory stays.
    virtual void ClearData() = 0;
};

} // namespace Tolvane
