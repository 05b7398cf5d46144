#pragma once
// At start-up the splash touches the network once: the probe fetches the configured reachable
// address and ignores the outcome. With no address configured it makes no request at all.
// WebUtil runs one request on the frame loop with a limit on scaled time and reports the outcome.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/LazySceneSingleton.h"
#include "platform/async/Task.h"
#include "platform/host/HostValue.h"

namespace pk {

class WebRequest;

class WebUtil {
  public:
    static constexpr float timeOut = 4;
    // Sends the request, waits until it is done or more than `limit` seconds of scaled time have
    // passed, and calls `action(!failed)` exactly once. An unfinished request is abandoned.
    static Task DoServerRequest(std::shared_ptr<WebRequest> request, std::function<void(bool)> action,
                                float limit);
    // The same for a request already sent, with the limit of `timeOut`.
    static Task DoServerRequest(std::shared_ptr<WebRequest> request, std::function<void(bool)> action);

  private:
    static Task Run(std::shared_ptr<WebRequest> request, std::function<void(bool)> action, float limit,
                    bool send);
};

class NetworkProbe : public LazySceneSingleton<NetworkProbe> {
  public:
    void NetworkConnect() {}
    void PingReachableHost();
    // Whether a request was started (false without an address).
    bool Pinged() const { return pinged_; }

  private:
    static Task WaitPingDone(std::string address);
    bool IsInternetAvailable();
    static host::ObjectRef ClassForName(const std::string& className);
    void NetworkUseable(bool) {}
    static std::map<std::string, std::string> GetDictionary(const std::string& key,
                                                            const std::string& value) {
        return {{key, value}};
    }
    bool pinged_ = false;
};

}  // namespace pk
