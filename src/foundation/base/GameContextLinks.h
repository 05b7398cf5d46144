#pragma once
// What the game's components reach of the application context, which is put together in the app
// layer. The context fills these slots as it starts; the toast, the canvas controller, the side
// menu and the main camera fill theirs from their creation hooks. Each reads as empty until then
// and again once its object is gone. Main thread only.

#include "platform/core/Weak.h"

namespace pk {

class Camera;
class CanvasController;
class Component;
class GameToast;
class LanguageLocalLization;

class GameContextLinks {
  public:
    // The context's class-wide localisation table; it outlives every component.
    static LanguageLocalLization* Language() { return language_; }
    static void SetLanguage(LanguageLocalLization* table) { language_ = table; }

    static Component* Context() { return context_.Get(); }
    static void SetContext(Component* context) { context_.Reset(context); }

    static GameToast* Toast() { return toast_.Get(); }
    static void SetToast(GameToast* toast);

    static CanvasController* Canvas() { return canvas_.Get(); }
    static void SetCanvas(CanvasController* canvas);

    static Component* MenuManager() { return menu_.Get(); }
    static void SetMenuManager(Component* menu) { menu_.Reset(menu); }

    static Camera* MainCamera();
    static void SetMainCamera(Camera* camera);

  private:
    static inline LanguageLocalLization* language_ = nullptr;
    static inline Weak<Component> context_;
    static inline Weak<Component> menu_;
    static Weak<GameToast> toast_;
    static Weak<CanvasController> canvas_;
    static Weak<Camera> camera_;
};

}  // namespace pk
