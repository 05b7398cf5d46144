// Intents, URIs and files. A mail intent opens a mail link through the desktop's opener; sharing
// and attachments have no meaning here and fail.

#include <filesystem>

#include "platform/host/DesktopHost.h"
#include "platform/host/Opener.h"

namespace pk::host {

namespace {

const std::string kIntent = "android.content.Intent";

std::shared_ptr<MethodObject> NewIntent(const Args& args) {
    auto intent = std::make_shared<MethodObject>(kIntent);
    if (!args.empty()) intent->data["action"] = args[0];
    // The lambdas are stored inside the intent, so they take a plain pointer; a shared one would
    // form a cycle and keep the intent alive for good.
    MethodObject* self = intent.get();
    intent->Def("putExtra", [self](const Args& a) {
        // The prefix keeps extras apart from the intent's own entries: an extra named "type" lands
        // under "extra:type" and leaves "type" alone.
        self->data["extra:" + Arg(a, 0).AsText()] = Arg(a, 1);
        return Value();
    });
    intent->Def("setType", [self](const Args& a) {
        self->data["type"] = Arg(a, 0);
        return Value();
    });
    intent->Def("setData", [self](const Args& a) {
        self->data["data"] = Arg(a, 0);
        return Value();
    });
    intent->Def("addFlags", [](const Args&) { return Value(); });
    intent->Def("setFlags", [](const Args&) { return Value(); });
    return intent;
}

std::shared_ptr<MethodObject> NewUri(std::string text) {
    auto uri = std::make_shared<MethodObject>("android.net.Uri");
    uri->data["text"] = std::move(text);
    return uri;
}

// A missing extra and a null one both read as empty text; an extra of another kind throws
// HostError from AsText.
std::string Extra(MethodObject& intent, const std::string& key) {
    auto it = intent.data.find("extra:" + key);
    return it == intent.data.end() || it->second.IsNull() ? std::string() : it->second.AsText();
}

}  // namespace

void DesktopHost::DefineIntents() {
    // Each constant's value is its own name, so an extra put under the EXTRA_SUBJECT field is
    // stored as "extra:EXTRA_SUBJECT", the key that StartActivity looks up.
    for (const char* name :
         {"ACTION_SEND", "EXTRA_TITLE", "EXTRA_SUBJECT", "EXTRA_TEXT", "EXTRA_STREAM", "EXTRA_EMAIL"})
        DefineField(kIntent, name, std::string(name));
    DefineField(kIntent, "FLAG_GRANT_READ_URI_PERMISSION", 1);
    DefineField(kIntent, "FLAG_ACTIVITY_NEW_TASK", 0x10000000);
    DefineNew(kIntent, [](const Args& args) { return ObjectRef(NewIntent(args)); });
    DefineStatic(kIntent, "createChooser", [](const Args& args) {
        // The chooser is itself an intent that only wraps the given one; StartActivity takes the
        // inner intent out again.
        auto chooser = NewIntent({});
        chooser->data["chooserOf"] = Arg(args, 0);
        return Value(ObjectRef(chooser));
    });
    DefineStatic("android.net.Uri", "parse",
                 [](const Args& args) { return Value(ObjectRef(NewUri(Arg(args, 0).AsText()))); });
    DefineStatic("android.net.Uri", "fromFile", [](const Args& args) {
        auto file = std::dynamic_pointer_cast<MethodObject>(Arg(args, 0).AsObject());
        if (!file) throw HostError("fromFile wants a file");
        return Value(ObjectRef(NewUri("file://" + file->data["path"].AsText())));
    });
    DefineNew("java.io.File", [](const Args& args) {
        auto file = std::make_shared<MethodObject>("java.io.File");
        const std::string path = Arg(args, 0).AsText();
        file->data["path"] = path;
        // The path is captured by value, so the lambda needs no reference to its own file object.
        // The disk is asked at each call, and a failed query answers false instead of throwing.
        file->Def("exists", [path](const Args&) {
            std::error_code ec;
            return Value(std::filesystem::exists(path, ec));
        });
        return ObjectRef(file);
    });
}

Value DesktopHost::StartActivity(const Args& args) {
    auto intent = std::dynamic_pointer_cast<MethodObject>(Arg(args, 0).AsObject());
    if (!intent) throw HostError("startActivity wants an intent");
    if (auto inner = intent->data.find("chooserOf"); inner != intent->data.end())
        intent = std::dynamic_pointer_cast<MethodObject>(inner->second.AsObject());
    // Checked a second time because the wrapped value may be null or an object of another type.
    if (!intent) throw HostError("startActivity wants an intent");
    auto data = intent->data.find("data");
    auto uri = data == intent->data.end() ? nullptr
                                          : std::dynamic_pointer_cast<MethodObject>(data->second.AsObject());
    // An intent without data ends up with an empty address here and is refused by the next check
    // as sharing.
    const std::string address = uri ? uri->data["text"].AsText() : std::string();
    if (!address.starts_with("mailto:")) throw HostError("sharing has no meaning on a desktop");
    // Refused outright, so the player never sends a mail that silently lacks its attachment.
    if (intent->data.contains("extra:EXTRA_STREAM"))
        throw HostError("a mail link cannot carry an attachment");
    // Both fields are written even when their extras are missing; the text is then empty.
    const std::string link = address +
                             "?subject=" + Opener::EncodeComponent(Extra(*intent, "EXTRA_SUBJECT")) +
                             "&body=" + Opener::EncodeComponent(Extra(*intent, "EXTRA_TEXT"));
    std::string error;
    if (!Opener::Open(link, &error)) throw HostError(error);
    return {};
}

}  // namespace pk::host
