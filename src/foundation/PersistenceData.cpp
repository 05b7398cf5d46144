/*
 * Turns typed values into the ints and texts the key-value store holds, and back. Each setter
 * writes through Store, and each getter falls back to the caller's default when the key is absent
 * or its text doesn't parse. Longs and floats pass through FromInvariant on the way out and
 * ToInvariant on the way in, so both directions have to treat separator and sign alike. Dates use
 * a fixed form that ignores the culture.
 */
#include "foundation/PersistenceData.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "platform/core/Culture.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace pk {
namespace {

// The device's culture unless a test has chosen one.
std::optional<NumberCulture> chosen;

// Into the invariant form: '.' as separator and '-' as minus.
std::string ToInvariant(const std::string& text) {
    // With ',' as separator, "-3,5" becomes "-3.5", the form from_chars reads. Only a leading
    // minus is replaced; the sign of an exponent is left alone here and in FromInvariant.
    const NumberCulture& culture = PersistenceData::Culture();
    std::string out = text;
    if (!culture.minusSign.empty() && culture.minusSign != "-" && out.starts_with(culture.minusSign))
        out = "-" + out.substr(culture.minusSign.size());
    if (culture.decimalSeparator != '.')
        for (char& c : out)
            if (c == culture.decimalSeparator) c = '.';
    return out;
}

std::string FromInvariant(std::string text) {
    const NumberCulture& culture = PersistenceData::Culture();
    if (culture.decimalSeparator != '.')
        for (char& c : text)
            if (c == '.') c = culture.decimalSeparator;
    // The sign is a string because a culture's minus may take several bytes, so it is swapped by
    // substring and not by character.
    if (culture.minusSign != "-" && text.starts_with('-')) text = culture.minusSign + text.substr(1);
    return text;
}

}  // namespace

void PersistenceData::SetCulture(NumberCulture c) {
    chosen = std::move(c);
}
void PersistenceData::UseDeviceCulture() {
    chosen.reset();
}
const NumberCulture& PersistenceData::Culture() {
    // A chosen culture wins on every thread. Otherwise the separator is read afresh on each call,
    // so a changed device setting takes effect at once, while the minus stays "-".
    if (chosen) return *chosen;
    // Per thread, so that a number written off the main thread races with nothing.
    thread_local NumberCulture device;
    device.decimalSeparator = pk::Culture::Device().DecimalSeparator();
    return device;
}

KeyValueStore& PersistenceData::Store() {
    return KeyValueStore::Main();
}

void PersistenceData::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
int PersistenceData::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key).value_or(defaultValue);
}
void PersistenceData::SetString(const std::string& key, const std::string& value) {
    Store().SetText(key, value);
}
std::string PersistenceData::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetText(key).value_or(defaultValue);
}

std::string PersistenceData::FormatLong(std::int64_t value) {
    return FromInvariant(fmt::format("{}", value));
}
std::string PersistenceData::FormatFloat(float value) {
    // Without a precision, fmt writes the shortest text that reads back as the same float.
    return FromInvariant(fmt::format("{}", value));
}

bool PersistenceData::ParseLong(const std::string& text, std::int64_t& value) {
    const std::string s = ToInvariant(text);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "12abc" fails, though value already holds 12 by then.
    // Callers must therefore ignore value after a false result. A number too large for 64 bits
    // fails too.
    return ec == std::errc{} && end == s.data() + s.size();
}

bool PersistenceData::ParseFloat(const std::string& text, float& value) {
    // Either separator reads, so that a change of the system's language loses no stored number.
    std::string s = ToInvariant(text);
    // Commas are never grouping marks here: "1,5" reads as 1.5, while "1,234.5" becomes "1.234.5"
    // and fails because text is left over.
    std::replace(s.begin(), s.end(), ',', '.');
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc{} && end == s.data() + s.size();
}

void PersistenceData::SetLong(const std::string& key, std::int64_t value) {
    Store().SetText(key, FormatLong(value));
}
std::int64_t PersistenceData::GetLong(const std::string& key, std::int64_t defaultValue) {
    // An absent key takes the default's own text through the same parse, so the warning below
    // appears only for stored text that is no valid number.
    const std::string text = Store().GetText(key).value_or(FormatLong(defaultValue));
    std::int64_t value = defaultValue;
    if (!ParseLong(text, value)) {
        log::Warn("[Persistence] {} holds no whole number: '{}'", key, text);
        return defaultValue;
    }
    return value;
}

void PersistenceData::SetFloat(const std::string& key, float value) {
    Store().SetText(key, FormatFloat(value));
}
float PersistenceData::GetFloat(const std::string& key, float defaultValue) {
    const std::string text = Store().GetText(key).value_or(FormatFloat(defaultValue));
    float value = defaultValue;
    if (!ParseFloat(text, value)) {
        log::Warn("[Persistence] {} holds no number: '{}'", key, text);
        return defaultValue;
    }
    return value;
}

std::string PersistenceData::FormatDate(DateTime value) {
    using namespace std::chrono;
    // Floor, unlike truncation, rounds down for times before 1970 too, so the time of day is never
    // negative.
    const auto day = floor<days>(value);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> time{value - day};
    const long hour24 = time.hours().count();
    // Hours 0 and 12 both show as 12, and 18 shows as 6; the AM or PM at the end tells them apart.
    const long hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), hour12,
                       time.minutes().count(), time.seconds().count(), hour24 < 12 ? "AM" : "PM");
}

bool PersistenceData::ParseDate(const std::string& text, DateTime& value) {
    using namespace std::chrono;
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int yearValue = 0;
    char half[3] = {};
    // All seven fields must be read, so a date without a time or without its AM or PM is refused.
    // The width of 2 leaves room for the terminator in half.
    if (std::sscanf(text.c_str(), "%u/%u/%d %u:%u:%u %2s", &month, &day, &yearValue, &hour, &minute, &second,
                    half) != 7)
        return false;
    const std::string h(half);
    if ((h != "AM" && h != "PM") || hour < 1 || hour > 12 || minute > 59 || second > 59) return false;
    const year_month_day ymd{year{yearValue}, std::chrono::month{month}, std::chrono::day{day}};
    // Rejects days the calendar lacks, such as 2/30, before they could turn into another date.
    if (!ymd.ok()) return false;
    // The remainder maps 12 to 0 before the PM offset: 12 AM gives 0, 12 PM gives 12 and 6 PM
    // gives 18.
    const unsigned hour24 = hour % 12 + (h == "PM" ? 12 : 0);
    value = sys_days{ymd} + hours{hour24} + minutes{minute} + seconds{second};
    return true;
}

void PersistenceData::SetDate(const std::string& key, DateTime value) {
    Store().SetText(key, FormatDate(value));
}
DateTime PersistenceData::GetDate(const std::string& key, DateTime defaultValue) {
    const std::string text = Store().GetText(key).value_or("");
    // An empty stored text counts as absent and gives the default without a warning.
    if (text.empty()) return defaultValue;
    DateTime value = defaultValue;
    if (!ParseDate(text, value)) {
        log::Warn("[Persistence] {} holds no date: '{}'", key, text);
        return defaultValue;
    }
    return value;
}

void PersistenceData::SetBool(const std::string& key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}
bool PersistenceData::GetBool(const std::string& key, bool defaultValue) {
    // The default goes through the same int form, so one comparison serves stored and absent keys;
    // a stored 2 reads as false.
    return Store().GetInt(key).value_or(defaultValue ? 1 : 0) == 1;
}

bool PersistenceData::HasKey(const std::string& key) {
    return Store().Has(key);
}
void PersistenceData::DeleteKey(const std::string& key) {
    Store().Delete(key);
}
void PersistenceData::Clear() {
    Store().DeleteAll();
}
void PersistenceData::Save() {
    // A failed save is only logged, so the caller gets no sign of it.
    if (!Store().Save()) log::Warn("[Persistence] save failed; the data stays in memory");
}

}  // namespace pk
