#pragma once
// The device side of the game on a desktop: the platform host, the outside clients, the house-card
// presenter, and the ad manager, analytics reporter and attribution on the boot scene's root.

namespace pk {

class Node;

struct DeviceServices {
    static void Install(Node& bootRoot);
    // After the scenes are torn down: ends the platform's threads.
    static void Shutdown();
    // The driver's frames: lets the platform's threads answer before each one.
    static void Settle();
};

}  // namespace pk
