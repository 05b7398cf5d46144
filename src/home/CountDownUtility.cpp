#include "home/CountDownUtility.h"

#include <string>

#include "foundation/EconomyProfile.h"
#include "foundation/TimeUtility.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace pk {
namespace {

constexpr std::int64_t kFullLength = TimeUtility::Hours_1.count() * CountDownUtility::kSecond;
constexpr std::int64_t kYear = 365LL * 24 * 3600 * CountDownUtility::kSecond;

bool ParseTicks(const std::string& text, std::int64_t& value) {
    if (text.empty()) return false;
    std::size_t used = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size();
}

}  // namespace

std::int64_t CountDownUtility::ReadTicks(const char* key, std::int64_t fallback) {
    const std::string text = KeyValueStore::Main().GetText(key).value_or("");
    std::int64_t value = 0;
    if (ParseTicks(text, value)) return value;
    if (!text.empty())
        log::Warn("[FreeCoin] \"{}\" holds \"{}\", not a tick count; it reads as its default", key, text);
    return fallback;
}

void CountDownUtility::Init() {
    if (KeyValueStore::Main().Has(hourlyReward_Key)) {
        Read();
        return;
    }
    // A second more than a full countdown, so that the coins are ready at this very moment and not
    // only once the clock has moved on.
    start_ = Clock::NowTicks() - kFullLength - kSecond;
    length_ = kFullLength;
    Save();
}

void CountDownUtility::Read() {
    const std::int64_t now = Clock::NowTicks();
    start_ = ReadTicks(hourlyReward_Key, now);
    length_ = ReadTicks(timeInterval_Key, kFullLength);
    // A start or a length more than a year out is no clock's or countdown's: it reads as its
    // default, which also keeps the sums below from overflowing; the other value stays.
    if (start_ < 0 || start_ > now + kYear) {
        log::Warn("[FreeCoin] the countdown's start {} is out of range; it reads as now", start_);
        start_ = now;
    }
    if (length_ < -kYear || length_ > kYear) {
        log::Warn("[FreeCoin] the countdown's length {} is out of range; it reads as a full one", length_);
        length_ = kFullLength;
    }
}

void CountDownUtility::Save() {
    KeyValueStore::Main().SetText(hourlyReward_Key, std::to_string(start_));
    KeyValueStore::Main().SetText(timeInterval_Key, std::to_string(length_));
}

bool CountDownUtility::TimeUP() {
    return Clock::NowTicks() > start_ + length_;
}

std::int64_t CountDownUtility::GetTimeSpanLeft() {
    return length_ - (Clock::NowTicks() - start_) + kSecond;
}

std::int64_t CountDownUtility::TimeLeftForView() {
    std::int64_t left = GetTimeSpanLeft();
    if (left > kFullLength) {
        left = kFullLength;
        AfterRewardCoin();
    }
    return left;
}

void CountDownUtility::UpdateTime(std::int64_t ticks) {
    length_ -= ticks;
    Save();
}

void CountDownUtility::AfterRewardCoin() {
    start_ = Clock::NowTicks();
    length_ = kFullLength;
    roundCount = 0;
    Save();
}

OwedId CountDownUtility::Collect(EconomyProfile& profile, std::int64_t income, int multiplier) {
    if (!TimeUP()) return 0;
    const OwedId owed = profile.OweCoins(income * multiplier, "free coins");
    AfterRewardCoin();
    profile.Save();
    return owed;
}

}  // namespace pk
