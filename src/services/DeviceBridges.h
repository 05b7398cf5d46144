#pragma once
// Thin bridges from the game to the platform side: the toolkit (version, store rating, policy
// page), mail links, sharing, the clipboard, notifications and toasts. Each names a platform class
// and method and passes the current activity and plain values. Main thread only; the toasts and
// RunOnUiThread hand their work to the platform's UI thread and return at once.

#include <string>
#include <vector>

#include "platform/host/HostValue.h"

namespace pk {

class NormalApp {
  public:
    // The editor switch: off in every build of the game; tests turn it on.
    static bool isEditor;
};

class SaveVideoTask {
  public:
    static constexpr const char* SaveVideoClassName = "com.qv.androidtoolkit.imagetomp4.ImagesToMp4";
    SaveVideoTask(const std::vector<std::string>& inputPaths, const std::string& outpath);
    // "ok", the platform's answer, or a failure text when there is no platform object.
    std::string CheckResult();
    bool IsOk() { return CheckResult() == "ok"; }
    static host::TextArray javaArrayFromCS(const std::vector<std::string>& values) { return values; }

  private:
    host::ObjectRef androidObj;
};

class ToolkitManager {
  public:
    static constexpr const char* PolicyFullClassName = "com.qv.androidtoolkit.PolicyActivity";
    static constexpr const char* ShareFullClassName = "com.qv.androidtoolkit.share.ShareModule";
    static constexpr const char* ContactClassName = "com.qv.androidtoolkit.ContactModule";
    static constexpr const char* LauncherTypeClassName = "com.qv.androidtoolkit.LauncherType";
    static constexpr const char* VersionClassName = "com.qv.androidtoolkit.Version";
    static constexpr const char* NetworkClassName = "com.qv.androidtoolkit.Network";
    static constexpr const char* ScreenClassName = "com.qv.androidtoolkit.Screen";

    static host::ObjectRef GetHostActivity();
    // These pass a platform failure (HostError) on to the caller.
    static int GetVersionCode();
    static std::string GetVersionName();
    static int GetSystemVersionCode();
    static bool IsNetworkConnected();
    static bool IsPad();
    static float GetScreenHeightDp();
    void Rtpj();
    void ScanFile(const std::string& path);
    bool LuncherFromNortification();
    // "0", or the failure's text.
    std::string ShowPolicy();
    std::string ShowPurchaseNote();
    std::string Share();
    // Opens a mail to `email` with `title` as its subject, encoded so that no character of the
    // subject can end it early. False, with nothing opened, without an address or when the
    // device cannot open it.
    bool Contact(const std::string& email, const std::string& title);
    bool Contact(const std::string& email, const std::string& title, int star);
    SaveVideoTask SaveVideo(const std::vector<std::string>& inputPaths, const std::string& outpath);

    static std::string MailLink(const std::string& email, const std::string& title);
    // The feedback mail's address and subject, from the settings.
    static std::string FeedbackAddress();
    static std::string FeedbackSubject();
    // The local privacy page, as a file address.
    static std::string PrivacyPageAddress();
};

class NotificationAndroid {
  public:
    static host::ObjectRef GetNotificationManager();
    static void Cancel(int id);
    static void Cancel(const std::string& tag, int id);
    static void CancelAll();
};

class AndroidObjectToolkit {
  public:
    static void OpenGooglePlay(const std::string& package);
    static void SetAsUnspecifiedOrientation();
    static host::ObjectRef GetHostActivity() { return ToolkitManager::GetHostActivity(); }
    static void RunOnUiThread(host::Runnable action);
    static void CopyToClipboard(const std::string& content);
    static host::TextArray javaArrayFromCS(const std::vector<std::string>& values) { return values; }
    static void ScanMovie(const std::string& path);
    void ShareFile(const std::string& destination);
    void ShareContent(const std::string& title, const std::string& content);
    bool IsInstalled(const std::string& packageName);
    host::ObjectRef QueryShareFileActivity(const std::string& packageName);
    host::ObjectRef BuildShareFileToActivityIntent(const std::string& title, const std::string& destination,
                                                   const host::ObjectRef& activityInfo);
    void ShareToApp(const std::string& title, const std::string& packageName, const std::string& filePath);
    std::string GetSaveVideoAsDir();

    // A new send intent, and a file URI of a path.
    static host::ObjectRef SendIntent();
    static host::ObjectRef FileUri(const std::string& path);
    static host::Value IntentConstant(const std::string& name);
};

class SendEmailAndroid {
  public:
    static void SendFileTo(const std::string& email, const std::string& title, const std::string& subject,
                           const std::string& content, const std::string& path);
};

class SendEmail {
  public:
    static void SendFileTo(const std::string& email, const std::string& title, const std::string& subject,
                           const std::string& content, const std::string& path);
    static void ContactWithImage(const std::string& path, const std::vector<std::string>& to,
                                 const std::string& title, const std::string& text);
    static void SendEmailWithImage(const std::string& title, const std::string& text,
                                   const std::string& path) {
        ContactWithImage(path, {""}, title, text);
    }
};

class ToastTool {
  public:
    static void Toast(const std::string& msg);
    static void CenterToast(const std::string& msg);
};

}  // namespace pk
