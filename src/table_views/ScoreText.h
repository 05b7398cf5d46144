#pragma once
// How scores read on the table: "points.overtricks" with the device's decimal separator. A match
// total carries at most nine overtricks in its tenths; a round's result shows all of its
// overtricks, so 1 point with 12 reads 1.12.

#include <string>

namespace pk {

class SpadeScore;

class ScoreText {
  public:
    // One decimal place.
    static std::string Total(float total);
    static std::string Round(const SpadeScore& score);
    // The total a seat reaches by making exactly its bid `bid` while keeping the `made` - `bid`
    // overtricks it has taken so far; "-" before it has bid.
    static std::string Projection(float total, int bid, int made);

  private:
    static std::string Written(int whole, int digits, bool negative);
};

}  // namespace pk
