/*
 * Checks the text that typed values take in the key-value store and how that text reads back. Most
 * tests write through PersistenceData, look at the raw entry in KeyValueStore::Main(), then read
 * it again, so the stored form is pinned as well as the round trip. The culture is static state
 * shared by all tests, which is why the fixture resets it.
 */
#include "foundation/PersistenceData.h"

#include <gtest/gtest.h>

#include "foundation/ProfileFixture.h"
#include "platform/storage/KeyValueStore.h"

namespace pk {
namespace {

using PD = PersistenceData;

class PersistenceDataTest : public test::ProfileTest {
  protected:
    void TearDown() override {
        // Without this reset a comma separator would carry over into the next test.
        PersistenceData::SetCulture({});
        ProfileTest::TearDown();
    }
};

TEST_F(PersistenceDataTest, LongsAndFloatsAreCultureText) {
    EXPECT_EQ(PD::GetLong("coins", 500), 500);
    PD::SetLong("coins", -3);
    EXPECT_EQ(KeyValueStore::Main().GetText("coins"), "-3");
    EXPECT_EQ(PD::GetLong("coins", 0), -3);
    // The sign is a string because U+2212 takes three bytes in UTF-8.
    PD::SetCulture({',', "\u2212"});
    PD::SetFloat("ratio", 0.5f);
    EXPECT_EQ(KeyValueStore::Main().GetText("ratio"), "0,5");
    EXPECT_FLOAT_EQ(PD::GetFloat("ratio", 0), 0.5f);
    PD::SetLong("debt", -20);
    EXPECT_EQ(KeyValueStore::Main().GetText("debt"), "\u221220");
    EXPECT_EQ(PD::GetLong("debt", 0), -20);
}

TEST_F(PersistenceDataTest, DatesAreWrittenTheEnUsWay) {
    using namespace std::chrono;
    // Month, day and hour are written without padding, minutes and seconds with it, on a 12-hour
    // clock: 18h becomes 6:00:00 PM.
    const DateTime when = sys_days{2026y / December / 20} + 6h + 8min + 45s;
    PD::SetDate("last", when);
    EXPECT_EQ(KeyValueStore::Main().GetText("last"), "12/20/2026 6:08:45 AM");
    // The comma culture is set between write and read to show that dates ignore it.
    PD::SetCulture({',', "-"});
    EXPECT_EQ(PD::GetDate("last", DateTime{}), when);
    const DateTime evening = sys_days{2026y / January / 5} + 18h;
    PD::SetDate("evening", evening);
    EXPECT_EQ(KeyValueStore::Main().GetText("evening"), "1/5/2026 6:00:00 PM");
    EXPECT_EQ(PD::GetDate("evening", DateTime{}), evening);
    KeyValueStore::Main().SetText("empty", "");
    EXPECT_EQ(PD::GetDate("empty", when), when);
}

TEST_F(PersistenceDataTest, BoolsAreTrueOnlyForOne) {
    EXPECT_TRUE(PD::GetBool("absent", true));
    // The key exists, so the default of true is not used, and 2 is not 1, so the answer is false.
    KeyValueStore::Main().SetInt("two", 2);
    EXPECT_FALSE(PD::GetBool("two", true));
    PD::SetBool("yes", true);
    EXPECT_EQ(KeyValueStore::Main().GetInt("yes"), 1);
}

TEST_F(PersistenceDataTest, UnreadableNumberTextGivesTheDefault) {
    // The leading 12 is not accepted on its own: the whole text has to be a number.
    KeyValueStore::Main().SetText("bad", "12abc");
    EXPECT_EQ(PD::GetLong("bad", 7), 7);
    EXPECT_FLOAT_EQ(PD::GetFloat("bad", 1.5f), 1.5f);
}

TEST_F(PersistenceDataTest, ClearRemovesEveryonesKeys) {
    PD::SetString("Norvane.GameRecord", "x");
    // Written past PersistenceData, straight into the store, yet Clear takes it too.
    KeyValueStore::Main().SetInt("GameCount.Round3", 4);
    PD::Clear();
    EXPECT_FALSE(PD::HasKey("Norvane.GameRecord"));
    EXPECT_FALSE(PD::HasKey("GameCount.Round3"));
}

// A float written under one culture reads back under the other, so a change of the system's
// language loses no statistics; text that is no number reads as the default.
TEST_F(PersistenceDataTest, AFloatReadsWithEitherSeparator) {
    PersistenceData::SetCulture({',', "-"});
    PersistenceData::SetFloat("ratio", 0.5f);
    EXPECT_EQ(Store().GetText("ratio"), "0,5");
    PersistenceData::SetCulture({});
    EXPECT_EQ(PersistenceData::GetFloat("ratio", 0), 0.5f);
    PersistenceData::SetFloat("ratio", -2.25f);
    PersistenceData::SetCulture({',', "-"});
    EXPECT_EQ(PersistenceData::GetFloat("ratio", 0), -2.25f);
    Store().SetText("ratio", "half");
    EXPECT_EQ(PersistenceData::GetFloat("ratio", 3), 3);
}

}  // namespace
}  // namespace pk
