#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Camera.h"
#include "platform/scene/DrawOrder.h"

namespace pk {
namespace {

constexpr float kMinW = 1e-4f;

// Rounds half up, as lround does for values from 0 to 255, without its call per colour channel.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

}  // namespace

Projection Projection::Overlay(Vec2 targetSize) {
    return {glm::ortho(0.f, targetSize.x, 0.f, targetSize.y, -1e5f, 1e5f), targetSize};
}

Projection Projection::Perspective(const Mat4& projection, const Mat4& view, Vec2 targetSize) {
    return {projection * view, targetSize};
}

void DrawListBuilder::Build(DrawList& list, const DrawOrder& order) {
    const Vec2 size{Screen::Width(), Screen::Height()};
    Begin(list, Screen::Width(), Screen::Height());
    wishes_.clear();
    awaitingRasters_ = 0;
    for (const DrawCanvas& canvas : order.Canvases())
        for (const DrawItem& item : order.Items(canvas))
            if (item.visible) item.graphic->WishRaster(item.meshContext, wishes_);
    Sprite::RasteriseAhead(wishes_);
    for (const DrawCanvas& canvas : order.Canvases()) {
        const Projection projection = canvas.camera
                                          ? Projection::Perspective(canvas.camera->ProjectionMatrix(),
                                                                    canvas.camera->ViewMatrix(), size)
                                          : Projection::Overlay(size);
        for (const DrawItem& item : order.Items(canvas)) {
            if (!item.visible) continue;
            const MeshBuilder& mesh = item.graphic->Mesh(item.meshContext);
            if (item.graphic->AwaitsRaster()) ++awaitingRasters_;
            MeshDraw draw{&mesh, *item.world, item.color, item.graphic->cullBackFace, std::nullopt};
            if (item.clipped) draw.clip = item.clip;
            Add(draw, projection);
        }
    }
}

void DrawListBuilder::Begin(DrawList& list, int width, int height) {
    list_ = &list;
    list.Clear(width, height);
}

PixelRect DrawListBuilder::ToPixels(const Rect& clip) const {
    const int x0 = static_cast<int>(std::floor(clip.x));
    const int x1 = static_cast<int>(std::ceil(clip.x + clip.width));
    const int top =
        static_cast<int>(std::floor(static_cast<float>(list_->Height()) - (clip.y + clip.height)));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(list_->Height()) - clip.y));
    return {x0, top, std::max(x1 - x0, 0), std::max(bottom - top, 0)};
}

bool DrawListBuilder::Keep(const Projected& a, const Projected& b, const Projected& c,
                           bool cullBackFace) const {
    if (!a.valid || !b.valid || !c.valid) return false;
    // Front faces wind clockwise on screen, which is a positive area with y down.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (cullBackFace && area <= 0) return false;
    if (!clip_) return true;
    const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    return maxX > static_cast<float>(clip_->x) && minX < static_cast<float>(clip_->x + clip_->width) &&
           maxY > static_cast<float>(clip_->y) && minY < static_cast<float>(clip_->y + clip_->height);
}

void DrawListBuilder::Add(const MeshDraw& draw, const Projection& projection) {
    const MeshBuilder& mesh = *draw.mesh;
    if (mesh.indices.empty() || draw.color.a <= 0) return;
    clip_.reset();
    if (draw.clip) {
        clip_ = ToPixels(*draw.clip);
        if (clip_->width == 0 || clip_->height == 0) return;
    }

    const Mat4 toClip = projection.viewProjection * draw.localToWorld;
    const Vec2 size = projection.targetSize;
    projected_.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec4 clip = toClip * Vec4(mesh.vertices[i].position, 1);
        const bool valid = clip.w > kMinW;
        const float w = valid ? clip.w : 1;
        projected_[i] = {(clip.x / w * 0.5f + 0.5f) * size.x, (0.5f - clip.y / w * 0.5f) * size.y, valid};
    }
    AddKept(draw);
}

namespace {

// The vertex's colour times the draw's, as bytes; meshes mostly share one colour, so the last
// one is kept.
class ColourBytes {
  public:
    explicit ColourBytes(Color tint) : tint_(tint) {}
    const std::uint8_t* For(const Color& vertex) {
        if (!(vertex == last_)) {
            last_ = vertex;
            const Color c = vertex * tint_;
            bytes_[0] = ToByte(c.r);
            bytes_[1] = ToByte(c.g);
            bytes_[2] = ToByte(c.b);
            bytes_[3] = ToByte(c.a);
        }
        return bytes_;
    }

  private:
    Color tint_;
    Color last_{-1, -1, -1, -1};
    std::uint8_t bytes_[4] = {};
};

}  // namespace

void DrawListBuilder::AddKept(const MeshDraw& draw) {
    const MeshBuilder& mesh = *draw.mesh;
    remap_.assign(mesh.vertices.size(), -1);
    ColourBytes colour(draw.color);
    bool opened = false;
    int base = 0;
    auto emit = [&](std::uint32_t index) {
        if (remap_[index] < 0) {
            const Vertex& v = mesh.vertices[index];
            const std::uint8_t* rgba = colour.For(v.color);
            list_->AddVertex({projected_[index].x, projected_[index].y, rgba[0], rgba[1], rgba[2], rgba[3],
                              v.uv.x, 1 - v.uv.y});
            remap_[index] = base++;
        }
        return remap_[index];
    };
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (std::max({a, b, c}) >= mesh.vertices.size()) continue;
        if (!Keep(projected_[a], projected_[b], projected_[c], draw.cullBackFace)) continue;
        if (!opened) {
            base = list_->Open(mesh.bitmap, clip_);
            opened = true;
        }
        const int ia = emit(a), ib = emit(b), ic = emit(c);
        list_->AddTriangle(ia, ib, ic);
    }
}

}  // namespace pk
