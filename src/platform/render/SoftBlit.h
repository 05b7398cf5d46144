#pragma once
// Blends rectangles straight into the window's pixels on the software renderer, a row at a time in
// loops the compiler vectorises, where SDL's blitters take a pixel at a time. The pixels are the
// very ones SDL's software renderer draws: the same integer formulas for a plain blit, a modulated
// one and a translucent fill, the same clip, and a stretched blit as SDL's linear stretch samples it
// (only its shown pixels stretched). Only RGBA pictures on an XRGB window are drawn here; whatever
// else SDL draws, and any blit whose clip cuts a stretched picture (SDL then samples it otherwise,
// unless the blit is to look as drawn whole), the caller leaves to SDL.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace pk {

namespace softblit {

// 32-bit pixels, `pitch` in bytes.
struct Pixels {
    std::uint32_t* data = nullptr;
    int pitch = 0, width = 0, height = 0;
};
struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Tint&) const = default;
};

// Each of these draws into `target` (clipped to the pixels) of an XRGB window; a picture's pixels
// are RGBA bytes, and `source` is where its pixel for the target's corner lies.
void Fill(const Pixels& pixels, const PixelRect& target, Tint colour);
void Blend(const Pixels& pixels, const PixelRect& target, const Pixels& picture, int sourceX, int sourceY,
           Tint tint);
// `source` of an RGBA picture stretched to `width` x `height` as SDL_SoftStretchLinear stretches
// it, of which only the pixels of `part` (within the stretched picture) are written, into `out`
// at its corner (RGBA, part's size). Each pixel is a pixel of the whole stretch: a part costs
// only its own pixels.
void Stretch(const Pixels& picture, const PixelRect& source, int width, int height, const PixelRect& part,
             const Pixels& out);

// Whether the blend, plain and modulated, the translucent fill, the stretch and the turned blit's
// blend take their loops for AVX2, where the processor has it (as they do unless told); off, the loops for
// every processor. Gives what they now take.
bool UseWideLoops(bool use);
// Whether they take them now; the turned blit's blend follows the same choice.
bool WideLoops();

// A stretch made a row at a time (defined with Stretch).
class StretchRows;

// Blits put off, then drawn row by row: each row takes every layer in turn while it is in the
// cache, a pixel going through the very steps, in the same order, that separate passes take it
// through. A layer reads its source when the rows are drawn: it must stay until then, and must
// not be the target.
class Layers {
  public:
    Layers();
    ~Layers();
    Layers(const Layers&) = delete;
    Layers& operator=(const Layers&) = delete;

    // What Fill, Blend and a copy of opaque pixels would draw now.
    void Fill(const Pixels& pixels, const PixelRect& target, Tint colour);
    void Blend(const Pixels& pixels, const PixelRect& target, const Pixels& picture, int sourceX, int sourceY,
               Tint tint);
    void Copy(const Pixels& pixels, const PixelRect& target, const Pixels& picture, int sourceX, int sourceY);
    // What Stretch of `source` to `width` x `height` into a scratch picture of `target`'s size,
    // then Blend of it, would draw now; `partX`, `partY` is where the target's corner lies in the
    // stretched picture. Each row is stretched when it is drawn, into a row that stays in the cache.
    void Stretch(const Pixels& pixels, const PixelRect& target, const Pixels& picture,
                 const PixelRect& source, int width, int height, int partX, int partY, Tint tint);
    // Draws the layers into `pixels` (those they were given) and forgets them.
    void Draw(const Pixels& pixels);
    bool Empty() const { return layers_.empty(); }

  private:
    enum class Kind : std::uint8_t { Copy, Fill, Blend, Tinted, Stretch };
    struct Layer {
        Kind kind;
        Tint tint;
        PixelRect cut;
        const std::uint32_t* source;  // the pixel for the cut's corner
        int pitch;                    // a stretch: its index in stretches_
    };
    void Add(Kind kind, const Pixels& pixels, const PixelRect& target, const Pixels& picture, int sourceX,
             int sourceY, Tint tint);

    std::vector<Layer> layers_;
    // The stretches' rows, kept with their room from one draw to the next; the first
    // stretchesUsed_ are the layers'.
    std::vector<std::unique_ptr<StretchRows>> stretches_;
    std::size_t stretchesUsed_ = 0;
    std::vector<std::uint32_t> stretchedRow_;
};

}  // namespace softblit

// The software renderer's blits, drawn by softblit into the window that the renderer draws in.
// SDL's queued commands are run first, so that the order of drawing stays.
class SoftBlitter {
  public:
    // None unless `renderer` is SDL's software renderer on a window of XRGB pixels, with RGBA
    // textures that it can lock.
    static std::unique_ptr<SoftBlitter> For(SDL_Renderer* renderer);
    ~SoftBlitter();
    SoftBlitter(const SoftBlitter&) = delete;
    SoftBlitter& operator=(const SoftBlitter&) = delete;

    // What SDL_RenderCopy of `texture` (RGBA, streaming) does with the renderer's viewport, clip
    // and the texture's colour and alpha; false, drawing nothing, when SDL must draw it.
    // With `cutAsWhole`, a stretched blit that the clip cuts is drawn as the whole blit draws it
    // (SDL samples it from a cut source).
    bool Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, bool cutAsWhole = false);
    // What SDL_RenderFillRect does with the colour and an opaque or blended mode.
    bool Fill(const SDL_Rect& target, softblit::Tint colour);
    // `texture`'s `source` stretched to `stretched` (RGBA pixels of our own, its size), as the
    // renderer stretches a copy into a texture of its own.
    bool Stretch(SDL_Texture* texture, const SDL_Rect& source, const softblit::Pixels& stretched);
    // What Copy does with our own RGBA pixels, drawn unstretched at `target` with `tint`.
    bool Copy(const softblit::Pixels& picture, const SDL_Rect& target, softblit::Tint tint);
    // Opaque XRGB pixels of our own put on the window at `target`, their size.
    bool Put(const softblit::Pixels& kept, const SDL_Rect& target);

    // While on, the blits above that our loops draw unstretched are put off and drawn row by row
    // at once when it goes off or before anything else draws: SDL must draw nothing meanwhile,
    // and what they read must stay. A stretch at the blit is put off as well, stretched a row at a
    // time when its rows are drawn.
    void PutOff(bool on);
    // Draws what is put off now, before another way of drawing writes or reads the window.
    void DrawPutOff();

  private:
    explicit SoftBlitter(SDL_Renderer* renderer) : renderer_(renderer) {}
    bool Target(softblit::Pixels& pixels, PixelRect& clip);
    bool Place(const SDL_Rect& target, softblit::Pixels& pixels, PixelRect& at, PixelRect& shown);
    static bool Lock(SDL_Texture* texture, softblit::Pixels& pixels);
    void Blend(const softblit::Pixels& pixels, const PixelRect& shown, const softblit::Pixels& picture,
               int sourceX, int sourceY, softblit::Tint tint);

    SDL_Renderer* renderer_ = nullptr;
    std::vector<std::uint32_t> scratch_;
    bool puttingOff_ = false;
    softblit::Layers putOff_;
    softblit::Pixels putOffOn_;
};

}  // namespace pk
