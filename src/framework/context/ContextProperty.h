#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "framework/context/UserContext.h"

#include <functional>
#include <string>

namespace Tolvane {

/// A typed handle on one property of the user-data store, found by key on first use (by default the
/// full name of T, which is how tables are found). Handles with the same key share one value.
/// Values, ints, longs, floats, bools, strings and enumerations are read by value; records and tables
/// as std::shared_ptr<T>.
template <class T>
class ContextProperty {
public:
    using ValueType = HeldValue<T>;

    ContextProperty() : key_(TypeOf<T>().fullName) {}
    explicit ContextProperty(std::string key) : key_(std::move(key)) {}
    ContextProperty(const ContextProperty&) = delete;
    ContextProperty& operator=(const ContextProperty&) = delete;
    ~ContextProperty() { sc_.Dispose(); }

    const std::string& Key() const { return key_; }

    /// The backing property, resolved on first use; null after a type mismatch (looked up again next time).
    Property* RawData() {
        if (data_ == nullptr) {
            data_ = UserContext::Instance().GetOrCreate(key_, TypeOf<T>(), DefaultValue());
        }
        return data_;
    }

    /// T's default when there is no value (or the key is declared with another type).
    ValueType Value() { return Read(RawData()); }
    /// Publishes only on a change.
    void SetValue(ValueType value) {
        if (Property* property = RawData()) {
            property->SetValue(std::any(std::move(value)));
        }
    }
    void SetAndRaise(ValueType value) {
        if (Property* property = RawData()) {
            property->SetAndRaise(std::any(std::move(value)));
        }
    }
    /// Publishes the current value again: after a record held here was changed in place.
    void Raise() {
        if (Property* property = RawData()) {
            property->Raise();
        }
    }
    /// Leaves the property with no value at all.
    void Clear() {
        if (Property* property = RawData()) {
            property->SetValue(std::any());
        }
    }

    /// The current value at once, then every publication. The subscription belongs to this handle.
    engine::Disposable Subscribe(std::function<void(const ValueType&)> observer) {
        Property* property = RawData();
        if (property == nullptr) {
            return {};
        }
        auto subscription = property->Subscribe(
            [observer = std::move(observer)](const Property& changed) { observer(Read(&changed)); });
        sc_.Add(subscription);
        return subscription;
    }
    /// Ends every subscription made through this handle, for good.
    void Dispose() { sc_.Dispose(); }

private:
    // Strings, records and tables start with no value at all; the others with T's zero.
    static std::any DefaultValue() {
        if constexpr (std::is_same_v<T, std::string>) {
            return {};
        } else {
            return std::any(ValueType{});
        }
    }

    static ValueType Read(const Property* property) {
        if (property == nullptr || !property->HasValue()) {
            return ValueType{};
        }
        const auto* held = std::any_cast<ValueType>(&property->Value());
        if (held == nullptr) {
            throw InvalidCastError(std::string("Invalid Cast ") + property->DataType().fullName + " to " +
                                   TypeOf<T>().fullName);
        }
        return *held;
    }

    engine::CompositeDisposable sc_;
    Property* data_ = nullptr;
    std::string key_;
};

} // namespace Tolvane
