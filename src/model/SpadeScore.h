#pragma once
// One seat's result of one round. A met bid scores the bid and counts the extra tricks as
// overtricks; a missed bid scores minus the bid. Written as "bid score.overtricks": 4.3, -5.0, 1.12.

#include <optional>
#include <string>

namespace pk {

class SpadeScore {
  public:
    SpadeScore() = default;
    SpadeScore(int make, int bid);

    float RoundScore() const;
    int Make() const { return make_; }
    int Bid() const { return bid_; }
    int BidScore() const { return bidScore_; }
    int RoundBags() const { return roundBags_; }

    // "make,bid,bidScore,roundBags"
    std::string Serialize() const;
    static std::optional<SpadeScore> Deserialize(const std::string& text);

  private:
    int make_ = 0;
    int bid_ = 0;
    int bidScore_ = 0;
    int roundBags_ = 0;
};

// The number written "{whole}.{digits}", read with a decimal point. The sign belongs to the whole
// part only: whole -6 with digits 4 reads -6.4.
float WrittenScore(int whole, int digits);

}  // namespace pk
