#pragma once
// Cairo's caches of scaled fonts and glyphs, shared by every font map in the process, deadlock or
// let a font go while it is still drawn when two threads lay out and draw texts at once (Cairo
// 1.16, as shipped with the systems the game runs on). Every call of the game's text code that
// may reach a font holds this lock: making, measuring, drawing and letting go of a layout, and
// letting go of a thread's fonts. The document renderer draws the few texts of the cards' pictures
// outside it, so that cards are drawn side by side and never hold a layout of the main thread up.

#include <mutex>

namespace pk {

[[nodiscard]] std::unique_lock<std::mutex> LockFonts();

}  // namespace pk
