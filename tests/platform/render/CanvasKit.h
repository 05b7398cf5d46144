#pragma once
// Canvases for drawing tests: a scaled root canvas, and for Mode::Camera the camera 1000 units
// in front of it that projects it.

#include <string>

#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk::test {

inline Node& AddCanvas(Scene& scene, Canvas::Mode mode, const std::string& layer = "Default") {
    Node& root = scene.AddRoot(layer + "Canvas");
    root.AddComponent<CanvasScaler>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.mode = mode;
    canvas.SetSortingLayer(layer);
    if (mode == Canvas::Mode::Camera) {
        Node& eye = scene.AddRoot(layer + "Camera");
        eye.SetLocalPosition({0, 0, -1000});
        canvas.camera.Reset(&eye.AddComponent<Camera>());
        canvas.planeDistance = 1000;
    }
    return root;
}

}  // namespace pk::test
