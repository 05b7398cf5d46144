#pragma once
// The game's way to the key-value store. Ints and texts pass through; longs and floats are stored as
// text in the device's number culture, date-times as "en-US" text (12/20/2026 6:08:45 AM, no zone),
// bools as int 1 or 0, true only for 1. Writes are durable after Save.

#include <chrono>
#include <cstdint>
#include <string>

namespace pk {

class KeyValueStore;

// How the device writes numbers: the decimal separator and the minus sign.
struct NumberCulture {
    char decimalSeparator = '.';
    std::string minusSign = "-";
};

using DateTime = std::chrono::sys_seconds;

class PersistenceData {
  public:
    // The device's culture (the locale's language) until one is set.
    static void SetCulture(NumberCulture culture);
    static void UseDeviceCulture();
    static const NumberCulture& Culture();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetLong(const std::string& key, std::int64_t value);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetDate(const std::string& key, DateTime value);
    static DateTime GetDate(const std::string& key, DateTime defaultValue);
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key, bool defaultValue);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Removes every key of the store, whoever wrote it.
    static void Clear();
    static void Save();

    // Text forms, shared with the readers of number text in the game.
    static std::string FormatLong(std::int64_t value);
    static std::string FormatFloat(float value);
    static std::string FormatDate(DateTime value);
    static bool ParseLong(const std::string& text, std::int64_t& value);
    static bool ParseFloat(const std::string& text, float& value);
    static bool ParseDate(const std::string& text, DateTime& value);

  private:
    static KeyValueStore& Store();
};

}  // namespace pk
