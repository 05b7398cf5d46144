#include "app/GameScenes.h"

#include "app/FoundationScene.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"

namespace pk {

void GameScenes::Build(const LaunchOptions& options) {
    Scene& boot = World::Instance().CreateScene("Boot");
    Node& root = boot.AddRoot("Boot");
    World::Instance().KeepAcrossScenes(root);
    Node& cameraNode = root.AddChild("MainCamera");
    Camera& camera = cameraNode.AddComponent<Camera>();
    Camera::SetMain(&camera);
    FoundationScene::Build(boot, options);
}

}  // namespace pk
