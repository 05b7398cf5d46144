/*
 * Forwards to the objects registered in GameContextLinks and to the CallbackTaks queue, holding no
 * state of its own. The links are looked up on each call, so a helper used before its target
 * exists falls back quietly: text reads as its key and a toast is dropped. FormatComposite is the
 * plain text routine behind LanFormat.
 */
#include "foundation/base/GameBehaviour.h"

#include <cctype>

#include "foundation/CallbackTaks.h"
#include "foundation/base/GameContextLinks.h"
#include "foundation/text/LanguageLocalLization.h"
#include "foundation/widgets/GameToast.h"

namespace pk {

std::string GameBehaviour::Language(const std::string& key) {
    const LanguageLocalLization* table = GameContextLinks::Language();
    return table ? (*table)[key] : key;
}

void GameBehaviour::Toast(const std::string& text, float seconds) {
    if (GameToast* toast = GameContextLinks::Toast()) toast->ShowMsg(text, seconds);
}

void GameBehaviour::LanToast(const std::string& key, float seconds) {
    Toast(Language(key), seconds);
}

void GameBehaviour::RunOnMainLoop(std::function<void()> action) {
    CallbackTaks::Append(std::move(action));
}

std::function<void()> GameBehaviour::RunOnMainLoopAction(std::function<void()> action) {
    return CallbackTaks::AppendToMainLoopTasks(std::move(action));
}

GameContext* GameBehaviour::Context() const {
    return GameContextLinks::Context();
}
Camera* GameBehaviour::MainCamera() const {
    return GameContextLinks::MainCamera();
}
CanvasController* GameBehaviour::CanvasCtrl() const {
    return GameContextLinks::Canvas();
}
SideMenu* GameBehaviour::MenuCtrl() const {
    return GameContextLinks::Menu();
}

// Complete has to come before Kill, since it needs a tween that is still alive to bring to its
// end.
void GameBehaviour::SafeKill(TweenHandle tween, bool complete) const {
    if (!tween.IsPlaying()) return;
    if (complete) tween.Complete();
    tween.Kill();
}

// One pass from left to right; inserted arguments go straight to the output and are not scanned
// again, so braces inside them stay literal. With the arguments 3 and 5, "{0}/{1}" gives "3/5" and
// "{{0}}" gives "{0}".
std::string FormatComposite(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c, ++i;
            continue;
        }
        if (c == '{') {
            std::size_t end = i + 1, index = 0;
            while (end < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[end])))
                index = index * 10 + static_cast<std::size_t>(pattern[end++] - '0');
            // Needs at least one digit, a closing brace and an existing argument. Otherwise, as
            // for "{2}" with two arguments, only the brace is copied and the loop goes on with the
            // next character.
            if (end > i + 1 && end < pattern.size() && pattern[end] == '}' && index < args.size()) {
                out += args[index];
                i = end;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace pk
