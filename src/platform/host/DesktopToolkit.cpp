// The toolkit's classes and the standard classes of the platform, as the desktop answers them.

#include <SDL.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <filesystem>

#include "platform/core/MainThread.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/Opener.h"

namespace pk::host {

namespace {

// An interface other than loopback that is up and carries an address.
bool HasNetwork() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) throw HostError("cannot list the network interfaces");
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // An interface without an address has a null ifa_addr, so this test must come before the
        // family is read below.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        const int family = a->ifa_addr->sa_family;
        // Other address families, such as link-layer entries, do not count. IFF_RUNNING also rules
        // out an interface that is enabled but has no working link, such as one with its cable
        // unplugged.
        found = (family == AF_INET || family == AF_INET6) && (a->ifa_flags & IFF_RUNNING);
    }
    ::freeifaddrs(list);
    return found;
}

// Turns the opener's false result and message into the HostError that callers of the bridge
// expect.
void OpenOrFail(const std::string& address) {
    std::string error;
    if (!Opener::Open(address, &error)) throw HostError(error);
}

// May be called from any thread, since the work is posted to the main one. The presenter is looked
// up only when the task runs; if there is none by then, the notice is dropped.
void Notice(const std::string& text) {
    MainThread::Post([text] {
        if (auto* presenter = HouseAdPresenter::Current()) presenter->Notice(text);
    });
}

std::shared_ptr<MethodObject> Make(const std::string& className) {
    return std::make_shared<MethodObject>(className);
}

}  // namespace

void DesktopHost::DefineToolkit() {
    const std::string kit = "com.qv.androidtoolkit.";
    // The code is computed from the same setting that getVersionName returns, so the two cannot
    // disagree.
    DefineStatic(kit + "Version", "getVersionCode",
                 [this](const Args&) { return Value(VersionCode(settings_.versionName)); });
    DefineStatic(kit + "Version", "getVersionName",
                 [this](const Args&) { return Value(settings_.versionName); });
    DefineStatic(kit + "Network", "isNetworkConnect", [](const Args&) { return Value(HasNetwork()); });
    // A missing rating address is not an error to the caller: the player gets a notice and the
    // call returns normally. Only a failed opening throws.
    DefineStatic(kit + "ContactModule", "doRtpj", [this](const Args&) {
        if (settings_.ratingAddress.empty())
            Notice("store_rating_unavailable");
        else
            OpenOrFail(settings_.ratingAddress);
        return Value();
    });
    DefineStatic(kit + "PolicyActivity", "show", [](const Args& args) {
        const std::string address = Arg(args, 1).AsText();
        std::error_code ec;
        if (address.starts_with("file://") && !std::filesystem::exists(address.substr(7), ec))
            throw HostError("no such page: " + address);
        OpenOrFail(address);
        return Value();
    });
    DefineNew(kit + "LauncherType", [](const Args&) {
        auto launcher = Make("com.qv.androidtoolkit.LauncherType");
        // A desktop game is started by its player, never from a notification.
        launcher->Def("LuncherFromNortification", [](const Args&) { return Value(false); });
        return ObjectRef(launcher);
    });
}

// The names compared here are the values of the Context fields set in DefineAndroid. Each call
// makes a fresh object, so callers must not rely on identity.
ObjectRef DesktopHost::SystemService(const std::string& name) {
    if (name == "clipboard") {
        auto clipboard = Make("android.content.ClipboardManager");
        clipboard->Def("setPrimaryClip", [](const Args& args) {
            auto clip = std::dynamic_pointer_cast<MethodObject>(Arg(args, 0).AsObject());
            if (!clip) throw HostError("setPrimaryClip wants a clip");
            // The text is the entry that ClipData.newPlainText stored; anything but a text throws
            // before the clipboard is touched.
            const std::string text = clip->data["text"].AsText();
            if (SDL_SetClipboardText(text.c_str()) != 0) throw HostError(SDL_GetError());
            return Value();
        });
        return clipboard;
    }
    if (name == "connectivity") {
        auto manager = Make("android.net.ConnectivityManager");
        manager->Def("getActiveNetworkInfo", [](const Args&) -> Value {
            // Being offline is answered with null rather than an info object, so callers must test
            // for null. An info object is therefore a snapshot: its isConnected stays true even if
            // the network goes away later.
            if (!HasNetwork()) return Value();
            auto info = Make("android.net.NetworkInfo");
            info->Def("isConnected", [](const Args&) { return Value(true); });
            return ObjectRef(info);
        });
        return manager;
    }
    // No notification manager and no other service: the caller sees none.
    return nullptr;
}

void DesktopHost::DefineAndroid() {
    // This name matches no branch of SystemService, so asking for the notification service yields
    // null.
    DefineField("android.content.Context", "NOTIFICATION_SERVICE", "notification");
    DefineField("android.content.Context", "CLIPBOARD_SERVICE", "clipboard");
    DefineField("android.content.Context", "CONNECTIVITY_SERVICE", "connectivity");
    DefineStatic("android.content.ClipData", "newPlainText", [](const Args& args) {
        auto clip = Make("android.content.ClipData");
        clip->data["label"] = Arg(args, 0);
        clip->data["text"] = Arg(args, 1);
        return Value(ObjectRef(clip));
    });
    DefineStatic("java.lang.Class", "forName", [](const Args& args) {
        const std::string name = Arg(args, 0).AsText();
        if (name != "android.net.ConnectivityManager") throw HostError("class not found: " + name);
        auto type = Make("java.lang.Class");
        // The cast hands its argument back unchecked, which lets the manager from getSystemService
        // pass through as it is.
        type->Def("cast", [](const Args& a) { return Arg(a, 0); });
        return Value(ObjectRef(type));
    });
    DefineField("android.widget.Toast", "LENGTH_LONG", 1);
    DefineField("android.widget.Toast", "LENGTH_SHORT", 0);
    DefineField("android.view.Gravity", "CENTER", 17);
    DefineStatic("android.widget.Toast", "makeText", [](const Args& args) {
        auto toast = Make("android.widget.Toast");
        // Read when the toast is made, so a value that is not a text fails here and not in show.
        // The duration argument is not read, and setGravity has no effect.
        const std::string text = Arg(args, 1).AsText();
        toast->Def("setGravity", [](const Args&) { return Value(); });
        toast->Def("show", [text](const Args&) {
            Notice(text);
            return Value();
        });
        return Value(ObjectRef(toast));
    });
}

}  // namespace pk::host
