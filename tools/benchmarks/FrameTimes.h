#pragma once
// Times the frames of a benchmark loop and reports their 99th percentile as a counter, since a
// frame budget is about the slow frames, not the mean.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace pk::bench {

class FrameTimes {
  public:
    explicit FrameTimes(std::size_t capacity = 1 << 20) { micros_.reserve(capacity); }

    void Start() { start_ = std::chrono::steady_clock::now(); }
    // Past the capacity, frames are no longer kept, so that recording never allocates.
    void Stop() {
        Add(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start_).count());
    }
    // Records a frame timed elsewhere.
    void Add(double micros) {
        if (micros_.size() < micros_.capacity()) micros_.push_back(micros);
    }
    std::size_t Count() const { return micros_.size(); }
    const std::vector<double>& Micros() const { return micros_; }
    // Sets `counter` to the slowest frame, divided by `unit`.
    void ReportWorst(benchmark::State& state, const char* counter, double unit = 1) const {
        if (!micros_.empty())
            state.counters[counter] = *std::max_element(micros_.begin(), micros_.end()) / unit;
    }
    // Sets `counter` to the 99th percentile in microseconds, divided by `unit` (1000 for ms).
    void ReportP99(benchmark::State& state, const char* counter, double unit = 1) {
        if (micros_.empty()) return;
        const auto at =
            micros_.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(micros_.size() - 1) * 0.99);
        std::nth_element(micros_.begin(), at, micros_.end());
        state.counters[counter] = *at / unit;
    }

  private:
    std::vector<double> micros_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace pk::bench
