#pragma once
// Typed values that the tasks of one tree share, looked up by name.

#include <memory>
#include <string>
#include <typeinfo>

namespace pk::bt {

class SharedVariable {
  public:
    virtual ~SharedVariable() = default;
    virtual std::unique_ptr<SharedVariable> Clone() const = 0;
    // Takes the value of a variable of the same type; false when the types differ.
    virtual bool Assign(const SharedVariable& other) = 0;
    virtual const std::type_info& ValueType() const = 0;
};

template <class T>
class Shared : public SharedVariable {
  public:
    using ValueT = T;
    Shared() = default;
    explicit Shared(T v) : value(std::move(v)) {}

    std::unique_ptr<SharedVariable> Clone() const override { return std::make_unique<Shared<T>>(value); }
    bool Assign(const SharedVariable& other) override {
        auto* same = dynamic_cast<const Shared<T>*>(&other);
        if (!same) return false;
        value = same->value;
        return true;
    }
    const std::type_info& ValueType() const override { return typeid(T); }

    T value{};
};

}  // namespace pk::bt
