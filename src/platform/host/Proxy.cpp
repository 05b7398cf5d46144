/*
 * Looks a platform call up by its name and runs the handler on the thread that made the call.
 */
#include "platform/host/Proxy.h"

#include "platform/core/Log.h"

namespace pk::host {

Value Proxy::Invoke(const std::string& method, const Args& args) {
    auto it = handlers_.find(method);
    if (it == handlers_.end()) {
        log::Warn("[Bridge] {} has no method {}", interfaceName_, method);
        return {};
    }
    return it->second(args);
}

}  // namespace pk::host
