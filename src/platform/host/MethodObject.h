#pragma once
// A platform object of the desktop host, whose methods are lambdas defined by name.

#include <functional>
#include <map>
#include <string>

#include "platform/host/HostValue.h"

namespace pk::host {

class MethodObject : public Object {
  public:
    using Method = std::function<Value(const Args&)>;
    using Object::Object;

    MethodObject& Def(const std::string& name, Method method) {
        methods_[name] = std::move(method);
        return *this;
    }
    Value Call(const std::string& method, const Args& args) override {
        auto it = methods_.find(method);
        if (it == methods_.end()) return Object::Call(method, args);
        return it->second(args);
    }

    // What the object carries (an intent's extras, a clip's text), main thread only.
    std::map<std::string, Value> data;

  private:
    std::map<std::string, Method> methods_;
};

inline const Value& Arg(const Args& args, std::size_t i) {
    if (i >= args.size()) throw HostError("a platform call lacks an argument");
    return args[i];
}

}  // namespace pk::host
