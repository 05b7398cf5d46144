#pragma once
// Cairo's caches of scaled fonts and glyphs, which Pango and the SVG renderer share across the
// whole process, deadlock or let a font go while it is still drawn when two threads use fonts at
// once (Cairo 1.16, as shipped with the systems the game runs on). Every call that may reach a
// font holds this lock: laying out, measuring or drawing a text, drawing a document that holds
// texts, and letting go of a layout, a drawing context or a font map.

#include <mutex>

namespace pk {

[[nodiscard]] std::unique_lock<std::mutex> LockFonts();

}  // namespace pk
