#pragma once
// A veil over its node's rectangle with one or two round holes, their rims soft, drawn as a mesh
// (no picture, whatever its size). Its colour is the tint. The hole centres are in the node's own
// space; with two, each hole keeps the half of the veil nearer to it.

#include "platform/scene/Graphic.h"

namespace pk {

// A zero second centre means one hole.
class SpotlightMask : public Graphic {
  public:
    Vec2 center;
    Vec2 center2;
    float slider = 0;
    // Width of the soft rim around each hole.
    float feather = 16;

    void SetCenters(Vec2 first, Vec2 second, float radius);

  protected:
    void BuildMesh(MeshBuilder& mesh, const MeshContext& context) override;
    void OnLateFrame() override;

  private:
    Rect built_;
};

}  // namespace pk
