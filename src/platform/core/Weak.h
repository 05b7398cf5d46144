#pragma once
// Weak handles. Every node and component owns a Lifetime; anything that does not own an object
// holds a Weak<T>, which reads as empty once the object has been destroyed.

#include <memory>

namespace pk {

// Shared flag that its owner clears on destruction. Copyable watchers see the change.
class Lifetime {
  public:
    Lifetime() : alive_(std::make_shared<bool>(true)) {}
    ~Lifetime() { *alive_ = false; }
    Lifetime(const Lifetime&) : alive_(std::make_shared<bool>(true)) {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<const bool> Watch() const { return alive_; }
    // Marks the owner as gone before the destructor runs (deferred destruction).
    void End() { *alive_ = false; }
    bool Alive() const { return *alive_; }

  private:
    std::shared_ptr<bool> alive_;
};

// A non-owning reference that knows when its target is gone.
template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) { Reset(target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other)
        : target_(other.target_), alive_(other.alive_) {}

    void Reset(T* target = nullptr) {
        target_ = target;
        alive_ = target ? target->GetLifetime().Watch() : std::weak_ptr<const bool>{};
    }
    T* Get() const {
        auto alive = alive_.lock();
        return alive && *alive ? target_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

  private:
    template <class U>
    friend class Weak;
    T* target_ = nullptr;
    std::weak_ptr<const bool> alive_;
};

}  // namespace pk
