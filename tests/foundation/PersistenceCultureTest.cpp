#include "foundation/PersistenceData.h"

#include <gtest/gtest.h>

#include <utility>

#include "foundation/ProfileFixture.h"
#include "platform/core/Locale.h"

namespace pk {
namespace {

class PersistenceCultureTest : public test::ProfileTest {
  protected:
    void TearDown() override {
        PersistenceData::SetCulture({});
        ProfileTest::TearDown();
    }
};

// A float written under one culture reads back under the other, so a change of the system's
// language loses no statistics; text that is no number reads as the default.
TEST_F(PersistenceCultureTest, AFloatReadsWithEitherSeparator) {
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

// Unless a culture is chosen, floats are written as the device writes numbers, and read back there.
TEST_F(PersistenceCultureTest, TheDevicesCultureWritesFloats) {
    PersistenceData::UseDeviceCulture();
    for (const auto& [locale, text] :
         {std::pair{"de_DE", "0,5"}, {"en_US", "0.5"}, {"fr_FR", "0,5"}, {"ar_SA", "0.5"}}) {
        Locale::SetCurrent(locale);
        PersistenceData::SetFloat("ratio", 0.5f);
        EXPECT_EQ(Store().GetText("ratio"), text) << locale;
        EXPECT_EQ(PersistenceData::GetFloat("ratio", 0), 0.5f) << locale;
    }
    Locale::UseEnvironment();
}

}  // namespace
}  // namespace pk
