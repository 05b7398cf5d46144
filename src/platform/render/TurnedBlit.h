#pragma once
// Textured triangles blended straight onto the software renderer's pixels, row by row. SDL's own
// rasteriser draws each triangle into a scratch picture of its bounds, made and cleared each time,
// and blends that in turn; a large turned picture (a glow behind a wheel) then costs most of a
// core. This maps the picture affinely over each row's span instead, picking the texel that SDL
// picks (nearest, from the vertices truncated to whole pixels and texels, with its top-left rule)
// and blending as it blends, so that the pixels come out the same.

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Surface;
struct SDL_Vertex;

namespace pk {

// The pixels of each row of the target that a picture drawn later paints over with opaque pixels:
// nothing beneath them shows, so they need not be drawn.
class RowCover {
  public:
    void Reset(int firstRow, int rows);
    bool Empty() const { return spans_.empty(); }
    // Adds [x0, x1) of the row; a row keeps its widest span.
    void Add(int row, int x0, int x1);
    // Adds the pixels of a blit from `source` of a picture to `target`, within `clip`, that take
    // only opaque texels, filtering included: `opaqueRows` holds each row's opaque run of the
    // picture, nullptr when all of it is opaque.
    void AddBlit(const PixelRect& target, const PixelRect& source,
                 const std::vector<std::pair<int, int>>* opaqueRows, const PixelRect& clip);
    // [x0, x1) of the row, empty when none.
    std::pair<int, int> At(int row) const;

  private:
    int firstRow_ = 0;
    std::vector<std::pair<int, int>> spans_;
};

// A picture's pixels as the renderer keeps them: RGBA8, straight alpha.
struct TexelSource;

// Which blocks of a picture's texels hold any alpha, or lie beside one that does. Texels far from
// any such block are taken as clear without reading them: a large glow's gaps between its rays
// then cost no loads from the picture.
class ShownBlocks {
  public:
    static constexpr int kBits = 3;  // blocks of 8 x 8 texels
    void Find(const TexelSource& source);
    bool Empty() const { return shown_.empty(); }
    const std::uint8_t* Data() const { return shown_.data(); }
    int Pitch() const { return pitch_; }

  private:
    std::vector<std::uint8_t> shown_;
    int pitch_ = 0;
};

struct TexelSource {
    const std::uint8_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
    // Found for these pixels, or nullptr: every texel is read.
    const ShownBlocks* blocks = nullptr;
};

// Blends `count` vertices, three a triangle, in pixels of the target offset by (originX, originY),
// onto `target` inside `clip` (pixels of the target). False, drawing nothing, for what SDL's
// rasteriser would draw otherwise (a target of another format, colours that differ between
// corners, texels outside the picture): the caller then hands the triangles to SDL.
bool BlitTurned(SDL_Surface* target, const PixelRect& clip, int originX, int originY,
                const TexelSource& source, const SDL_Vertex* vertices, int count, const RowCover* cover);

}  // namespace pk
