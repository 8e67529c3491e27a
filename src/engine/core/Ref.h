#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

/// Thrown when an empty or dead Ref is dereferenced; the engine logs it with the component's name.
class NullReferenceError : public std::runtime_error {
public:
    explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

/// A weak reference to an engine Object. It tests false once its target is destroyed, and
/// throws NullReferenceError when dereferenced empty, so a stale pointer can never be followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    Ref(const Ref& other) { Reset(other.ptr_, other.life_); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) { Reset(other.Get()); }
    Ref(Ref&& other) noexcept : ptr_(other.ptr_), life_(other.life_) {
        other.ptr_ = nullptr;
        other.life_ = nullptr;
    }
    Ref& operator=(const Ref& other) {
        if (this != &other) {
            Reset(other.ptr_, other.life_);
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Clear();
            ptr_ = other.ptr_;
            life_ = other.life_;
            other.ptr_ = nullptr;
            other.life_ = nullptr;
        }
        return *this;
    }
    ~Ref() { Clear(); }

    explicit operator bool() const { return life_ != nullptr && life_->IsAlive(); }
    /// The target, or nullptr when empty or destroyed.
    T* Get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    /// The target as U when it is one, else an empty Ref.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T& Checked() const {
        if (!*this) {
            throw NullReferenceError(ptr_ == nullptr ? "empty reference dereferenced"
                                                     : "destroyed object dereferenced");
        }
        return *ptr_;
    }
    void Reset(T* target) {
        Reset(target, target != nullptr ? static_cast<const Object*>(target)->Life() : nullptr);
    }
    void Reset(T* target, LifeToken* life) {
        if (life != nullptr) {
            life->Acquire();
        }
        Clear();
        ptr_ = target;
        life_ = life;
    }
    void Clear() {
        if (life_ != nullptr) {
            life_->Release();
        }
        ptr_ = nullptr;
        life_ = nullptr;
    }

    T* ptr_ = nullptr;
    LifeToken* life_ = nullptr;
};

} // namespace engine
