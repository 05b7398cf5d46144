#pragma once
// Cairo's caches of scaled fonts and glyphs, shared by every font map in the process, deadlock or
// let a font go while it is still drawn when two threads lay out and draw texts at once (Cairo
// 1.16, as shipped with the systems the game runs on). Every call that may reach a font holds this
// lock: making, measuring, drawing and letting go of a layout, drawing a picture whose document
// holds texts (the cards' ranks), and letting go of a thread's fonts.
//
// The main thread's frame waits for what it lays out, so it goes before the picture threads that
// wait for the fonts at the same time: it waits for one holder at most.

namespace pk {

class [[nodiscard]] FontsLock {
  public:
    FontsLock();
    ~FontsLock();
    FontsLock(const FontsLock&) = delete;
    FontsLock& operator=(const FontsLock&) = delete;
};

[[nodiscard]] inline FontsLock LockFonts() {
    return {};
}

}  // namespace pk
