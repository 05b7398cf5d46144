/*
 * Applies a per-frame spin, a particle trigger and a gradient that rebuilds a widget's mesh.
 * ModifyMesh cuts each quad into one band per pair of neighbouring stops, collects the new
 * vertices and indices aside, and swaps them in at the end.
 */
#include "foundation/motion/Effects.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Node.h"
#include "platform/ui/ParticleSystem.h"

namespace pk {

void AutoRotate::OnFrame() {
    const float radians = speed * Time::DeltaTime() * kPi / 180;
    Node& node = GetNode();
    // Multiplying on the right turns the node about its own z axis, on top of the rotation it
    // already has.
    node.SetLocalRotation(node.LocalRotation() * glm::angleAxis(radians, Vec3(0, 0, 1)));
}

void ParticlePlay::Play() {
    if (ParticleSystem* system = particle.Get()) system->Play();
}

namespace {

Color ToBytes(Color c) {
    // Rounds to the nearest 1/255 step: 0.5 becomes 128 / 255, about 0.502.
    const auto q = [](float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * 255) / 255; };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

Vertex Between(const Vertex& s, const Vertex& e, float p, Color color) {
    Vertex v;
    v.position = s.position + (e.position - s.position) * p;
    v.uv = s.uv + (e.uv - s.uv) * p;
    v.color = color;
    return v;
}

Vertex Coloured(Vertex v, Color color) {
    v.color = color;
    return v;
}

}  // namespace

void CustomGradient::ModifyMesh(MeshBuilder& mesh) {
    const std::size_t n = gradients.size();
    // A gradient needs two stops; with fewer the mesh stays as it was.
    if (n < 2) return;
    const Color first = ToBytes(gradients.front().color), last = ToBytes(gradients.back().color);
    const bool horizontal = dir == GradientDir::Horizontal;
    std::vector<Vertex> out;
    // Relies on four consecutive vertices per quad, in order around its edge. Each quad gets the
    // whole gradient, so a widget of several quads repeats it.
    for (std::size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
        const Vertex* v = &mesh.vertices[q];
        // The two edges the colours run between, as (start, end) pairs.
        const Vertex& a0 = v[0];
        const Vertex& a1 = horizontal ? v[1] : v[3];
        const Vertex& b0 = horizontal ? v[3] : v[1];
        const Vertex& b1 = v[2];
        // The first and last stops sit on the quad's edges whatever their percent says. Stop
        // colours replace the vertex colours, alpha included.
        out.push_back(Coloured(a0, first));
        out.push_back(Coloured(b0, first));
        for (std::size_t i = 1; i + 1 < n; ++i) {
            const float p = std::clamp(gradients[i].percent, 0.0f, 1.0f);
            const Color c = ToBytes(gradients[i].color);
            const Vertex A = Between(a0, a1, p, c), B = Between(b0, b1, p, c);
            // Added twice, as the end of one band and the start of the next, so that every band
            // owns four vertices: three stops give 8 vertices and 2 bands.
            out.insert(out.end(), {A, B, A, B});
        }
        out.push_back(Coloured(a1, last));
        out.push_back(Coloured(b1, last));
    }
    std::vector<std::uint32_t> indices;
    for (std::uint32_t b = 0; b + 3 < out.size(); b += 4) {
        // The a and b sides swap places between the directions, so the index order differs to keep
        // the same winding.
        if (horizontal)
            indices.insert(indices.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
        else
            indices.insert(indices.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
    }
    // Held across Clear so that the rebuilt mesh keeps its picture.
    BitmapPtr bitmap = mesh.bitmap;
    mesh.Clear();
    mesh.bitmap = bitmap;
    mesh.vertices = std::move(out);
    mesh.indices = std::move(indices);
}

}  // namespace pk
