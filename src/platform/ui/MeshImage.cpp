/*
 * Draws a sprite on a grid of vertices, flat or at positions the caller supplies. Setters only
 * store values and mark the mesh dirty; BuildMesh does the work and records the rectangle it used
 * and any raster it waits for. OnLateFrame checks those two records and asks for another build
 * when the raster is ready or the rectangle has changed.
 */
#include "platform/ui/MeshImage.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace pk {

void MeshImage::SetSprite(Sprite sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetMeshDirty();
}

void MeshImage::SetGrid(int columns, int rows) {
    columns_ = std::max(columns, 1);
    rows_ = std::max(rows, 1);
    // Old positions belong to the old vertex count and would no longer match the grid.
    ResetPositions();
}

std::vector<Vec3> MeshImage::RestPositions() const {
    const Rect rect = GetNode().LocalRect();
    std::vector<Vec3> rest;
    rest.reserve(VertexCount());
    for (int row = 0; row <= rows_; ++row)
        for (int col = 0; col <= columns_; ++col)
            rest.emplace_back(rect.x + rect.width * static_cast<float>(col) / static_cast<float>(columns_),
                              rect.y + rect.height * static_cast<float>(row) / static_cast<float>(rows_),
                              0.f);
    return rest;
}

bool MeshImage::SetPositions(std::span<const Vec3> positions) {
    // The default 16 x 8 grid needs 17 x 9 = 153 positions, in the row order of RestPositions.
    if (positions.size() != VertexCount()) {
        log::Warn("[MeshImage] {} positions for a grid of {}; kept the mesh", positions.size(),
                  VertexCount());
        return false;
    }
    positions_.assign(positions.begin(), positions.end());
    SetMeshDirty();
    return true;
}

void MeshImage::ResetPositions() {
    positions_.clear();
    SetMeshDirty();
}

void MeshImage::OnLateFrame() {
    if (awaited_ && sprite_.RasterReady(awaited_->pixelWidth, awaited_->pixelHeight)) {
        awaited_.reset();
        SetMeshDirty();
    }
    if (builtRect_ && GetNode().LocalRect() != *builtRect_) {
        // Emptied so that one change marks the mesh once, until the next build records a new
        // rectangle.
        builtRect_.reset();
        SetMeshDirty();
    }
    // Stays awake while a raster is pending, because the check above is what notices it.
    if (!awaited_) SleepUntilReshaped();
}

Sprite::RasterWish MeshImage::RasterWanted(const MeshContext& context) const {
    const Rect rect = GetNode().LocalRect();
    const auto pixels = [&](float units) {
        // Rounds up and asks for at least one pixel: 100.2 units at 1.5 pixels each give 151, and
        // an empty rectangle gives 1.
        return std::max(1, static_cast<int>(std::ceil(units * context.pixelsPerUnit)));
    };
    return {&sprite_, pixels(rect.width), pixels(rect.height)};
}

void MeshImage::AddRasterWish(const MeshContext& context, std::vector<Sprite::RasterWish>& wishes) const {
    if (sprite_) wishes.push_back(RasterWanted(context));
}

void MeshImage::BuildMesh(MeshBuilder& mesh, const MeshContext& context) {
    mesh.Clear();
    builtRect_ = GetNode().LocalRect();
    awaited_.reset();
    const Rect rect = GetNode().LocalRect();
    Rect uv{0, 0, 1, 1};
    if (sprite_) {
        const Sprite::RasterWish wanted = RasterWanted(context);
        mesh.bitmap = sprite_.RasterWhenReady(wanted.pixelWidth, wanted.pixelHeight);
        if (!mesh.bitmap) {
            // Leaves the mesh empty for now; OnLateFrame asks for this same size until it is
            // ready.
            awaited_ = wanted;
            Wake();
            return;
        }
        uv = sprite_.ContentUv(*mesh.bitmap);
    }
    mesh.AddGridQuad(rect, uv, Color::White(), columns_, rows_);
    // With no positions set the grid stays flat; otherwise only positions are replaced, and each
    // vertex keeps its uv.
    if (positions_.size() != mesh.vertices.size()) return;
    for (std::size_t i = 0; i < positions_.size(); ++i) mesh.vertices[i].position = positions_[i];
}

}  // namespace pk
