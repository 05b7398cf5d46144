#pragma once
// Connects the device services to the hook points that the start-up, the splash and the profile
// leave for them: analytics, the ad policy, the cohorts, the new-version file and the probe.

namespace pk {

class GameContext;

struct ServiceWiring {
    // Before the boot root becomes active (the context's start-up reads the hooks).
    static void Install(GameContext& context);
};

}  // namespace pk
