#pragma once

#include "engine/reactive/ReactiveProperty.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace Tolvane {

/// A loaded asset behind a path, whatever its type.
class IResource {
public:
    virtual ~IResource() = default;
    virtual const std::string& Path() const = 0;
    virtual std::type_index ResourceType() const = 0;
    virtual std::shared_ptr<void> Data() const = 0;
    /// Throws std::bad_cast when `data` is not of the resource's type (none is allowed).
    virtual void SetData(std::shared_ptr<void> data, std::type_index type) = 0;
};

/// An observable holder of one asset: subscribers get the current asset and every change.
template <class T>
class Resource : public engine::ReactiveProperty<std::shared_ptr<T>>, public IResource {
public:
    explicit Resource(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const override { return path_; }
    std::type_index ResourceType() const override { return typeid(T); }
    std::shared_ptr<void> Data() const override { return this->Value(); }
    void SetData(std::shared_ptr<void> data, std::type_index type) override {
        if (data != nullptr && type != std::type_index(typeid(T))) {
            throw std::bad_cast();
        }
        this->SetValue(std::static_pointer_cast<T>(data));
    }

private:
    std::string path_;
};

} // namespace Tolvane
