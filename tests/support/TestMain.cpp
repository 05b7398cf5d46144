// Test entry point: every test fails when it logs an error that it did not expect.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "support/ExpectLog.h"

namespace {

class ErrorWatcher : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { pk::log::ResetErrorCount(); }
    void OnTestEnd(const testing::TestInfo&) override {
        const int unexpected = pk::log::ErrorCount() - pk::test::ExpectedErrors();
        pk::test::ResetExpectedErrors();
        if (unexpected > 0)
            ADD_FAILURE() << unexpected << " unexpected error(s) logged; last: " << pk::log::LastError();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // No window and no sound card: SDL's stand-ins, unless the caller chose others.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    pk::log::SetLevel(pk::log::Level::Warning);
    testing::UnitTest::GetInstance()->listeners().Append(new ErrorWatcher);
    return RUN_ALL_TESTS();
}
