#pragma once
// A card drawn as two bendable meshes back to back, face and back, so that the bending flip can
// make the card flex like paper while it turns. The bend value runs from -1 to 1 (0 is flat): the
// card narrows by up to a fifth and arches out of its plane along a half cosine across its width,
// deepest at the centre (10π units at ±1) and flat at the side edges.
//
// The bend is a few arithmetic steps for each of the 153 vertices of a mesh, well under a
// microsecond, so it runs on the main thread within the call: a worker hand-off would cost more
// than the work.

#include <span>
#include <vector>

#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace pk {

class MeshImage;

class FlipMesh : public Component {
  public:
    static constexpr float kNarrowing = 0.06366198f;  // 0.2 / π: a fifth narrower at ±1
    static constexpr float kArch = 10;

    Weak<MeshImage> face, back;

    void SetSprite(const Sprite& faceSprite, const Sprite& backSprite);
    void UpdateMeshDegree(float degree);
    float Degree() const { return degree_; }

    // The bent positions of a flat grid whose width over π is `fre`. The card lies in x and y;
    // the arch lifts it along z.
    static void Bend(std::span<const Vec3> rest, float fre, float degree, std::vector<Vec3>& out);
    // (largest x - smallest x) / π.
    static float Fre(std::span<const Vec3> rest);

  private:
    void BendOne(MeshImage& mesh, float degree);

    float degree_ = 0;
    std::vector<Vec3> rest_, bent_;
};

}  // namespace pk
