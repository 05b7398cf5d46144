// Text: the first lines of the process in five scripts (the font map and each face are set up
// then), and later lines that miss the cache.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/text/TextEngine.h"

namespace pk {
namespace {

struct Line {
    const char* language;
    const char* text;
};

constexpr Line kLines[] = {
    {"en", "Your turn: bid, win the trick!"}, {"ar", "دورك الآن، العب ورقة رابحة"},
    {"ur", "آپ کی باری ہے، پتا کھیلیں"},      {"hi", "आपकी बारी है — क्षत्रिय"},
    {"bn", "আপনার পালা — ক্ষমা করুন"},
};

void RenderLine(const Line& line, const std::string& suffix) {
    TextRequest request;
    request.text = line.text + suffix;
    request.language = line.language;
    request.box = {900, 0};
    benchmark::DoNotOptimize(TextEngine::Instance().Render(request));
}

// Only the first run in a process sees the cold start; it is reported as first_ms.
double FirstUseMilliseconds() {
    static const double first = [] {
        const auto start = std::chrono::steady_clock::now();
        for (const Line& line : kLines) RenderLine(line, "");
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }();
    return first;
}

void BM_TextFiveScripts(benchmark::State& state) {
    state.counters["first_ms"] = FirstUseMilliseconds();
    int round = 0;
    for (auto _ : state) {
        const std::string suffix = " " + std::to_string(++round);
        for (const Line& line : kLines) RenderLine(line, suffix);
    }
    TextEngine::Instance().ClearCache();
}
BENCHMARK(BM_TextFiveScripts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pk
