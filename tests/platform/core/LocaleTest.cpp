/*
 * Checks how a locale name is parsed and chosen, and how numbers are written and read in the
 * culture of a language. The locale is picked from three environment variables or set by hand, and
 * then mapped to a language the game has. Tests that touch the environment use a fixture that
 * clears those variables first and restores them afterwards. The culture tests need no fixture:
 * they take a culture by language and compare texts, often in both directions.
 */
#include "platform/core/Locale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "platform/core/Culture.h"

namespace pk {
namespace {

class LocaleEnvironment : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // nullopt records a variable that was not set, which differs from one set to an empty
            // text, so TearDown can restore either state exactly.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved)
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        // This comes after the variables are restored, so that the locale no longer follows what a
        // test set.
        Locale::UseEnvironment();
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST(Locale, ParsesLocaleNames) {
    // The encoding after a dot and the modifier after @ are dropped, either separator is taken,
    // and letter case is evened out. Both id and in give in. C, POSIX, the empty text and a
    // malformed name fall back to en without a country.
    const struct {
        const char* value;
        const char* language;
        const char* country;
    } cases[] = {
        {"de_DE.UTF-8", "de", "DE"},
        {"pt-BR", "pt", "BR"},
        {"fr_FR@euro", "fr", "FR"},
        {"hi_IN", "hi", "IN"},
        {"id_ID.UTF-8", "in", "ID"},
        {"in_ID", "in", "ID"},
        {"ar", "ar", ""},
        {"EN_us", "en", "US"},
        {"C", "en", ""},
        {"C.UTF-8", "en", ""},
        {"POSIX", "en", ""},
        {"", "en", ""},
        {"ru_RU.KOI8-R", "ru", "RU"},
        {"sr_RS@latin", "sr", "RS"},
        {"../../etc", "en", ""},
    };
    for (const auto& c : cases) {
        const LocaleName name = Locale::Parse(c.value);
        EXPECT_EQ(name.language, c.language) << c.value;
        EXPECT_EQ(name.country, c.country) << c.value;
    }
}

TEST_F(LocaleEnvironment, LcAllThenLcMessagesThenLang) {
    setenv("LANG", "es_ES.UTF-8", 1);
    EXPECT_EQ(Locale::FromEnvironment().language, "es");
    setenv("LC_MESSAGES", "bn_BD", 1);
    EXPECT_EQ(Locale::FromEnvironment().language, "bn");
    setenv("LC_ALL", "ur_PK", 1);
    EXPECT_EQ(Locale::FromEnvironment().language, "ur");
    // LC_ALL is now set but empty, so the choice moves on to LC_MESSAGES, which still holds bn_BD.
    // With the other two removed below, nothing usable is left and en results.
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(Locale::FromEnvironment().language, "bn") << "an empty variable is passed over";
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    EXPECT_EQ(Locale::FromEnvironment().language, "en");
}

TEST_F(LocaleEnvironment, TheGameSpeaksTwelveLanguagesAndEnglishForTheRest) {
    const struct {
        const char* locale;
        const char* game;
    } cases[] = {{"ne_NP", "ne"}, {"id_ID", "in"}, {"it_IT", "it"},
                 {"ru_RU", "en"}, {"zh_TW", "en"}, {"C", "en"}};
    // The last three rows are locales the game has no texts for, so they get en even though ru and
    // zh are valid languages.
    for (const auto& c : cases) {
        Locale::SetCurrent(c.locale);
        EXPECT_EQ(Locale::GameLanguage(), c.game) << c.locale;
    }
    setenv("LANG", "de_AT.UTF-8", 1);
    // Goes back from the locale set by hand to the environment, where LANG decides because the
    // fixture cleared the two variables that rank above it.
    Locale::UseEnvironment();
    EXPECT_EQ(Locale::Current().country, "AT");
}

TEST(Culture, DecimalSeparatorOfEachLanguage) {
    for (const char* comma : {"de", "es", "fr", "it", "pt", "in"})
        EXPECT_EQ(Culture::ForLanguage(comma).DecimalSeparator(), ',') << comma;
    for (const char* point : {"en", "hi", "ar", "bn", "ur", "ne", "ru"})
        EXPECT_EQ(Culture::ForLanguage(point).DecimalSeparator(), '.') << point;
    EXPECT_EQ(Culture::EnUs().DecimalSeparator(), '.');
}

TEST(Culture, FloatTextsInBothCultures) {
    const Culture comma = Culture::ForLanguage("de");
    // The texts use the fewest digits that read back as the same float. 123456789 is not a float;
    // the nearest is 123456792, whose eight significant digits 12345679 are filled up with a zero
    // to 123456790. Very small and very large values change to an exponent of at least two digits,
    // while 0.0001 is still written out.
    const struct {
        float value;
        const char* point;
        const char* comma;
    } cases[] = {
        {0.5f, "0.5", "0,5"},
        {-3.25f, "-3.25", "-3,25"},
        {0.1f, "0.1", "0,1"},
        {100.0f, "100", "100"},
        {0.0f, "0", "0"},
        {1.0f / 3, "0.33333334", "0,33333334"},
        {0.0001f, "0.0001", "0,0001"},
        {1e-6f, "1E-06", "1E-06"},
        {1.5e15f, "1.5E+15", "1,5E+15"},
        {123456789.0f, "123456790", "123456790"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Culture::EnUs().FormatFloat(c.value), c.point);
        EXPECT_EQ(comma.FormatFloat(c.value), c.comma);
        EXPECT_EQ(Culture::EnUs().ParseFloat(c.point), c.value) << c.point;
        EXPECT_EQ(comma.ParseFloat(c.comma), c.value) << c.comma;
    }
}

TEST(Culture, ParsingAcceptsEitherSeparatorAndRefusesTheRest) {
    for (const Culture& culture : {Culture::EnUs(), Culture::ForLanguage("fr")}) {
        // Either character is read as the decimal separator whatever the culture, so a comma does
        // not group thousands. That is why 1,234.5 and 1,2,3, with two separators each, are
        // refused below.
        EXPECT_EQ(culture.ParseFloat("0,5"), 0.5f);
        EXPECT_EQ(culture.ParseFloat(" 2.75 "), 2.75f);
        EXPECT_EQ(culture.ParseFloat("+1"), 1.0f);
        EXPECT_EQ(culture.ParseFloat("1e3"), 1000.0f);
        for (const char* bad : {"", "-", "1,234.5", "1,2,3", "abc", "1.5x", "--1", "+-1", "0x10"})
            EXPECT_FALSE(culture.ParseFloat(bad)) << bad;
    }
}

TEST(Culture, FloatsSurviveARoundTrip) {
    const Culture comma = Culture::ForLanguage("pt");
    // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already 16777216 when the
    // test runs. The values around 1e30 and 1e-30 take the exponent form through both directions.
    for (float value : {0.1f, 2.5f, 3.14159f, -7.0e-7f, 65504.0f, 1e30f, -1e-30f, 16777217.0f})
        for (const Culture& culture : {Culture::EnUs(), comma})
            EXPECT_EQ(culture.ParseFloat(culture.FormatFloat(value)), value) << culture.FormatFloat(value);
}

TEST(Culture, FiguresOfEachCulture) {
    // Digits are grouped by threes for hi as well, not in the Indian 12,34,567 pattern. French
    // groups with U+202F, a narrow no-break space, which looks like a plain space but does not
    // compare equal to one.
    const struct {
        const char* language;
        const char* grouped;  // 1234567
        const char* fixed;    // 66.666 with two places
        const char* tenths;   // 4.25 with one
    } cases[] = {
        {"en", "1,234,567", "66.67", "4.3"}, {"hi", "1,234,567", "66.67", "4.3"},
        {"ar", "1,234,567", "66.67", "4.3"}, {"de", "1.234.567", "66,67", "4,3"},
        {"in", "1.234.567", "66,67", "4,3"}, {"fr", "1\u202F234\u202F567", "66,67", "4,3"},
    };
    for (const auto& c : cases) {
        const Culture culture = Culture::ForLanguage(c.language);
        EXPECT_EQ(culture.FormatGrouped(1234567), c.grouped) << c.language;
        EXPECT_EQ(culture.FormatFixed(66.666, 2), c.fixed) << c.language;
        EXPECT_EQ(culture.FormatFixed(4.26, 1), c.tenths) << c.language;
    }
}

TEST(Culture, FiguresAtTheirEdges) {
    const Culture& culture = Culture::EnUs();
    // 999 and 1000 sit on either side of the first separator, and -1234 shows that the sign does
    // not count as a digit. The magnitude of INT64_MIN does not fit in an int64, so it cannot be
    // formatted by simply negating it.
    for (const auto& [value, text] : std::initializer_list<std::pair<std::int64_t, const char*>>{
             {0, "0"},
             {999, "999"},
             {1000, "1,000"},
             {-1234, "-1,234"},
             {INT64_MIN, "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(culture.FormatGrouped(value), text) << value;
    // Missing decimals are filled with zeros up to the number of places asked for.
    EXPECT_EQ(culture.FormatFixed(0, 1), "0.0");
    EXPECT_EQ(culture.FormatFixed(-4, 1), "-4.0");
    EXPECT_EQ(culture.FormatFixed(100, 2), "100.00");
    // A small negative average that rounds to nothing is written without its sign.
    EXPECT_EQ(culture.FormatFixed(-0.001, 2), "0.00");
}

TEST(Culture, LongTexts) {
    const Culture& culture = Culture::EnUs();
    EXPECT_EQ(culture.FormatLong(-3), "-3");
    EXPECT_EQ(culture.FormatLong(639'018'701'251'234'567), "639018701251234567");
    EXPECT_EQ(culture.ParseLong(" 500 "), 500);
    EXPECT_EQ(culture.ParseLong("+12"), 12);
    // The lowest value must parse although its digits without the sign are one above the highest
    // int64. The same digits without a minus are refused below as an overflow.
    EXPECT_EQ(culture.ParseLong("-9223372036854775808"), INT64_MIN);
    // Unlike ParseFloat, this takes no decimal point, and a grouped text such as 1,000 is refused
    // rather than cut short.
    for (const char* bad : {"", "1.5", "1,000", "9223372036854775808", "+-1", "12a"})
        EXPECT_FALSE(culture.ParseLong(bad)) << bad;
}

}  // namespace
}  // namespace pk
