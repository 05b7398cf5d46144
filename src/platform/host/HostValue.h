#pragma once
// What passes over the bridge to the platform side: plain values, texts, text arrays, platform
// objects, callback proxies and runnables. A call that the platform cannot make throws HostError,
// as a platform call fails on a device; the caller decides whether to catch it.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace pk::host {

class Object;
class Proxy;
using ObjectRef = std::shared_ptr<Object>;
using ProxyRef = std::shared_ptr<Proxy>;
using Runnable = std::function<void()>;
using TextArray = std::vector<std::string>;

class HostError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Value {
  public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : v_(v) {}
    Value(int v) : v_(std::int64_t{v}) {}
    Value(std::int64_t v) : v_(v) {}
    Value(float v) : v_(double{v}) {}
    Value(double v) : v_(v) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(TextArray v) : v_(std::move(v)) {}
    Value(ObjectRef v) : v_(std::move(v)) {}
    Value(ProxyRef v) : v_(std::move(v)) {}
    Value(Runnable v) : v_(std::move(v)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsObject() const { return std::holds_alternative<ObjectRef>(v_) && std::get<ObjectRef>(v_); }

    // Typed reads; a value of another kind throws HostError.
    bool AsBool() const;
    std::int64_t AsLong() const;
    int AsInt() const { return static_cast<int>(AsLong()); }
    double AsDouble() const;
    const std::string& AsText() const;
    const TextArray& AsTextArray() const;
    ObjectRef AsObject() const;  // null stays null
    ProxyRef AsProxy() const;
    // The proxy when this holds one, else null; never throws.
    ProxyRef AsProxyIfAny() const {
        const ProxyRef* p = std::get_if<ProxyRef>(&v_);
        return p ? *p : nullptr;
    }
    const Runnable& AsRunnable() const;

    // A readable form for logs and the recording host: 2, true, "text", ["a","b"], <Class#3>.
    std::string Describe() const;

  private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, TextArray, ObjectRef, ProxyRef,
                 Runnable>
        v_;
};

using Args = std::vector<Value>;

std::string DescribeArgs(const Args& args);

// A platform object, made by the host. Calls on it are dispatched by method name.
class Object {
  public:
    explicit Object(std::string className);
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& ClassName() const { return className_; }
    int Id() const { return id_; }
    virtual Value Call(const std::string& method, const Args& args);

  private:
    std::string className_;
    int id_;
};

}  // namespace pk::host
