// The frame clock. Only Engine::Step advances it, so a test can run it as fast as it likes.
#pragma once

#include <cstdint>

namespace vorak {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    // The length of this frame after the time scale, and without it.
    static float Delta() { return delta_; }
    static float RealDelta() { return realDelta_; }
    // Seconds since the engine started, after the time scale and without it.
    static double Now() { return now_; }
    static double RealNow() { return realNow_; }
    static std::uint64_t Frame() { return frame_; }

    // 0 pauses everything that runs on scaled time.
    static inline float scale = 1;

private:
    friend class Engine;

    static inline float delta_ = 0;
    static inline float realDelta_ = 0;
    static inline double now_ = 0;
    static inline double realNow_ = 0;
    static inline std::uint64_t frame_ = 0;
};

}  // namespace vorak
