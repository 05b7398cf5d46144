#pragma once
// Frame time. The world sets these once a frame from its clock; nothing else reads a system clock,
// so that a run under the virtual clock of the driver replays exactly.

#include <cstdint>

namespace pk {

class Time {
  public:
    // Seconds of game time since the last frame: the real delta times the time scale.
    static float DeltaTime() { return deltaTime_; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime_; }
    static double GameTime() { return gameTime_; }
    static double RealTime() { return realTime_; }
    // The same, summed in whole nanoseconds: a difference of two readings depends only on the
    // frames between them, not on how long the process had run before.
    static std::int64_t RealNanoseconds() { return realNanoseconds_; }
    static std::uint64_t FrameCount() { return frameCount_; }

    // 0 pauses game time; tweens and waits on unscaled time go on.
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale);
    // While held, game time stands still whatever the scale, as it does while another program
    // covers the game; a scale set meanwhile applies once the hold ends.
    static bool Held() { return held_; }
    static void SetHeld(bool held) { held_ = held; }

    // Frames a second that the loop aims at; pictures are shown at most at the display's rate.
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps);

    // Called by the world at the start of every frame.
    static void Advance(double realDelta);
    static void ResetForTests();

  private:
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double gameTime_ = 0;
    static inline double realTime_ = 0;
    static inline std::int64_t realNanoseconds_ = 0;
    static inline std::uint64_t frameCount_ = 0;
    static inline float timeScale_ = 1;
    static inline bool held_ = false;
    static inline int targetFrameRate_ = 60;
};

}  // namespace pk
