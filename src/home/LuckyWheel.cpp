/*
 * Draws coin prizes from a wheel whose whole state is the weight of each segment: 1 after a
 * refill, 0 once won. The count of segments won and the odds are worked out from these weights at
 * each draw. LoadWheel brings back the stored weights, Spin draws and records the coins as owed,
 * and Collection pays them and refills an empty wheel. Spin overwrites the owed id and the coin
 * count that Collection uses, so each spin has to be collected before the next.
 */
#include "home/LuckyWheel.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "foundation/EconomyProfile.h"
#include "foundation/PersistenceData.h"
#include "foundation/RandomUtils.h"
#include "home/PropUtils.h"
#include "platform/core/Log.h"

namespace pk {
namespace {

// level picks the row in ProbabilityRows and becomes the RewardLevel, so it must stay within 0 to
// 4, with 0 the biggest prize. count is only copied to rewardCount; DrawWeights counts a level's
// segments itself.
struct Segment {
    int value;
    int level;
    int count;
};
// The position here is also the index in rewards_, in the stored weights and in Spin's answer, so
// a new order would give saved weights to other prizes.
constexpr std::array<Segment, LuckyWheel::kSegments> kSegmentTable{{{3000, 0, 1},
                                                                    {1000, 1, 3},
                                                                    {200, 3, 3},
                                                                    {500, 2, 2},
                                                                    {100, 4, 3},
                                                                    {1000, 1, 3},
                                                                    {100, 4, 3},
                                                                    {500, 2, 2},
                                                                    {100, 4, 3},
                                                                    {1000, 1, 3},
                                                                    {200, 3, 3},
                                                                    {500, 2, 2}}};

// Splits "1,1,0,..." at commas, dropping empty entries.
std::vector<std::string> SplitWeights(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == ',') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // Keeps a last entry that has no comma after it. SaveWheel's text ends in a comma, so there
    // part is empty here and no thirteenth entry appears.
    if (!part.empty()) parts.push_back(part);
    return parts;
}

}  // namespace

const std::array<LuckyWheel::Row, 5>& LuckyWheel::ProbabilityRows() {
    // Static because every RewardItem keeps a pointer into it. Each column adds up to 100 over the
    // five levels. The two top levels have 0 in the first three columns, so 3000 and 1000 carry no
    // weight until three segments are won.
    static const std::array<Row, 5> rows{{
        {0, 0, 0, 0.01f, 0.01f, 0.1f, 0.5f, 1, 10, 20, 30, 40},
        {0, 0, 0, 0.05f, 0.1f, 0.5f, 1, 5, 45, 40, 40, 40},
        {5, 10, 15, 19.94f, 24.89f, 29.4f, 33.5f, 39, 35, 30, 20, 10},
        {15, 20, 25, 30, 35, 40, 45, 45, 5, 5, 5, 5},
        {80, 70, 60, 50, 40, 30, 20, 10, 5, 5, 5, 5},
    }};
    return rows;
}

// The order spends the daily spin before a ticket and offers a video only when neither is left.
LuckyWheel::SpinType LuckyWheel::CheckSpinType(bool rewardedAdLoaded) {
    if (PropUtils::NumDailyProp(kDailyKey) > 0) return SpinType::Free;
    if (PropUtils::NumProp(kTicketKey) > 0) return SpinType::Ticket;
    return rewardedAdLoaded ? SpinType::AD : SpinType::None;
}

LuckyWheel::LuckyWheel() {
    for (int i = 0; i < kSegments; ++i) {
        const Segment& s = kSegmentTable[static_cast<std::size_t>(i)];
        RewardItem& item = rewards_[static_cast<std::size_t>(i)];
        item.rewardValue = s.value;
        item.rewardCount = s.count;
        item.level = static_cast<RewardLevel>(s.level);
        item.probability = &ProbabilityRows()[static_cast<std::size_t>(s.level)];
    }
}

int LuckyWheel::Remaining() const {
    int remaining = 0;
    for (const auto& item : rewards_) remaining += item.rewardWeight != 0;
    return remaining;
}

// On a full wheel the three 100-coin segments weigh 80 / 3, about 26.7 each. Once one of them is
// won, the next column applies and the remaining two weigh 70 / 2 = 35 each.
std::array<float, LuckyWheel::kSegments> LuckyWheel::DrawWeights() const {
    std::array<int, 5> perLevel{};
    for (const auto& item : rewards_)
        if (item.rewardWeight != 0) ++perLevel[static_cast<std::size_t>(item.level)];
    // An empty wheel would give column 12, one past the end of the row, so the last column is
    // used.
    const int won = std::min(kSegments - Remaining(), kSegments - 1);
    std::array<float, kSegments> weights{};
    for (int j = 0; j < kSegments; ++j) {
        const RewardItem& item = rewards_[static_cast<std::size_t>(j)];
        // A level with no segments left counts 0; the minimum of 1 avoids dividing zero by zero.
        const int share = std::max(perLevel[static_cast<std::size_t>(item.level)], 1);
        weights[static_cast<std::size_t>(j)] = item.rewardWeight *
                                               (*item.probability)[static_cast<std::size_t>(won)] /
                                               static_cast<float>(share);
    }
    return weights;
}

void LuckyWheel::LoadWheel() {
    const std::string text = PersistenceData::GetString(kWeightKey, "");
    if (text.empty()) return;
    const std::vector<std::string> parts = SplitWeights(text);
    std::array<float, kSegments> weights{};
    // The size is tested first, which keeps the loop inside the twelve weights. Parsing fills a
    // local array, so a bad entry halfway leaves rewards_ untouched until the reset.
    bool sound = parts.size() == kSegments;
    for (std::size_t k = 0; sound && k < parts.size(); ++k)
        sound =
            PersistenceData::ParseFloat(parts[k], weights[k]) && std::isfinite(weights[k]) && weights[k] >= 0;
    if (!sound) {
        log::Warn("[LuckyWheel] stored weights \"{}\" are not twelve numbers; the wheel starts full", text);
        ResetRewards();
        return;
    }
    float sum = 0;
    for (int k = 0; k < kSegments; ++k) {
        rewards_[static_cast<std::size_t>(k)].rewardWeight = weights[static_cast<std::size_t>(k)];
        sum += weights[static_cast<std::size_t>(k)];
    }
    // Negative weights were rejected above, so a zero sum means every segment is won. That state
    // is stored when the game closes after the twelfth spin but before its collection.
    if (sum == 0) ResetRewards();
}

void LuckyWheel::SaveWheel() {
    std::string text;
    for (const auto& item : rewards_) text += PersistenceData::FormatFloat(item.rewardWeight) + ",";
    PersistenceData::SetString(kWeightKey, text);
    PersistenceData::Save();
}

void LuckyWheel::ResetRewards() {
    for (auto& item : rewards_) item.rewardWeight = 1;
    SaveWheel();
}

int LuckyWheel::CalculateReward() const {
    const auto weights = DrawWeights();
    return RandomUtils::RandomByWeight(std::span<const float>(weights));
}

int LuckyWheel::Spin(TicketType type, EconomyProfile& profile) {
    // Only a ticket is checked here; for the other types the caller must know that the spin is
    // available.
    if (type == TicketType::Ticket && PropUtils::NumProp(kTicketKey) <= 0) return -1;
    const int index = CalculateReward();
    RewardItem& item = rewards_[static_cast<std::size_t>(index)];
    rewardCoinCount_ = item.rewardValue;
    item.rewardWeight = 0;
    if (type == TicketType::Ticket) PersistenceData::SetInt(kTicketKey, PropUtils::NumProp(kTicketKey) - 1);
    if (type == TicketType::Daily) PropUtils::UsedDailyProp(kDailyKey);
    rewardOwed_ = profile.OweCoins(rewardCoinCount_, "lucky wheel");
    // Comes after the weight and the ticket or daily spin have changed, so one save covers them
    // all.
    SaveWheel();
    profile.Save();
    return index;
}

bool LuckyWheel::Collection(EconomyProfile& profile) {
    // The id is zeroed as it is handed over, so a second call cannot present the same record
    // again. The spin counter still rises on each call.
    profile.PayOwedCoins(std::exchange(rewardOwed_, 0));
    rewardCoinCount_ = 0;
    PersistenceData::SetInt(kSpinCountKey, PersistenceData::GetInt(kSpinCountKey, 0) + 1);
    // Read before the reset, which would bring the count back to twelve.
    const bool refill = Remaining() == 0;
    if (refill) ResetRewards();
    PersistenceData::Save();
    profile.Save();
    return refill;
}

}  // namespace pk
