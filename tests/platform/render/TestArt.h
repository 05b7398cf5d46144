#pragma once
// Small pictures drawn for the render tests.

#include <string>

namespace pk::test {

// An ivory card with a rounded edge, a red border and a red diamond, 100 x 140 units.
inline std::string CardSvg() {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="140" viewBox="0 0 100 140">
  <rect x="1" y="1" width="98" height="138" rx="8" fill="#fbf6e9" stroke="#c0392b" stroke-width="2"/>
  <path d="M50 30 L75 70 L50 110 L25 70 Z" fill="#c0392b"/>
  <path d="M10 20 H90 M10 120 H90" stroke="#1b2631" stroke-width="3"/>
</svg>)";
}

// A solid square of one colour, 10 x 10 units.
inline std::string SquareSvg(const std::string& fill) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill=")" +
           fill + R"("/></svg>)";
}

}  // namespace pk::test
