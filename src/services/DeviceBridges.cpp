#include "services/DeviceBridges.h"

#include <filesystem>

#include "platform/assets/AssetFolder.h"
#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/host/Opener.h"

namespace pk {

using host::Args;
using host::Bridge;
using host::HostError;
using host::ObjectRef;
using host::Value;

bool NormalApp::isEditor = false;

namespace {

Value Activity() {
    return Value(Bridge::CurrentActivity());
}

std::string Guarded(const std::function<void()>& call) {
    try {
        call();
        return "0";
    } catch (const std::exception& e) {
        return e.what();
    }
}

bool OpenAddress(const std::string& address) {
    std::string error;
    if (host::Opener::Open(address, &error)) return true;
    log::Warn("[Toolkit] cannot open a link: {}", error);
    return false;
}

}  // namespace

SaveVideoTask::SaveVideoTask(const std::vector<std::string>& inputPaths, const std::string& outpath) {
    try {
        androidObj = Bridge::New(SaveVideoClassName);
    } catch (const HostError& e) {
        log::Warn("[Toolkit] no video maker: {}", e.what());
    }
    if (androidObj) Bridge::Call(androidObj, "save", {javaArrayFromCS(inputPaths), outpath});
}

std::string SaveVideoTask::CheckResult() {
    // Without the platform object no video was made: that is a failure, never "ok".
    if (!androidObj) return "no video maker on this platform";
    return Bridge::Call(androidObj, "checkResult").AsText();
}

ObjectRef ToolkitManager::GetHostActivity() {
    return Bridge::CurrentActivity();
}

int ToolkitManager::GetVersionCode() {
    return Bridge::CallStatic(VersionClassName, "getVersionCode", {Activity()}).AsInt();
}

std::string ToolkitManager::GetVersionName() {
    return Bridge::CallStatic(VersionClassName, "getVersionName", {Activity()}).AsText();
}

int ToolkitManager::GetSystemVersionCode() {
    return Bridge::CallStatic(VersionClassName, "getSystemVersionCode").AsInt();
}

bool ToolkitManager::IsNetworkConnected() {
    return Bridge::CallStatic(NetworkClassName, "isNetworkConnect", {Activity()}).AsBool();
}

bool ToolkitManager::IsPad() {
    return Bridge::CallStatic(ScreenClassName, "isPad", {Activity()}).AsBool();
}

float ToolkitManager::GetScreenHeightDp() {
    const int height = Bridge::CallStatic(ScreenClassName, "getScreenHeight", {Activity()}).AsInt();
    const auto density =
        static_cast<float>(Bridge::CallStatic(ScreenClassName, "getScreenDensity", {Activity()}).AsDouble());
    return static_cast<float>(height) / density;
}

void ToolkitManager::Rtpj() {
    Bridge::CallStatic(ContactClassName, "doRtpj", {Activity()});
}

void ToolkitManager::ScanFile(const std::string& path) {
    Bridge::CallStatic(ShareFullClassName, "scanFile", {Activity(), path});
}

bool ToolkitManager::LuncherFromNortification() {
    return Bridge::Call(Bridge::New(LauncherTypeClassName), "LuncherFromNortification", {Activity()})
        .AsBool();
}

std::string ToolkitManager::PrivacyPageAddress() {
    const std::string page = Config::Main().Text("privacy.page", "privacy.html");
    return "file://" + std::filesystem::absolute(AssetFolder::Path(page)).string();
}

std::string ToolkitManager::ShowPolicy() {
    return Guarded([] {
        Bridge::CallStatic(PolicyFullClassName, "show", {Activity(), PrivacyPageAddress()});
    });
}

std::string ToolkitManager::ShowPurchaseNote() {
    return Guarded([] {
        Bridge::CallStatic(PolicyFullClassName, "show",
                           {Activity(), "file:///android_asset/webfiles/notice.html"});
    });
}

std::string ToolkitManager::Share() {
    return Guarded([] { Bridge::Call(Bridge::New(ShareFullClassName), "shareApp", {Activity()}); });
}

std::string ToolkitManager::MailLink(const std::string& email, const std::string& title) {
    return "mailto:" + email + "?subject=" + title + "&body=";
}

std::string ToolkitManager::FeedbackAddress() {
    return Config::Main().Text("feedback.address");
}

std::string ToolkitManager::FeedbackSubject() {
    return Config::Main().Text("feedback.subject", "Pikora Feedback");
}

bool ToolkitManager::Contact(const std::string& email, const std::string& title) {
    if (email.empty()) return false;
    return OpenAddress(MailLink(email, host::Opener::EncodeComponent(title)));
}

bool ToolkitManager::Contact(const std::string& email, const std::string& title, int) {
    return Contact(email, title);
}

SaveVideoTask ToolkitManager::SaveVideo(const std::vector<std::string>& inputPaths,
                                        const std::string& outpath) {
    return SaveVideoTask(inputPaths, outpath);
}

ObjectRef NotificationAndroid::GetNotificationManager() {
    const Value service = Bridge::GetStatic("android.content.Context", "NOTIFICATION_SERVICE");
    return Bridge::Call(Bridge::CurrentActivity(), "getSystemService", {service}).AsObject();
}

namespace {
void WithManager(const std::string& method, const Args& args) {
    ObjectRef manager = NotificationAndroid::GetNotificationManager();
    if (!manager) return log::Info("notifyManager not get");
    Bridge::Call(manager, method, args);
}
}  // namespace

void NotificationAndroid::Cancel(int id) {
    WithManager("cancel", {id});
}
void NotificationAndroid::Cancel(const std::string& tag, int id) {
    WithManager("cancel", {tag, id});
}
void NotificationAndroid::CancelAll() {
    WithManager("cancelAll", {});
}

void AndroidObjectToolkit::OpenGooglePlay(const std::string& package) {
    const std::string page = Config::Main().Text("store.appDetailsAddress");
    if (page.empty()) return log::Info("[Toolkit] no store page is configured");
    OpenAddress(page + package);
}

void AndroidObjectToolkit::SetAsUnspecifiedOrientation() {
    const Value unspecified =
        Bridge::GetStatic("android.content.pm.ActivityInfo", "SCREEN_ORIENTATION_UNSPECIFIED");
    Bridge::Call(Bridge::CurrentActivity(), "setRequestedOrientation", {unspecified});
}

void AndroidObjectToolkit::RunOnUiThread(host::Runnable action) {
    Bridge::RunOnUiThread(std::move(action));
}

void AndroidObjectToolkit::CopyToClipboard(const std::string& content) {
    const Value service = Bridge::GetStatic("android.content.Context", "CLIPBOARD_SERVICE");
    ObjectRef clipboard = Bridge::Call(Bridge::CurrentActivity(), "getSystemService", {service}).AsObject();
    const Value clip = Bridge::CallStatic("android.content.ClipData", "newPlainText", {"data", content});
    Bridge::Call(clipboard, "setPrimaryClip", {clip});
}

void AndroidObjectToolkit::ScanMovie(const std::string& path) {
    Bridge::CallStatic("android.media.MediaScannerConnection", "scanFile",
                       {Activity(), javaArrayFromCS({path}), host::TextArray{}, Bridge::New("")});
}

Value AndroidObjectToolkit::IntentConstant(const std::string& name) {
    return Bridge::GetStatic("android.content.Intent", name);
}

ObjectRef AndroidObjectToolkit::SendIntent() {
    return Bridge::New("android.content.Intent", {IntentConstant("ACTION_SEND")});
}

ObjectRef AndroidObjectToolkit::FileUri(const std::string& path) {
    return Bridge::CallStatic("android.net.Uri", "fromFile", {Bridge::New("java.io.File", {path})})
        .AsObject();
}

namespace {
ObjectRef VideoIntent(const std::string& destination) {
    ObjectRef intent = AndroidObjectToolkit::SendIntent();
    Bridge::Call(
        intent, "putExtra",
        {AndroidObjectToolkit::IntentConstant("EXTRA_STREAM"), AndroidObjectToolkit::FileUri(destination)});
    Bridge::Call(intent, "putExtra", {AndroidObjectToolkit::IntentConstant("EXTRA_TEXT"), ""});
    Bridge::Call(intent, "putExtra", {AndroidObjectToolkit::IntentConstant("EXTRA_SUBJECT"), ""});
    Bridge::Call(intent, "setType", {"video/*"});
    return intent;
}
void StartChooser(const ObjectRef& intent, const std::string& title) {
    const Value chooser = Bridge::CallStatic("android.content.Intent", "createChooser", {intent, title});
    Bridge::Call(Bridge::CurrentActivity(), "startActivity", {chooser});
}
}  // namespace

void AndroidObjectToolkit::ShareFile(const std::string& destination) {
    StartChooser(VideoIntent(destination), "Share");
}

void AndroidObjectToolkit::ShareContent(const std::string& title, const std::string& content) {
    ObjectRef intent = SendIntent();
    if (!title.empty()) Bridge::Call(intent, "putExtra", {IntentConstant("EXTRA_SUBJECT"), title});
    Bridge::Call(intent, "putExtra", {IntentConstant("EXTRA_TEXT"), content});
    Bridge::Call(intent, "setType", {"text/plain"});
    StartChooser(intent, "Share");
}

bool AndroidObjectToolkit::IsInstalled(const std::string& packageName) {
    ObjectRef manager = Bridge::Call(Bridge::CurrentActivity(), "getPackageManager").AsObject();
    ObjectRef list = Bridge::Call(manager, "getInstalledPackages", {0}).AsObject();
    const int count = Bridge::Call(list, "size").AsInt();
    for (int i = 0; i < count; ++i) {
        ObjectRef entry = Bridge::Call(list, "get", {i}).AsObject();
        if (Bridge::Call(entry, "get", {"packageName"}).AsText() == packageName) return true;
    }
    return false;
}

ObjectRef AndroidObjectToolkit::QueryShareFileActivity(const std::string& packageName) {
    ObjectRef intent = SendIntent();
    Bridge::Call(intent, "setType", {"video/*"});
    Bridge::Call(intent, "addFlags", {IntentConstant("FLAG_ACTIVITY_NEW_TASK")});
    ObjectRef manager = Bridge::Call(Bridge::CurrentActivity(), "getPackageManager").AsObject();
    ObjectRef list = Bridge::Call(manager, "queryIntentActivities", {intent, 0}).AsObject();
    const int count = Bridge::Call(list, "size").AsInt();
    for (int i = 0; i < count; ++i) {
        ObjectRef info =
            Bridge::Call(Bridge::Call(list, "get", {i}).AsObject(), "get", {"activityInfo"}).AsObject();
        if (Bridge::Call(info, "get", {"packageName"}).AsText() == packageName) return info;
    }
    return nullptr;
}

ObjectRef AndroidObjectToolkit::BuildShareFileToActivityIntent(const std::string& title,
                                                               const std::string& destination,
                                                               const ObjectRef& activityInfo) {
    ObjectRef intent = VideoIntent(destination);
    Bridge::Call(
        intent, "setClassName",
        {Bridge::Call(activityInfo, "get", {"packageName"}), Bridge::Call(activityInfo, "get", {"name"})});
    return Bridge::CallStatic("android.content.Intent", "createChooser", {intent, title}).AsObject();
}

void AndroidObjectToolkit::ShareToApp(const std::string& title, const std::string& packageName,
                                      const std::string& filePath) {
    ObjectRef info = QueryShareFileActivity(packageName);
    if (!info) return log::Info("can not resolve package sender: {}", packageName);
    Bridge::Call(Bridge::CurrentActivity(), "startActivity",
                 {BuildShareFileToActivityIntent(title, filePath, info)});
}

std::string AndroidObjectToolkit::GetSaveVideoAsDir() {
    ObjectRef dir = Bridge::CallStatic("android.os.Environment", "getExternalStorageDirectory").AsObject();
    return Bridge::Call(dir, "getAbsolutePath").AsText() + "/" +
           Bridge::GetStatic("android.os.Environment", "DIRECTORY_MOVIES").AsText();
}

namespace {
ObjectRef MailIntent(const std::string& email, const std::string& title, const std::string& subject,
                     const std::string& content) {
    ObjectRef intent = AndroidObjectToolkit::SendIntent();
    Bridge::Call(intent, "addFlags",
                 {AndroidObjectToolkit::IntentConstant("FLAG_GRANT_READ_URI_PERMISSION")});
    Bridge::Call(intent, "setData", {Bridge::CallStatic("android.net.Uri", "parse", {"mailto:" + email})});
    Bridge::Call(intent, "putExtra", {AndroidObjectToolkit::IntentConstant("EXTRA_TITLE"), title});
    Bridge::Call(intent, "putExtra", {AndroidObjectToolkit::IntentConstant("EXTRA_SUBJECT"), subject});
    Bridge::Call(intent, "putExtra", {AndroidObjectToolkit::IntentConstant("EXTRA_TEXT"), content});
    return intent;
}
bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}
}  // namespace

void SendEmailAndroid::SendFileTo(const std::string& email, const std::string& title,
                                  const std::string& subject, const std::string& content,
                                  const std::string& path) {
    ObjectRef intent = MailIntent(email, title, subject, content);
    if (FileExists(path))
        Bridge::Call(
            intent, "putExtra",
            {AndroidObjectToolkit::IntentConstant("EXTRA_STREAM"), AndroidObjectToolkit::FileUri(path)});
    StartChooser(intent, "Feedback");
}

void SendEmail::SendFileTo(const std::string& email, const std::string& title, const std::string& subject,
                           const std::string& content, const std::string& path) {
    if (!FileExists(path)) return log::Info("file !exits");
    ObjectRef intent = MailIntent(email, title, subject, content);
    Bridge::Call(intent, "putExtra",
                 {AndroidObjectToolkit::IntentConstant("EXTRA_STREAM"), AndroidObjectToolkit::FileUri(path)});
    Bridge::Call(Bridge::CurrentActivity(), "startActivity", {intent});
}

void SendEmail::ContactWithImage(const std::string& path, const std::vector<std::string>& to,
                                 const std::string& title, const std::string& text) {
    if (!FileExists(path)) return;
    ObjectRef intent = AndroidObjectToolkit::SendIntent();
    Bridge::Call(intent, "setType", {"message/rfc822"});
    if (!to.empty())
        Bridge::Call(intent, "putExtra",
                     {AndroidObjectToolkit::IntentConstant("EXTRA_EMAIL"), host::TextArray(to)});
    Bridge::Call(intent, "putExtra", {AndroidObjectToolkit::IntentConstant("EXTRA_TITLE"), title});
    Bridge::Call(intent, "putExtra", {AndroidObjectToolkit::IntentConstant("EXTRA_SUBJECT"), title});
    Bridge::Call(intent, "putExtra", {AndroidObjectToolkit::IntentConstant("EXTRA_TEXT"), text});
    Bridge::Call(intent, "addFlags",
                 {AndroidObjectToolkit::IntentConstant("FLAG_GRANT_READ_URI_PERMISSION")});
    ObjectRef file = Bridge::New("java.io.File", {path});
    const bool exists = Bridge::Call(file, "exists").AsBool();
    log::Info("File exist : {}", exists ? "True" : "False");
    log::Info("File path : {}", path);
    if (!exists) return;
    const Value uri = Bridge::CallStatic("android.support.v4.content.FileProvider", "getUriForFile",
                                         {Bridge::CurrentActivity(), "com.qv.fileprovider666", file});
    Bridge::Call(intent, "putExtra", {AndroidObjectToolkit::IntentConstant("EXTRA_STREAM"), uri});
    log::Info("7.0 url");
    Bridge::Call(Bridge::CurrentActivity(), "startActivity", {intent});
}

namespace {
void PostToast(const std::string& msg, const char* length, bool centre) {
    ObjectRef activity = Bridge::CurrentActivity();
    const Value duration = Bridge::GetStatic("android.widget.Toast", length);
    const Value gravity = centre ? Bridge::GetStatic("android.view.Gravity", "CENTER") : Value();
    Bridge::RunOnUiThread([activity, msg, duration, gravity, centre] {
        ObjectRef toast =
            Bridge::CallStatic("android.widget.Toast", "makeText", {activity, msg, duration}).AsObject();
        if (centre) Bridge::Call(toast, "setGravity", {gravity, 0, 0});
        Bridge::Call(toast, "show");
    });
}
}  // namespace

void ToastTool::Toast(const std::string& msg) {
    PostToast(msg, "LENGTH_LONG", false);
}
void ToastTool::CenterToast(const std::string& msg) {
    PostToast(msg, "LENGTH_SHORT", true);
}

}  // namespace pk
