#include "table_views/ScoreText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/SpadeScore.h"
#include "platform/core/Culture.h"
#include "platform/text/TextLanguage.h"

namespace pk {

// In a right-to-left language a leading minus would be laid out after the digits ("2.0-"); a
// left-to-right mark keeps it in front.
std::string ScoreText::Written(int whole, int digits, bool negative) {
    const char* sign = !negative ? "" : TextLanguage::IsRightToLeft("") ? "\u200E-" : "-";
    return fmt::format("{}{}{}{}", sign, std::abs(whole), Culture::Device().DecimalSeparator(), digits);
}

std::string ScoreText::Total(float total) {
    const long tenths = std::lround(std::nearbyint(static_cast<double>(total) * 10.0));
    return Written(static_cast<int>(std::labs(tenths) / 10), static_cast<int>(std::labs(tenths) % 10),
                   tenths < 0);
}

std::string ScoreText::Round(const SpadeScore& score) {
    return Written(score.BidScore(), score.RoundBags(), score.BidScore() < 0);
}

std::string ScoreText::Projection(float total, int bid, int made) {
    if (bid <= 0) return "-";
    const int whole = static_cast<int>(std::trunc(total));
    const int digit = static_cast<int>(std::nearbyint(std::fabs(total - static_cast<float>(whole)) * 10));
    const int overtricks = digit + std::max(0, made - bid);
    const int points = whole + bid + overtricks / 10;
    return Written(points, overtricks % 10, points < 0);
}

}  // namespace pk
