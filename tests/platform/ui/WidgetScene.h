#pragma once
// A scene for widget tests: an overlay canvas, plain boxes to press, and pointer events at points
// given in a node's own space.

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk::test {

// A plain rectangle that takes touches.
class Box : public Cloneable<Box, Graphic> {
  protected:
    void BuildMesh(MeshBuilder& mesh, const MeshContext&) override {
        const Rect r = GetNode().LocalRect();
        mesh.AddGridQuad(r, {0, 0, 1, 1}, Color::White(), 1, 1);
    }
};

class WidgetScene : public testing::Test {
  protected:
    WidgetScene() : canvas(World::Instance().CreateScene("widgets").AddRoot("canvas")) {
        Screen::Set(1920, 1080);
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        Frame();
    }
    ~WidgetScene() override {
        World::Instance().Clear();
        EventSystem::Instance().Reset();
        Time::ResetForTests();
    }

    static void Frame(double seconds = 1.0 / 60) { World::Instance().Frame(seconds); }
    static void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    // A child with a box graphic, centred on the parent's centre plus `position`.
    static Node& AddBox(Node& parent, std::string name, Vec2 size, Vec2 position = {0, 0}) {
        Node& node = parent.AddChild(std::move(name));
        node.SetSizeDelta(size);
        node.SetAnchoredPosition(position);
        node.AddComponent<Box>();
        return node;
    }

    // The screen point of a point in the node's own space.
    static Vec2 ScreenAt(const Node& node, Vec2 local = {0, 0}) {
        return RectUtility::WorldToScreenPoint(nullptr, node.TransformPoint(Vec3(local, 0)));
    }

    // An event for handlers called directly: pressed at `from`, now at `to`.
    static PointerEvent Pointer(Vec2 from, Vec2 to) {
        PointerEvent event;
        event.position = to;
        event.pressPosition = from;
        event.delta = to - from;
        event.eligibleForClick = true;
        return event;
    }

    Node& canvas;
};

}  // namespace pk::test
