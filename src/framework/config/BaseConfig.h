#pragma once

#include <memory>
#include <string>

namespace engine {
class JsonTable;
}

namespace Tolvane {

class UserContext;

/// The base of every configuration table: an array of rows of one record type, loaded from a JSON table
/// file and brought into play by a ConfigBatch.
class BaseConfig {
public:
    virtual ~BaseConfig() = default;

    /// The name of the sheet the rows came from; only informative.
    std::string DataSource;

    /// The row record's full name.
    virtual const char* DataType() const = 0;
    /// Makes this table the instance of its class ("Override singleton!!!!!!!!" when one existed).
    virtual void Singleton() = 0;
    /// Merges this table into the instance of its class; nothing when there is none.
    virtual void Merge() = 0;
    /// Merges `other`'s rows into this table; nothing when it is of another class.
    virtual void Merge(const BaseConfig& other) = 0;
    /// Publishes this table in the store under its class's full name.
    virtual void Publish(UserContext& store) = 0;
    /// Replaces the rows with those of `table`, reporting bad fields by file and line; then builds the
    /// indexes and groups, as a table does when it is enabled.
    virtual void Read(const engine::JsonTable& table) = 0;
    /// The rows as compact JSON, for debug listings.
    virtual std::string ToJson() const = 0;
};

} // namespace Tolvane
