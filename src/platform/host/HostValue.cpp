/*
 * Implements the typed reads of a bridge value, its readable form for logs, and the base of
 * platform objects. The reads go through one helper that turns a mismatch of kinds into HostError.
 */
#include "platform/host/HostValue.h"

#include <fmt/format.h>

#include <atomic>

#include "platform/host/Proxy.h"

namespace pk::host {

namespace {
// Returns a reference into the variant, valid only while the value lives and is not reassigned.
// get_if is used so that a mismatch gives HostError rather than the standard variant exception.
template <class T>
const T& Expect(const auto& v, const char* kind) {
    if (const T* p = std::get_if<T>(&v)) return *p;
    throw HostError(fmt::format("the platform answered something other than {}", kind));
}
}  // namespace

bool Value::AsBool() const {
    return Expect<bool>(v_, "a bool");
}

std::int64_t Value::AsLong() const {
    return Expect<std::int64_t>(v_, "an integer");
}

double Value::AsDouble() const {
    // Integers widen to double, so 2 reads as 2.0; the reverse does not hold, and AsLong throws on
    // a double.
    if (const auto* i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
    return Expect<double>(v_, "a number");
}

const std::string& Value::AsText() const {
    return Expect<std::string>(v_, "a text");
}
const TextArray& Value::AsTextArray() const {
    return Expect<TextArray>(v_, "a text array");
}

ObjectRef Value::AsObject() const {
    // A value without content holds no ObjectRef at all, so without this test a null answer would
    // throw.
    if (IsNull()) return nullptr;
    return Expect<ObjectRef>(v_, "an object");
}

ProxyRef Value::AsProxy() const {
    if (IsNull()) return nullptr;
    return Expect<ProxyRef>(v_, "a proxy");
}

const Runnable& Value::AsRunnable() const {
    return Expect<Runnable>(v_, "a runnable");
}

std::string Value::Describe() const {
    // std::visit needs a match for every alternative, so a new kind in the variant needs an
    // overload here too.
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return fmt::format("\"{}\"", s); }
        std::string operator()(const TextArray& a) const {
            std::string out = "[";
            for (std::size_t i = 0; i < a.size(); ++i) out += (i ? "," : "") + fmt::format("\"{}\"", a[i]);
            return out + "]";
        }
        std::string operator()(const ObjectRef& o) const {
            return o ? fmt::format("<{}>", o->ClassName()) : std::string("null");
        }
        std::string operator()(const ProxyRef& p) const {
            return p ? fmt::format("<proxy {}>", p->InterfaceName()) : std::string("null");
        }
        std::string operator()(const Runnable&) const { return "<runnable>"; }
    };
    return std::visit(Visitor{}, v_);
}

std::string DescribeArgs(const Args& args) {
    std::string out;
    // The separator precedes all but the first, so 2 and "a" give 2, "a" and no arguments give an
    // empty text.
    for (std::size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + args[i].Describe();
    return out;
}

Object::Object(std::string className) : className_(std::move(className)) {
    // One counter serves all classes; being atomic, it gives objects made on different threads
    // distinct ids, starting at 1.
    static std::atomic<int> lastId{0};
    id_ = ++lastId;
}

// The fallback for a class that does not override Call: every method name is unknown.
Value Object::Call(const std::string& method, const Args&) {
    throw HostError(fmt::format("{} has no method {}", className_, method));
}

}  // namespace pk::host
