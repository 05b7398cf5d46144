/*
 * Holds the weak slots and the accessors that need the full types of the objects they point to.
 * Setting a slot replaces what it held, and null empties it. The slots own nothing, so
 * registration does not keep an object alive.
 */
#include "foundation/base/GameContextLinks.h"

#include "foundation/GameContext.h"
#include "foundation/widgets/CanvasController.h"
#include "foundation/widgets/GameToast.h"
#include "platform/scene/Camera.h"

namespace pk {

Weak<GameContext> GameContextLinks::context_;
Weak<const Component> GameContextLinks::menuOwner_;
Weak<GameToast> GameContextLinks::toast_;
Weak<CanvasController> GameContextLinks::canvas_;
Weak<Camera> GameContextLinks::camera_;

GameContext* GameContextLinks::Context() {
    return context_.Get();
}
void GameContextLinks::SetContext(GameContext* context) {
    context_.Reset(context);
}
void GameContextLinks::SetMenu(SideMenu* menu, const Component* owner) {
    menu_ = menu;
    // SideMenu is a bare interface, so the weak reference watches the component behind it. Menu()
    // hands out the raw pointer only while that owner lives.
    menuOwner_.Reset(menu ? owner : nullptr);
}
void GameContextLinks::SetToast(GameToast* toast) {
    toast_.Reset(toast);
}
void GameContextLinks::SetCanvas(CanvasController* canvas) {
    canvas_.Reset(canvas);
}
Camera* GameContextLinks::MainCamera() {
    return camera_.Get();
}
void GameContextLinks::SetMainCamera(Camera* camera) {
    camera_.Reset(camera);
}

}  // namespace pk
