#pragma once

#include "engine/assets/JsonTable.h"
#include "engine/core/Log.h"
#include "framework/config/BaseConfig.h"
#include "framework/config/OrderedGroup.h"
#include "framework/context/UserContext.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Tolvane {

/// The shape every generated table shares. `Self` is the table class, `Row` its row record, which needs
///   static void Read(const engine::TableRow& source, Row& row);   // typed field reads with reports
///   bool operator==(const Row&) const = default;                  // for merging
///   void to_json(nlohmann::json&, const Row&);                    // for listings (in the .cpp)
/// A table with an index overrides BuildIndexers and IndexKey; one with a group overrides BuildGroups.
template <class Self, class Row>
class ConfigTable : public BaseConfig, public std::enable_shared_from_this<Self> {
public:
    using RowType = Row;

    /// The rows, in sheet order. The table owns them; indexes point into this array.
    std::vector<Row> dataArray;

    /// The table that is its class's instance; empty until a batch in singleton mode makes one.
    static std::shared_ptr<Self>& Instance() {
        static std::shared_ptr<Self> instance;
        return instance;
    }

    void Singleton() override {
        if (Instance()) {
            engine::Log::Info("Override singleton!!!!!!!!");
        }
        Instance() = std::static_pointer_cast<Self>(this->shared_from_this());
    }

    void Merge() override {
        if (Instance()) {
            Instance()->Merge(*this);
        }
    }

    void Merge(const BaseConfig& other) override {
        const auto* same = dynamic_cast<const Self*>(&other);
        if (same == nullptr || same == this) {
            return;
        }
        std::vector<Row> merged;
        const std::vector<Row>* sources[] = {&dataArray, &same->dataArray};
        for (const std::vector<Row>* rows : sources) {
            for (const Row& row : *rows) {
                if (std::find(merged.begin(), merged.end(), row) == merged.end()) {
                    merged.push_back(row);
                }
            }
        }
        dataArray = KeepLastPerKey(std::move(merged));
        BuildIndexers();
        BuildGroups();
    }

    void Publish(UserContext& store) override {
        if (Property* property =
                store.GetOrCreate(TypeOf<Self>().fullName, TypeOf<Self>(), std::shared_ptr<Self>())) {
            property->SetValue(std::static_pointer_cast<Self>(this->shared_from_this()));
        }
    }

    void Read(const engine::JsonTable& table) override {
        dataArray.clear();
        dataArray.reserve(table.Size());
        for (engine::TableRow source : table) {
            Row row{};
            Row::Read(source, row);
            dataArray.push_back(std::move(row));
        }
        BuildIndexers();
        BuildGroups();
    }

    /// The rows for which `predicate` holds, in row order.
    std::vector<Row> Query(const std::function<bool(const Row&)>& predicate) const {
        std::vector<Row> rows;
        std::copy_if(dataArray.begin(), dataArray.end(), std::back_inserter(rows), predicate);
        return rows;
    }

    virtual void BuildIndexers() {}
    virtual void BuildGroups() {}

protected:
    /// The indexed column's value as text, for tables with an index; merging keeps one row per key.
    virtual std::optional<std::string> IndexKey(const Row&) const { return std::nullopt; }

    /// Fills `index` from `key` of every row; a repeated value logs "Duplicated Value " and the first row
    /// keeps the key, so the earliest row of a sheet wins as a designer would read it.
    template <class Key>
    void BuildIndex(std::map<Key, const Row*>& index, Key Row::*key) {
        index.clear();
        for (const Row& row : dataArray) {
            if (!index.emplace(row.*key, &row).second) {
                engine::Log::Error("Duplicated Value {}", row.*key);
            }
        }
    }

    template <class Key>
    void BuildGroup(OrderedGroup<Key, Row>& group, Key Row::*key) {
        group.Clear();
        for (const Row& row : dataArray) {
            group.Add(row.*key, &row);
        }
    }

private:
    // A row of the merged table replaces the earlier row with the same key and takes its place.
    std::vector<Row> KeepLastPerKey(std::vector<Row> rows) const {
        if (rows.empty() || !IndexKey(rows.front())) {
            return rows;
        }
        std::vector<Row> kept;
        std::map<std::string, std::size_t> slot;
        for (Row& row : rows) {
            auto [at, isNew] = slot.emplace(*IndexKey(row), kept.size());
            if (isNew) {
                kept.push_back(std::move(row));
            } else {
                kept[at->second] = std::move(row);
            }
        }
        return kept;
    }
};

} // namespace Tolvane
