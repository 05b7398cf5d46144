#include "app/GameScenes.h"

#include "app/DeviceServices.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"

namespace pk {

void GameScenes::Build(const LaunchOptions&) {
    Scene& boot = World::Instance().CreateScene("Boot");
    Node& root = boot.AddRoot("Boot");
    World::Instance().KeepAcrossScenes(root);
    Node& cameraNode = root.AddChild("MainCamera");
    Camera& camera = cameraNode.AddComponent<Camera>();
    Camera::SetMain(&camera);
    DeviceServices::Install(root);
}

}  // namespace pk
