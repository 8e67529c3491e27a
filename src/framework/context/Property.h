#pragma once

#include "engine/reactive/Subject.h"
#include "framework/context/TypeInfo.h"

#include <any>
#include <functional>
#include <string>

namespace Tolvane {

class UserContext;

/// One keyed value of the user-data store, with its declared type and a change stream.
/// Setting an equal value notifies nobody; SetAndRaise and Raise always notify. The store hears of every
/// change before the property's own subscribers, so the save is written before any screen redraws.
class Property {
public:
    Property(std::string key, const TypeInfo& type, std::any defaultValue, UserContext* store);

    const std::string& Key() const { return key_; }
    const TypeInfo& DataType() const { return *type_; }
    const std::any& Value() const { return value_; }
    bool HasValue() const;

    void SetValue(std::any value);
    void SetAndRaise(std::any value);
    void Raise();
    /// The value read from JSON text as the declared type; false (and the property unchanged) on failure.
    bool SetFromJson(std::string_view text, std::string& error);

    /// Empty equals only empty; value types by value, strings by text, records and tables by identity.
    static bool IsEqual(const TypeInfo& type, const std::any& a, const std::any& b);

    /// Tells `observer` the current value at once, then every publication.
    engine::Disposable Subscribe(std::function<void(const Property&)> observer);

private:
    void Publish();

    std::string key_;
    const TypeInfo* type_;
    std::any value_;
    UserContext* store_;
    engine::Subject<const Property*> subject_;
};

} // namespace Tolvane
