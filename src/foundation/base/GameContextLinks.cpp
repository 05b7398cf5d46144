#include "foundation/base/GameContextLinks.h"

#include "foundation/widgets/CanvasController.h"
#include "foundation/widgets/GameToast.h"
#include "platform/scene/Camera.h"

namespace pk {

Weak<GameToast> GameContextLinks::toast_;
Weak<CanvasController> GameContextLinks::canvas_;
Weak<Camera> GameContextLinks::camera_;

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
