/*
 * Returns the clock to system time after a test replaced it.
 */
#include "foundation/ProfileFixture.h"

#include "platform/core/Clock.h"

namespace pk::test {

void ProfileTest::RestoreClock() {
    Clock::UseSystemClock();
}

}  // namespace pk::test
