#pragma once
// A sprite on a grid of vertices whose positions a caller may replace every frame (a card that
// bends like paper while it turns). At rest the grid lies flat across the node's rectangle, in
// rows of `columns` + 1 vertices from the bottom row up; a bend moves the vertices, the texture
// stays pinned to them.

#include <optional>
#include <span>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Graphic.h"

namespace pk {

class MeshImage : public Cloneable<MeshImage, Graphic> {
  public:
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    // Cells across and up; the bend needs many across. Resets the positions to rest.
    void SetGrid(int columns, int rows);

    // The flat grid in local space (z = 0), (columns + 1) x (rows + 1) points.
    std::vector<Vec3> RestPositions() const;
    const std::vector<Vec3>& Positions() const { return positions_; }
    // Replaces every vertex position; a list of another length leaves the mesh as it was and
    // answers false.
    bool SetPositions(std::span<const Vec3> positions);
    // Back to the flat grid.
    void ResetPositions();
    bool AwaitsRaster() const override { return awaited_.has_value(); }

  protected:
    void BuildMesh(MeshBuilder& mesh, const MeshContext& context) override;
    void AddRasterWish(const MeshContext& context, std::vector<Sprite::RasterWish>& wishes) const override;
    // Rebuilds after the node's rectangle changed (layout, a resized window).
    void OnLateFrame() override;

  private:
    std::optional<Rect> builtRect_;  // empty until built, and again once found stale
    Sprite::RasterWish RasterWanted(const MeshContext& context) const;
    // The raster being drawn in the background; nothing is drawn until it is ready.
    std::optional<Sprite::RasterWish> awaited_;
    std::size_t VertexCount() const { return static_cast<std::size_t>(columns_ + 1) * (rows_ + 1); }

    Sprite sprite_;
    int columns_ = 16;
    int rows_ = 8;
    std::vector<Vec3> positions_;  // empty: at rest
};

}  // namespace pk
