#pragma once
// What lies above a large turned picture, compared from one frame to the next on the software
// renderer. A glow turning behind a wheel changes its pixels in every frame, though only where it
// shows: what an opaque picture above it paints over (the wheel's rim and face) stays as it was
// while the pictures from there up stay. Such a frame draws again only the glow's rows beside that
// cover, in bands, and whatever changed above the glow, each over the pixels kept beneath it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/TurnedBlit.h"

namespace pk {

class AboveTurned {
  public:
    // A circle about a turned picture's centre beyond which it shows no pixel (pixels of the
    // content); a radius below 0 when not known.
    struct Disc {
        float x = 0, y = 0, radius = -1;
        bool Known() const { return radius >= 0; }
    };

    // The rectangles where the batches above `turned` differ from those above it in the frame on
    // show; nullopt when that frame had no such turned picture, or they differ too widely.
    std::optional<std::vector<PixelRect>> Changed(const DrawList& list, std::size_t turned);
    // The list last given to Changed is on show, its turned picture within `glow` and `disc` (pixels
    // of the content).
    void Shown(const PixelRect& glow, const Disc& disc);
    // What is on show is not known: the next Changed() has nothing to compare with.
    void Forget();
    // The turned picture's batch in the frame on show.
    const std::optional<std::size_t>& Turned() const { return shown_; }
    // Whether `turned` holds the turned picture on show: at its place, or at another when batches
    // beneath it came or went.
    bool Holds(const DrawList& list, std::size_t turned) const;
    // Whether `list` holds the turned picture on show at its place, turned, moved or tinted since.
    bool Turns(const DrawList& list) const;
    // Where the turned picture was on show.
    const PixelRect& Glow() const { return glow_; }
    const Disc& GlowDisc() const { return disc_; }

    // The pixels of `area` (of the content, whose corner lies at `originX`, `originY` in the
    // window) within `discs`, where all are known, that `cover` (window pixels) leaves out, as
    // bands of `bandRows` rows: for each band the parts beside what the cover takes in every one
    // of its rows.
    static void AddBands(const PixelRect& area, const std::vector<Disc>& discs, const RowCover& cover,
                         int originX, int originY, int bandRows, std::vector<PixelRect>& out);

    // The most rectangles that a change above the turned picture is redrawn in.
    static constexpr std::size_t kMaxRegions = 1024;

  private:
    FrameDamage above_;
    DrawList list_;
    static std::uint64_t Key(const DrawList& list, std::size_t batch);
    static std::uint64_t Picture(const DrawList& list, std::size_t batch);

    std::optional<std::size_t> shown_, pending_;
    std::uint64_t shownKey_ = 0, pendingKey_ = 0, shownPicture_ = 0, pendingPicture_ = 0;
    PixelRect glow_;
    Disc disc_;
};

}  // namespace pk
