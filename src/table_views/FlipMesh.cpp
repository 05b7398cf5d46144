#include "table_views/FlipMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"
#include "platform/ui/MeshImage.h"

namespace pk {

void FlipMesh::SetSprite(const Sprite& faceSprite, const Sprite& backSprite) {
    if (face) face->SetSprite(faceSprite);
    if (back) back->SetSprite(backSprite);
}

void FlipMesh::UpdateMeshDegree(float degree) {
    degree_ = degree;
    if (face) BendOne(*face, degree);
    // The back is turned half round about y, so its own z points the other way.
    if (back) BendOne(*back, -degree);
}

void FlipMesh::BendOne(MeshImage& mesh, float degree) {
    // The rest grid follows the node's rectangle, which a layout may change.
    rest_ = mesh.RestPositions();
    Bend(rest_, Fre(rest_), degree, bent_);
    mesh.SetPositions(bent_);
}

float FlipMesh::Fre(std::span<const Vec3> rest) {
    if (rest.empty()) return 0;
    const auto [lo, hi] =
        std::minmax_element(rest.begin(), rest.end(), [](const Vec3& a, const Vec3& b) { return a.x < b.x; });
    return (hi->x - lo->x) / kPi;
}

void FlipMesh::Bend(std::span<const Vec3> rest, float fre, float degree, std::vector<Vec3>& out) {
    const float g = degree * kPi;
    const float narrow = 1 - kNarrowing * std::abs(g);
    out.resize(rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const Vec3 p = rest[i];
        const float arch = fre > 0 ? -kArch * g * std::cos(p.x / fre) : 0;
        out[i] = {p.x * narrow, p.y, arch};
    }
}

}  // namespace pk
