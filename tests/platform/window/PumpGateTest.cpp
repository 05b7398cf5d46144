#include "platform/window/PumpGate.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

// Besides whenever the connection has something, a frame pumps when the last pump is too old or an
// event came lately.
TEST(PumpGateTest, PumpsWhenTheLastPumpIsOldOrAnEventCameLately) {
    struct Case {
        const char* name;
        std::uint64_t lastPump;   // ms
        std::uint64_t lastInput;  // ms, 0 for none
        std::uint64_t now;
        bool due;
    };
    constexpr std::uint64_t kEvery = PumpGate::kAtLeastEvery, kAfter = PumpGate::kAfterInput;
    const Case cases[] = {
        {"just pumped", 1000, 0, 1016, false},
        {"the last pump too old", 1000, 0, 1000 + kEvery, true},
        {"just short of the period", 1000, 0, 1000 + kEvery - 1, false},
        {"soon after an input", 1000, 990, 1016, true},
        {"the input's span just over", 1000 + kAfter, 1000, 1000 + kAfter + 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PumpGate gate;
        if (c.lastInput) {
            gate.Pumped(c.lastInput);
            gate.TookEvents(c.lastInput);
        }
        gate.Pumped(c.lastPump);
        EXPECT_EQ(gate.MustPump(c.now), c.due);
    }
}

TEST(PumpGateTest, TheFirstFramePumps) {
    PumpGate gate;
    EXPECT_TRUE(gate.MustPump(0));
    EXPECT_TRUE(gate.MustPump(123456));
}

}  // namespace
}  // namespace pk
