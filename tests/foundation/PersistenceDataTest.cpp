#include "foundation/PersistenceData.h"

#include <gtest/gtest.h>

#include "foundation/ProfileFixture.h"

namespace pk {
namespace {

class PersistenceDataTest : public test::ProfileTest {
  protected:
    void TearDown() override {
        PersistenceData::SetCulture({});
        ProfileTest::TearDown();
    }
};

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
