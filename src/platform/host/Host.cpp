/*
 * Forwards static calls, constructions and field reads to the host that is current at that moment,
 * while calls on an object go straight to that object. RunOnUiThread joins the two ways: it reads
 * the activity through the host, then calls it by name.
 */
#include "platform/host/Host.h"

#include "platform/core/Log.h"

namespace pk::host {

Host& Bridge::Require() {
    Host* host = Host::Current();
    if (!host) throw HostError("no platform side is attached");
    return *host;
}

Value Bridge::CallStatic(const std::string& className, const std::string& method, const Args& args) {
    if (diagnostics_) log::Debug("[Bridge] {}.{}({})", className, method, DescribeArgs(args));
    return Require().CallStatic(className, method, args);
}

ObjectRef Bridge::New(const std::string& className, const Args& args) {
    if (diagnostics_) log::Debug("[Bridge] new {}({})", className, DescribeArgs(args));
    return Require().New(className, args);
}

Value Bridge::Call(const ObjectRef& target, const std::string& method, const Args& args) {
    // Must precede the logging, which already reads the target's class and id.
    if (!target) throw HostError("call of " + method + " on a null object");
    if (diagnostics_)
        log::Debug("[Bridge] {}#{}.{}({})", target->ClassName(), target->Id(), method, DescribeArgs(args));
    return target->Call(method, args);
}

Value Bridge::GetStatic(const std::string& className, const std::string& field) {
    return Require().GetStatic(className, field);
}

ObjectRef Bridge::CurrentActivity() {
    // A null activity passes through here and fails only when something is called on it.
    return GetStatic(kPlayerClass, kCurrentActivity).AsObject();
}

void Bridge::RunOnUiThread(Runnable runnable) {
    Call(CurrentActivity(), "runOnUiThread", {std::move(runnable)});
}

}  // namespace pk::host
