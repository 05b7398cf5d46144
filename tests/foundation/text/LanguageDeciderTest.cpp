/*
 * Checks how a language code is chosen and how the text table answers for gaps, each by plain
 * calls without a scene.
 */
#include "foundation/text/LanguageDecider.h"

#include <gtest/gtest.h>

#include "foundation/text/LanguageLocalLization.h"

namespace pk {
namespace {

TEST(LanguageDeciderTest, NamedSystemLanguagesWinOverTheLocaleOthersFollowIt) {
    struct Case {
        const char* system;
        const char* locale;
        const char* chosen;
    } cases[] = {
        {"fr", "fr", "fr"}, {"de", "en", "de"}, {"ru", "ru", "en"}, {"hi", "hi", "hi"}, {"zh", "zh", "en"},
        {"en", "ar", "en"}, {"ar", "AR", "ar"}, {"id", "id", "in"}, {"ne", "ne", "ne"}, {"ja", "", "en"},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageDecider::Decide(c.system, c.locale), c.chosen) << c.system;
}

TEST(LanguageLocalLizationTest, AMissingLanguageReadsEmptyAMissingKeyReadsItself) {
    LanguageLocalLization table;
    ASSERT_TRUE(table.Parse(R"({"play": {"en": "Play"}, "odd": "text"})", "fr"));
    EXPECT_EQ(table["play"], "");
    EXPECT_EQ(table["odd"], "");
    EXPECT_EQ(table["absent"], "absent");
    EXPECT_FALSE(table.Parse("[]", "en"));
    // A failed parse also drops the earlier entries: the key is now unknown and reads as itself,
    // where it read empty before.
    EXPECT_EQ(table["play"], "play");
}

}  // namespace
}  // namespace pk
