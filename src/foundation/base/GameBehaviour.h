#pragma once
// The game's shortcuts for its views, screens and dialogs: localised text and toasts, the
// main-loop task queue, a safe tween kill and the parts of the application context.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/base/EasyBehaviour.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class Camera;
class CanvasController;
class GameContext;
class SideMenu;

// "{n}" is the n-th argument and "{{" and "}}" are braces; a place with no argument stays as written.
std::string FormatComposite(const std::string& pattern, const std::vector<std::string>& args);

class GameBehaviour : public EasyBehaviour {
  public:
    // The localised text; a key the table does not hold reads as the key itself.
    static std::string Language(const std::string& key);
    // Language(key) with "{0}", "{1}", ... replaced by the arguments.
    template <class... A>
    static std::string LanFormat(const std::string& key, const A&... args) {
        return FormatComposite(Language(key), {fmt::format("{}", args)...});
    }
    static void Toast(const std::string& text, float seconds);
    static void LanToast(const std::string& key, float seconds);

    // Any thread: `action` runs on the main thread at the start of the next frame, in the one
    // main-loop queue, behind everything posted before it.
    static void RunOnMainLoop(std::function<void()> action);
    // A callable that queues `action` each time it is called, from any thread.
    static std::function<void()> RunOnMainLoopAction(std::function<void()> action);

    // The application context and the views it has registered; each empty until it is there and
    // again once it is gone.
    GameContext* Context() const;
    Camera* MainCamera() const;
    CanvasController* CanvasCtrl() const;
    SideMenu* MenuCtrl() const;

    // Kills a playing tween, completing it first when asked; a paused, finished or absent tween is
    // left alone.
    void SafeKill(TweenHandle tween, bool complete = false) const;
    void SafeKill(SequenceHandle tween, bool complete = false) const {
        SafeKill(TweenHandle(tween), complete);
    }
};

}  // namespace pk
