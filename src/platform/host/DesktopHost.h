#pragma once
// The platform side on a Linux desktop. It answers the classes that the game calls by name: the ad
// and configuration library (with house cards in place of an ad network), the toolkit (version,
// store rating, policy page), mail intents and URIs, the clipboard, connectivity and toasts. A call
// that has no meaning on a desktop throws HostError, as a failing platform call does; nothing
// pretends to have worked. Runnables for the UI thread run on a real thread of the host, and the
// ad library's listener callbacks arrive on a second one.

#include <map>
#include <memory>
#include <string>

#include "platform/host/Host.h"
#include "platform/host/HouseAds.h"
#include "platform/host/MethodObject.h"
#include "platform/host/UiThread.h"

namespace pk::host {

class DesktopAdLibrary;

struct DesktopSettings {
    std::string versionName = PIKORA_VERSION;
    std::string ratingAddress;  // empty: the store's rating is not available
    HouseAdSettings ads;
    // Reads "store.ratingAddress" and the ad kinds.
    static DesktopSettings FromConfig();
};

class DesktopHost : public Host {
  public:
    static constexpr const char* kActivityClass = "android.app.Activity";

    explicit DesktopHost(DesktopSettings settings = DesktopSettings::FromConfig());
    ~DesktopHost() override;

    Value CallStatic(const std::string& className, const std::string& method, const Args& args) override;
    ObjectRef New(const std::string& className, const Args& args) override;
    Value GetStatic(const std::string& className, const std::string& field) override;
    void Shutdown() override;
    // Waits (briefly) until the host's threads have nothing left to do, so that a run on a virtual
    // clock sees the platform answer between two frames as a real one would.
    void Settle();

    UiThread& Ui() { return ui_; }
    UiThread& Callbacks() { return callbacks_; }
    const DesktopSettings& Settings() const { return settings_; }

    // The version code of a version name "1.2.3": 10203.
    static int VersionCode(const std::string& versionName);

    using Method = MethodObject::Method;
    using Maker = std::function<ObjectRef(const Args&)>;
    void DefineStatic(const std::string& className, const std::string& method, Method body);
    void DefineField(const std::string& className, const std::string& field, Value value);
    void DefineNew(const std::string& className, Maker maker);

  private:
    struct ClassEntry {
        std::map<std::string, Method> statics;
        std::map<std::string, Value> fields;
        Maker maker;
    };
    void DefineActivity();
    void DefineToolkit();
    void DefineAndroid();
    void DefineIntents();
    ObjectRef SystemService(const std::string& name);
    Value StartActivity(const Args& args);

    DesktopSettings settings_;
    std::map<std::string, ClassEntry> classes_;  // filled in the constructor, read-only afterwards
    std::shared_ptr<MethodObject> activity_;
    UiThread ui_;
    UiThread callbacks_;
    std::unique_ptr<DesktopAdLibrary> ads_;
};

}  // namespace pk::host
