#pragma once

#include <cstdint>

namespace engine {

// The clocks of the running engine. Inside FixedUpdate and fixed-step routines DeltaTime()
// reads the fixed step, as physics code expects.
class Time {
public:
    static float GetTime();             // scaled seconds since start (the fixed clock inside a fixed step)
    static float DeltaTime();           // scaled seconds of this frame (or the fixed step)
    static float UnscaledTime();
    static float UnscaledDeltaTime();
    static float FixedTime();           // scaled time of the last fixed step
    static float FixedDeltaTime();      // the fixed step length
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    static bool InFixedStep();
    static float RealtimeSinceStartup();  // unscaled seconds, same as UnscaledTime on the virtual clock
};

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

}  // namespace engine
