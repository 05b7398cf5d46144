#pragma once
// Callback lists. A listener either belongs to the signal's owner (plain Add) or to an owner of its
// own (Add with a Lifetime), in which case it is skipped and dropped once that owner is gone.
// Listeners added during an invocation are not called in it; removed ones are not called again.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Weak.h"

namespace pk {

template <class... Args>
class Signal {
  public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Callback callback) { return AddEntry(std::move(callback), {}, false); }
    Id Add(const Lifetime& owner, Callback callback) {
        return AddEntry(std::move(callback), owner.Watch(), true);
    }
    void Remove(Id id) {
        for (auto& entry : entries_)
            if (entry.id == id) entry.callback = nullptr;
    }
    void Clear() {
        for (auto& entry : entries_) entry.callback = nullptr;
    }
    bool Empty() const {
        for (auto& entry : entries_)
            if (entry.callback && (!entry.owned || !entry.owner.expired())) return false;
        return true;
    }

    void Invoke(Args... args) {
        const std::size_t count = entries_.size();
        ++depth_;
        for (std::size_t i = 0; i < count; ++i) {
            if (!entries_[i].callback) continue;
            if (entries_[i].owned) {
                auto alive = entries_[i].owner.lock();
                if (!alive || !*alive) {
                    entries_[i].callback = nullptr;
                    continue;
                }
            }
            Callback callback = entries_[i].callback;  // survives a Remove from inside
            callback(args...);
        }
        if (--depth_ == 0) Compact();
    }

  private:
    struct Entry {
        Id id;
        Callback callback;
        std::weak_ptr<const bool> owner;
        bool owned;
    };
    Id AddEntry(Callback callback, std::weak_ptr<const bool> owner, bool owned) {
        entries_.push_back({++lastId_, std::move(callback), std::move(owner), owned});
        return lastId_;
    }
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.callback; });
    }

    std::vector<Entry> entries_;
    Id lastId_ = 0;
    int depth_ = 0;
};

}  // namespace pk
