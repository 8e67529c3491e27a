#pragma once

#include "framework/config/BaseConfig.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvane {

/// A list of tables loaded together. Its resource "Configs/<name>.json" is one JSON object:
///   {"mode": "Singleton", "configs": ["ConfigProperty", "Localization"]}
/// and each table's rows are in "Configs/<table>.json", one row a line.
class ConfigBatch {
public:
    enum class BatchMode { Normal = 0, Singleton = 1, Merge = 2 };

    BatchMode mode = BatchMode::Normal;
    std::vector<std::shared_ptr<BaseConfig>> configs;

    /// Singleton: each table becomes its class's instance and is published in the store under its full
    /// name. Merge: each is merged into its class's instance. Normal: nothing.
    void Load();

    /// The batch of that name; the same batch and the same table objects every time. Null (logged) when
    /// the batch is missing or names a table class that is not registered.
    static std::shared_ptr<ConfigBatch> FromResources(std::string_view name);

    /// Table classes by the name batches use for them. Registered once at start-up.
    using Factory = std::function<std::shared_ptr<BaseConfig>()>;
    static void RegisterTable(std::string name, Factory factory);
    template <class Table>
    static void RegisterTable(std::string name) {
        RegisterTable(std::move(name), [] { return std::make_shared<Table>(); });
    }
    /// The rows of one table file, read into a new table of the registered class; null when unknown.
    static std::shared_ptr<BaseConfig> LoadTable(std::string_view name);
};

} // namespace Tolvane
