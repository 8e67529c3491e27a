#include "framework/context/Property.h"

#include "framework/context/UserContext.h"

#include <memory>

namespace Tolvane {
namespace {

// A null record pointer counts as no value, like an empty box.
bool IsEmpty(const TypeInfo& type, const std::any& value) {
    if (!value.has_value()) {
        return true;
    }
    return type.isNull(value);
}

} // namespace

Property::Property(std::string key, const TypeInfo& type, std::any defaultValue, UserContext* store)
    : key_(std::move(key)), type_(&type), value_(std::move(defaultValue)), store_(store) {}

bool Property::HasValue() const {
    return !IsEmpty(*type_, value_);
}

bool Property::IsEqual(const TypeInfo& type, const std::any& a, const std::any& b) {
    bool aEmpty = IsEmpty(type, a);
    bool bEmpty = IsEmpty(type, b);
    if (aEmpty || bEmpty) {
        return aEmpty && bEmpty;
    }
    if (a.type() != b.type()) {
        return false;
    }
    return type.equal(a, b);
}

void Property::SetValue(std::any value) {
    if (IsEqual(*type_, value_, value)) {
        return;
    }
    value_ = std::move(value);
    Publish();
}

void Property::SetAndRaise(std::any value) {
    value_ = std::move(value);
    Publish();
}

void Property::Raise() {
    Publish();
}

bool Property::SetFromJson(std::string_view text, std::string& error) {
    std::any read;
    if (!type_->fromJson(text, read, error)) {
        return false;
    }
    SetValue(std::move(read));
    return true;
}

engine::Disposable Property::Subscribe(std::function<void(const Property&)> observer) {
    observer(*this);
    return subject_.Subscribe(
        [observer = std::move(observer)](const Property* property) { observer(*property); });
}

void Property::Publish() {
    if (store_ != nullptr) {
        store_->Publish(*this);
    }
    subject_.OnNext(this);
}

} // namespace Tolvane
