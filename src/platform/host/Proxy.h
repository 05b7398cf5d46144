#pragma once
// A callback proxy: an object of the game that the platform side sees as an implementation of a
// named platform interface. The platform calls it by method name, on a thread of its own choosing;
// the proxy dispatches to the handler registered under that name. Handlers are registered while
// the proxy is built, before it is handed to the platform, and never change afterwards.

#include <functional>
#include <map>
#include <string>

#include "platform/host/HostValue.h"

namespace pk::host {

class Proxy {
  public:
    using Handler = std::function<Value(const Args&)>;

    explicit Proxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~Proxy() = default;
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    const std::string& InterfaceName() const { return interfaceName_; }
    bool Implements(const std::string& method) const { return handlers_.contains(method); }

    // Any thread. A method that the proxy does not implement is logged and answers null.
    Value Invoke(const std::string& method, const Args& args = {});

  protected:
    void On(std::string method, Handler handler) { handlers_[std::move(method)] = std::move(handler); }

  private:
    std::string interfaceName_;
    std::map<std::string, Handler> handlers_;
};

}  // namespace pk::host
