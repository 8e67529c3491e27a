#include "engine/reactive/CompositeDisposable.h"

namespace engine {

struct CompositeDisposable::Members {
    std::vector<Disposable> items;
    bool disposed = false;
    /// Empties the group, disposing in order of addition. A member's disposal may add to the group.
    void DisposeAll() {
        while (!items.empty()) {
            auto taken = std::move(items);
            items.clear();
            for (const Disposable& item : taken) {
                item.Dispose();
            }
        }
    }
};

CompositeDisposable::CompositeDisposable() : members_(std::make_shared<Members>()) {}

CompositeDisposable::~CompositeDisposable() {
    Dispose();
}

void CompositeDisposable::Add(Disposable disposable) {
    if (members_->disposed) {
        disposable.Dispose();
        return;
    }
    auto& items = members_->items;
    // A long-lived group collects ended members; drop them now and then so it does not grow for ever.
    if (items.size() >= 32 && items.size() == items.capacity()) {
        std::erase_if(items, [](const Disposable& item) { return item.IsDisposed(); });
    }
    items.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
    auto keep = members_;
    keep->DisposeAll();
}

void CompositeDisposable::Dispose() {
    auto keep = members_;
    keep->disposed = true;
    keep->DisposeAll();
}

bool CompositeDisposable::IsDisposed() const {
    return members_->disposed;
}

std::size_t CompositeDisposable::Count() const {
    std::size_t count = 0;
    for (const Disposable& item : members_->items) {
        count += item.IsDisposed() ? 0 : 1;
    }
    return count;
}

void CompositeDisposable::AddTo(const Component& owner) {
    Disposable::Create([weak = std::weak_ptr(members_)] {
        if (auto members = weak.lock()) {
            members->disposed = true;
            members->DisposeAll();
        }
    }).AddTo(owner);
}

} // namespace engine
