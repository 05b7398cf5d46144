// The round's bid digits as the round analytics report them.
#include <gtest/gtest.h>

#include "model/ScoreManager.h"
#include "model/SpadeScore.h"
#include "table_scene/RoundScoring.h"

namespace pk {
namespace {

struct Made {
    int make, bid;
};

std::string DigitsOf(const std::array<Made, 4>& seats) {
    ScoreManager& scores = ScoreManager::Instance();
    scores.Clear();
    for (int seat = 0; seat < 4; ++seat)
        scores.AddScore(Seat(seat), SpadeScore(seats[seat].make, seats[seat].bid));
    return RoundScoring::BidText();
}

// One digit per seat, the human first and then seats 0, 1, 2: 0 short of the bid, 1 on it, 2 over
// it; a bid of 0 reads 1 with no trick taken and 0 with any.
TEST(RoundScoringTest, TheBidDigitsStartWithTheHumanAndReadShortExactOrOver) {
    struct Case {
        std::array<Made, 4> seats;  // by seat 0, 1, 2, 3
        const char* digits;
    } cases[] = {
        {{{{3, 3}, {1, 2}, {3, 4}, {6, 4}}}, "2100"},
        {{{{0, 0}, {1, 0}, {5, 5}, {2, 3}}}, "0101"},
        {{{{13, 1}, {0, 2}, {2, 2}, {0, 0}}}, "1201"},
    };
    for (const Case& c : cases) EXPECT_EQ(DigitsOf(c.seats), c.digits);
    ScoreManager::Instance().Clear();
}

}  // namespace
}  // namespace pk
