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
class GameContext;
class GameToast;
class LanguageLocalLization;
class SideMenu;

class GameContextLinks {
  public:
    // The context's class-wide localisation table; it outlives every component.
    static LanguageLocalLization* Language() { return language_; }
    static void SetLanguage(LanguageLocalLization* table) { language_ = table; }

    static GameContext* Context();
    static void SetContext(GameContext* context);

    static GameToast* Toast() { return toast_.Get(); }
    static void SetToast(GameToast* toast);

    static CanvasController* Canvas() { return canvas_.Get(); }
    static void SetCanvas(CanvasController* canvas);

    static SideMenu* Menu() { return menuOwner_.Get() ? menu_ : nullptr; }
    // `owner` is the component that is the menu; the menu reads as gone with it.
    static void SetMenu(SideMenu* menu, const Component* owner);

    static Camera* MainCamera();
    static void SetMainCamera(Camera* camera);

  private:
    static inline LanguageLocalLization* language_ = nullptr;
    static Weak<GameContext> context_;
    static inline SideMenu* menu_ = nullptr;
    static Weak<const Component> menuOwner_;
    static Weak<GameToast> toast_;
    static Weak<CanvasController> canvas_;
    static Weak<Camera> camera_;
};

}  // namespace pk
