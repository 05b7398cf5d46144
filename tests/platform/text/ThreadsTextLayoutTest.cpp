// Texts laid out and drawn on many threads at once, as the picture threads draw a new screen's
// labels: every thread gets through, and a text's pixels are those it has when drawn alone.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/FontLock.h"
#include "platform/core/MainThread.h"
#include "platform/text/TextLayout.h"

namespace pk {
namespace {

struct Sample {
    const char* language;
    const char* text;
};

// Long texts in several scripts, so that each size of each font fills the glyph caches.
const Sample kSamples[] = {
    {"en", "The quick brown fox JUMPS over 0123456789 lazy DOGS"},
    {"de", "Wähle eine Karte ÄÖÜ ß aus deiner Hand"},
    {"ar", "دورك، العب ورقة من يدك"},
    {"hi", "आपकी बारी, एक पत्ता खेलें"},
    {"ru", "Ваш ход, сыграйте карту"},
    {"ja", "あなたの番です、カードを出してください"},
};

TextRaster Draw(const Sample& sample, float pixels, bool bold) {
    TextLayout::Options options;
    options.fontPixels = pixels;
    TextStyle style;
    style.bold = bold;
    return TextLayout({TextRun{sample.text}}, style, sample.language, options).Rasterise(-1, {});
}

bool SamePixels(const TextRaster& a, const TextRaster& b) {
    if (!a.bitmap || !b.bitmap) return a.bitmap == b.bitmap;
    const Bitmap& x = *a.bitmap;
    const Bitmap& y = *b.bitmap;
    return x.Width() == y.Width() && x.Height() == y.Height() &&
           std::memcmp(x.Pixels(), y.Pixels(), static_cast<std::size_t>(x.Pitch()) * x.Height()) == 0;
}

TEST(ThreadsTextLayout, SixteenThreadsLayOutAndDrawTextsOfManySizesAtOnce) {
    // A few texts drawn alone first, which the threads draw again among the others.
    struct Check {
        int sample;
        float pixels;
        bool bold;
        TextRaster alone;
    };
    std::vector<Check> checks{
        {0, 12.5f, false, {}}, {2, 9, true, {}}, {3, 14, false, {}}, {5, 7.5f, true, {}}};
    for (Check& check : checks) {
        check.alone = Draw(kSamples[check.sample], check.pixels, check.bold);
        ASSERT_TRUE(check.alone.bitmap);
    }

    constexpr int kThreads = 16;
    constexpr int kLayouts = 1600;  // in all; without a lock around the fonts Cairo stalls within this
    std::atomic<int> next{0}, differing{0};
    std::mutex mutex;
    std::condition_variable progress;
    int made = 0, finished = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            std::mt19937 random(t);
            for (int i; (i = next++) < kLayouts;) {
                if (i % 8 == 0) {
                    const Check& check = checks[(i / 8) % checks.size()];
                    if (!SamePixels(Draw(kSamples[check.sample], check.pixels, check.bold), check.alone))
                        ++differing;
                } else {
                    // Two hundred sizes from 6 to 16 pixels: fonts made and let go all the time.
                    Draw(kSamples[random() % std::size(kSamples)], 6 + (random() % 200) / 20.0f,
                         random() % 2);
                }
                std::lock_guard lock(mutex);
                ++made;
                progress.notify_all();
            }
            std::lock_guard lock(mutex);
            ++finished;
            progress.notify_all();
        });

    std::unique_lock lock(mutex);
    while (finished < kThreads) {
        const int before = made;
        // A thread stuck in the fonts never comes back: the test ends the process, as it cannot
        // join them.
        if (!progress.wait_for(lock, std::chrono::seconds(20),
                               [&] { return made != before || finished == kThreads; })) {
            std::fprintf(stderr, "texts on %d threads stopped after %d of %d layouts\n", kThreads, made,
                         kLayouts);
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }
    lock.unlock();
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(differing.load(), 0) << "of " << kLayouts / 8 << " texts drawn again";
}

// The main thread's frame waits for its layouts: when the fonts come free it goes before the picture
// threads that were already waiting for them.
TEST(ThreadsTextLayout, TheMainThreadTakesTheFontsBeforeThePictureThreadsWaitingForThem) {
    MainThread::BindToCurrentThread();
    std::mutex mutex;
    std::vector<std::string> order;
    std::atomic<bool> held{false};
    std::vector<std::thread> threads;
    // A picture thread drawing a card holds the fonts for half a second.
    threads.emplace_back([&] {
        const auto fonts = LockFonts();
        held = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    });
    while (!held) std::this_thread::yield();
    // Six more picture threads ask for them meanwhile, then the main thread.
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&, t] {
            const auto fonts = LockFonts();
            std::lock_guard lock(mutex);
            order.push_back("picture " + std::to_string(t));
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    {
        const auto fonts = LockFonts();
        std::lock_guard lock(mutex);
        order.push_back("main");
    }
    for (std::thread& thread : threads) thread.join();
    ASSERT_EQ(order.size(), 7u);
    EXPECT_EQ(order.front(), "main");
}

}  // namespace
}  // namespace pk
