#pragma once
// An overlay canvas over a 1920 x 1080 window (one unit per pixel, origin at the centre) and a
// plain rectangle graphic to hit.

#include "SceneFixture.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Node.h"

namespace pk::test {

class Box : public Cloneable<Box, Graphic> {
  protected:
    void BuildMesh(MeshBuilder& mesh, const MeshContext&) override {
        const Rect r = GetNode().LocalRect();
        mesh.vertices.push_back({{r.x, r.y, 0}, Color::White(), {0, 0}});
    }
};

class CanvasTestBase : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        canvas = &MakeCanvas("Canvas", "Default");
    }
    Canvas& MakeCanvas(std::string name, std::string layer, int order = 0) {
        Node& root = scene->AddRoot(std::move(name));
        root.AddComponent<CanvasScaler>();
        Canvas& made = root.AddComponent<Canvas>();
        made.SetSortingLayer(std::move(layer));
        made.SetSortingOrder(order);
        return made;
    }
    // A box centred at (x, y) units from the canvas centre.
    Node& AddBox(Node& parent, std::string name, Vec2 centre, Vec2 size = {100, 100}) {
        Node& node = parent.AddChild(std::move(name));
        node.SetAnchoredPosition(centre);
        node.SetSizeDelta(size);
        node.AddComponent<Box>();
        return node;
    }
    // Screen pixels of a point given in units from the window centre.
    static Vec2 At(Vec2 fromCentre) { return Vec2(960, 540) + fromCentre; }
    Node* HitAt(Vec2 fromCentre) {
        auto hit = EventSystem::Instance().Raycast(At(fromCentre));
        return hit ? &hit->graphic->GetNode() : nullptr;
    }

    Canvas* canvas = nullptr;
};

}  // namespace pk::test
