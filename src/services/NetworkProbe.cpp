/*
 * Runs web requests as coroutines that check for completion once a frame, and asks Android whether
 * a network is connected. PingReachableHost starts WaitPingDone, which builds a GET request and
 * awaits it through WebUtil. Both DoServerRequest overloads end in Run, which differs for them
 * only in the limit and in who sends the request.
 */
#include "services/NetworkProbe.h"

#include "platform/async/Routines.h"
#include "platform/async/Wait.h"
#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/net/WebRequest.h"

namespace pk {

using host::Bridge;

Task WebUtil::Run(std::shared_ptr<WebRequest> request, std::function<void(bool)> action, float limit,
                  bool send) {
    if (send) request->Send();
    float timer = 0;
    bool failed = false;
    while (!request->IsDone()) {
        // The comparison is strict and comes before the frame's time is added: with a limit of 4
        // and frames of 0.5, the timer passes through 4.0 and the loop stops at 4.5, after nine
        // waits.
        if (timer > limit) {
            failed = true;
            break;
        }
        timer += Time::DeltaTime();
        co_await Wait::Frames(1);
    }
    if (!request->IsDone() || !request->Response().error.empty() || !request->Response().ok) failed = true;
    // Released on every path: an unfinished request is abandoned.
    if (!request->IsDone()) request->Cancel();
    if (action) action(!failed);
}

Task WebUtil::DoServerRequest(std::shared_ptr<WebRequest> request, std::function<void(bool)> action,
                              float limit) {
    return Run(std::move(request), std::move(action), limit, true);
}

Task WebUtil::DoServerRequest(std::shared_ptr<WebRequest> request, std::function<void(bool)> action) {
    // The request must already be sent; otherwise the loop just waits for the limit to run out.
    return Run(std::move(request), std::move(action), timeOut, false);
}

void NetworkProbe::PingReachableHost() {
    const std::string address = Config::Main().Text("network.reachableAddress");
    if (address.empty()) return;
    // Set only past the address check, so Pinged() stays false when nothing was started.
    pinged_ = true;
    Routines::Start(*this, WaitPingDone(address));
}

// Static, with the address held by value, so the routine keeps no pointer to the probe.
Task NetworkProbe::WaitPingDone(std::string address) {
    auto request = WebRequest::Get(std::move(address));
    request->SetTimeLimit(30);
    co_await WebUtil::DoServerRequest(
        request, [](bool) {}, 30);
}

host::ObjectRef NetworkProbe::ClassForName(const std::string& className) {
    return Bridge::CallStatic("java.lang.Class", "forName", {className}).AsObject();
}

bool NetworkProbe::IsInternetAvailable() {
    try {
        const host::Value service = Bridge::GetStatic("android.content.Context", "CONNECTIVITY_SERVICE");
        host::ObjectRef manager =
            Bridge::Call(Bridge::CurrentActivity(), "getSystemService", {service}).AsObject();
        host::ObjectRef cast =
            Bridge::Call(ClassForName("android.net.ConnectivityManager"), "cast", {manager}).AsObject();
        host::ObjectRef info = Bridge::Call(cast, "getActiveNetworkInfo").AsObject();
        // Android gives no network info when no network is active, and that counts as offline, as
        // does an exception below.
        return info && Bridge::Call(info, "isConnected").AsBool();
    } catch (const std::exception& e) {
        log::Info("[Network] {}", e.what());
        return false;
    }
}

}  // namespace pk
