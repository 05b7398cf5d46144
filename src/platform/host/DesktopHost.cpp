/*
 * Answers the game's by-name platform calls from a table of class entries, each with static
 * methods, static fields and an optional maker. The constructor fills the table through the Define
 * functions; lookups take no lock, so entries must not be added once several threads may call.
 * Calls on instances bypass the table and go to the objects handed out, such as the activity,
 * whose runOnUiThread feeds the UI thread.
 */
#include "platform/host/DesktopHost.h"

#include <fmt/format.h>

#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/host/DesktopAdLibrary.h"
#include "platform/host/DesktopClients.h"

namespace pk::host {

DesktopSettings DesktopSettings::FromConfig() {
    DesktopSettings s;
    s.ratingAddress = Config::Main().Text("store.ratingAddress");
    s.ads = HouseAdSettings::FromConfig();
    return s;
}

int DesktopHost::VersionCode(const std::string& versionName) {
    int parts[3] = {0, 0, 0};
    // Parts that cannot be read stay zero: "1.2" gives 10200 and an empty name gives 0.
    std::sscanf(versionName.c_str(), "%d.%d.%d", &parts[0], &parts[1], &parts[2]);
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

DesktopHost::DesktopHost(DesktopSettings settings)
    : settings_(std::move(settings)), ui_("desktop UI thread"), callbacks_("desktop callbacks") {
    DefineActivity();
    DefineToolkit();
    DefineAndroid();
    DefineIntents();
    // Made last, when the class table, the activity and both threads exist, because the library
    // receives a reference to this host.
    ads_ = std::make_unique<DesktopAdLibrary>(*this);
}

DesktopHost::~DesktopHost() {
    // Members are destroyed in reverse order, ads_ first, so the threads end before a runnable
    // could reach a member that is gone.
    Shutdown();
    // A host made current since then stays attached.
    if (Host::Current() == this) Host::SetCurrent(nullptr);
}

void DesktopHost::Shutdown() {
    ui_.Stop();
    callbacks_.Stop();
}

void DesktopHost::Settle() {
    // Work on one thread may post to another that was already found idle; the later rounds catch
    // such follow-ups.
    for (int round = 0; round < 3; ++round) {
        ui_.WaitIdle(100);
        callbacks_.WaitIdle(100);
        ClientThread::Get().WaitIdle(100);
    }
}

void DesktopHost::DefineStatic(const std::string& className, const std::string& method, Method body) {
    classes_[className].statics[method] = std::move(body);
}

void DesktopHost::DefineField(const std::string& className, const std::string& field, Value value) {
    classes_[className].fields[field] = std::move(value);
}

void DesktopHost::DefineNew(const std::string& className, Maker maker) {
    classes_[className].maker = std::move(maker);
}

Value DesktopHost::CallStatic(const std::string& className, const std::string& method, const Args& args) {
    auto c = classes_.find(className);
    if (c != classes_.end()) {
        auto m = c->second.statics.find(method);
        if (m != c->second.statics.end()) return m->second(args);
    }
    throw HostError(fmt::format("{}.{} has no meaning on a desktop", className, method));
}

ObjectRef DesktopHost::New(const std::string& className, const Args& args) {
    auto c = classes_.find(className);
    // An entry may exist for its statics or fields alone; its maker is then empty and must not be
    // called.
    if (c != classes_.end() && c->second.maker) return c->second.maker(args);
    throw HostError(fmt::format("{} has no meaning on a desktop", className));
}

Value DesktopHost::GetStatic(const std::string& className, const std::string& field) {
    if (className == Bridge::kPlayerClass && field == Bridge::kCurrentActivity) return ObjectRef(activity_);
    auto c = classes_.find(className);
    if (c != classes_.end()) {
        auto f = c->second.fields.find(field);
        if (f != c->second.fields.end()) return f->second;
    }
    throw HostError(fmt::format("{}.{} has no meaning on a desktop", className, field));
}

void DesktopHost::DefineActivity() {
    activity_ = std::make_shared<MethodObject>(kActivityClass);
    activity_->Def("runOnUiThread", [this](const Args& args) {
        ui_.Post(Arg(args, 0).AsRunnable());
        return Value();
    });
    activity_->Def("getSystemService",
                   [this](const Args& args) { return Value(SystemService(Arg(args, 0).AsText())); });
    activity_->Def("startActivity", [this](const Args& args) { return StartActivity(args); });
    // The desktop process is its own application context.
    activity_->Def("getApplicationContext", [this](const Args&) { return Value(ObjectRef(activity_)); });
    // Both lambdas capture the host, not the shared pointer: an activity that held a reference to
    // itself would never be freed.
    activity_->Def("getApplication", [this](const Args&) { return Value(ObjectRef(activity_)); });
}

}  // namespace pk::host
