/*
 * Loads assets and scenes from a scratch folder through an AssetCatalogue and checks threading,
 * sharing, progress and failure. Readers registered under a key run on another thread, while
 * completions wait in the main-thread queue until the test drains it. The test thread is therefore
 * bound as the main thread first, and each test pumps the queue until its result arrives. Loaded
 * scenes join the one World, which is cleared around every test.
 */
#include "platform/assets/AssetCatalogue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/Drain.h"
#include "platform/ScratchFolder.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "support/ExpectLog.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

struct Picture {
    int width = 0;
};

class ThreadsAssetCatalogue : public testing::Test {
  protected:
    void SetUp() override {
        MainThread::Clear();
        // Completions are delivered to the bound thread, so the thread that runs the tests has to
        // be the one that drains.
        MainThread::BindToCurrentThread();
        World::Instance().Clear();
        World::Instance().CreateScene("Boot");
        // The file starts with the three bytes of a UTF-8 byte order mark, which a test below
        // expects to be gone from the loaded text.
        Write("texts/level.json", "\xEF\xBB\xBF{\"levels\":[1,2]}");
    }
    void TearDown() override {
        MainThread::Clear();
        World::Instance().Clear();
    }

    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((scratch / relative).parent_path());
        ASSERT_TRUE(Files::ReplaceAtomically(scratch / relative, text));
    }
    // Blocks by pumping the queue, since the completion could not run if the thread merely slept.
    // If time runs out the test is marked as failed and an empty handle comes back.
    AssetHandle LoadAndWait(const std::string& key) {
        std::optional<AssetHandle> got;
        catalogue.LoadAsync(key, [&](AssetHandle handle) { got = std::move(handle); });
        EXPECT_TRUE(test::DrainUntil([&] { return got.has_value(); }));
        return got.value_or(AssetHandle());
    }

    // Declared before the catalogue, which takes its path on construction; members are destroyed
    // in reverse, so the folder also outlives the catalogue.
    test::ScratchFolder scratch;
    AssetCatalogue catalogue{scratch.Path()};
};

TEST_F(ThreadsAssetCatalogue, ReadsOffTheMainThreadAndCompletesOnIt) {
    // Starts as true, so a reader that never ran would fail the check below. It is atomic because
    // another thread writes it.
    std::atomic<bool> readOnMain{true};
    const auto main = std::this_thread::get_id();
    catalogue.Register<Picture>("Card", [&](const fs::path&) {
        readOnMain = std::this_thread::get_id() == main;
        return std::make_shared<Picture>(Picture{96});
    });
    bool completedOnMain = false;
    std::optional<AssetHandle> got;
    catalogue.LoadAsync("Card", [&](AssetHandle handle) {
        completedOnMain = std::this_thread::get_id() == main;
        got = std::move(handle);
    });
    EXPECT_FALSE(got) << "never completes inside the call";
    ASSERT_TRUE(test::DrainUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(readOnMain);
    EXPECT_TRUE(completedOnMain);
    ASSERT_TRUE(got->As<Picture>());
    EXPECT_EQ(got->As<Picture>()->width, 96);
    EXPECT_EQ(got->As<TextAsset>(), nullptr) << "a handle answers only for its own type";
}

TEST_F(ThreadsAssetCatalogue, TextAssetsComeFromTheKeyListWithoutAByteOrderMark) {
    Write("catalogue.json", "{\"texts\":{\"Level\":\"texts/level.json\"}}");
    // Empty until the callback has run, which tells "no answer yet" from an answer of false.
    std::optional<bool> ready;
    catalogue.Initialize([&](bool ok) { ready = ok; });
    ASSERT_TRUE(test::DrainUntil([&] { return ready.has_value(); }));
    EXPECT_TRUE(*ready);
    EXPECT_TRUE(catalogue.Initialized());
    EXPECT_EQ(LoadAndWait("Level").Text(), "{\"levels\":[1,2]}");
}

TEST_F(ThreadsAssetCatalogue, AnUnreadableKeyListFailsInitialisation) {
    Write("catalogue.json", "{\"texts\": [");
    std::optional<bool> ready;
    test::ExpectErrors(1);
    catalogue.Initialize([&](bool ok) { ready = ok; });
    ASSERT_TRUE(test::DrainUntil([&] { return ready.has_value(); }));
    EXPECT_FALSE(*ready);
}

TEST_F(ThreadsAssetCatalogue, FailuresCompleteWithAnEmptyHandle) {
    catalogue.RegisterText("Gone", "texts/missing.json");
    // The body only throws, so without the written return type the lambda would be deduced to
    // return void and would not fit a reader of Picture.
    catalogue.Register<Picture>("Throws", [](const fs::path&) -> std::shared_ptr<Picture> {
        throw std::runtime_error("bad picture");
    });
    // One logged error for each cause: a file that is missing, a reader that throws, and a key
    // that was never registered.
    test::ExpectErrors(3);
    for (const char* key : {"Gone", "Throws", "NoSuchKey"}) {
        AssetHandle handle = LoadAndWait(key);
        EXPECT_FALSE(handle) << key;
        EXPECT_EQ(handle.Text(), "");
    }
}

TEST_F(ThreadsAssetCatalogue, AHeldAssetIsSharedAndAReleasedOneReadAgain) {
    std::atomic<int> reads{0};
    catalogue.Register<Picture>("Avatar", [&](const fs::path&) {
        ++reads;
        return std::make_shared<Picture>();
    });
    int completions = 0;
    // The three handles are dropped as their callbacks return, so nothing holds the asset
    // afterwards and the next load has to read it again.
    for (int i = 0; i < 3; ++i) catalogue.LoadAsync("Avatar", [&](AssetHandle) { ++completions; });
    ASSERT_TRUE(test::DrainUntil([&] { return completions == 3; }));
    EXPECT_EQ(reads, 1) << "loads of one key in flight together share one read";

    AssetHandle first = LoadAndWait("Avatar");
    AssetHandle second = LoadAndWait("Avatar");
    // The first of these two loads made read 2, and the second shared its result because the first
    // handle was still held. Once both are released, the load below makes read 3.
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(first.As<Picture>(), second.As<Picture>());
    first.Release();
    second.Release();
    EXPECT_FALSE(first);
    LoadAndWait("Avatar");
    EXPECT_EQ(reads, 3);
}

TEST_F(ThreadsAssetCatalogue, ASceneReportsProgressAcrossFramesAndIsBuiltOnTheMainThread) {
    std::promise<void> openFirst, openSecond;
    // A std::future can only be moved; share() gives one that can be copied, so each reader
    // captures its own. The two gates let the test decide when each asset finishes.
    auto first = openFirst.get_future().share();
    auto second = openSecond.get_future().share();
    catalogue.Register<Picture>("A", [first](const fs::path&) {
        first.wait();
        return std::make_shared<Picture>(Picture{1});
    });
    catalogue.Register<Picture>("B", [second](const fs::path&) {
        second.wait();
        return std::make_shared<Picture>(Picture{2});
    });
    std::vector<int> builtWith;
    catalogue.RegisterScene("Home", {"A", "B"}, [&](Scene& scene, const std::vector<AssetHandle>& assets) {
        for (const auto& asset : assets) builtWith.push_back(asset.As<Picture>()->width);
        scene.AddRoot("HomeScreen");
    });
    auto load = catalogue.LoadSceneAdditive("Home");
    bool announced = false;
    load->OnDone([&](SceneLoad& done) { announced = !done.Failed(); });
    MainThread::Drain();
    // Both readers are still blocked, so a drain must not move the progress.
    EXPECT_EQ(load->Progress(), 0);
    openFirst.set_value();
    ASSERT_TRUE(test::DrainUntil([&] { return load->Progress() > 0; }));
    // Loading the assets fills the first 0.9 of the progress, in equal parts: one asset of two
    // gives 0.9 * 1 / 2 = 0.45. The last tenth belongs to the build.
    EXPECT_FLOAT_EQ(load->Progress(), 0.45f);
    EXPECT_FALSE(load->IsDone());
    openSecond.set_value();
    // DrainUntil tests its condition before each drain, so it stops as soon as 0.9 shows. If the
    // build ran in that same drain, the checks below would find the scene already done.
    ASSERT_TRUE(test::DrainUntil([&] { return load->Progress() >= 0.9f; }));
    EXPECT_FALSE(load->IsDone()) << "the build waits for a later frame";
    EXPECT_FALSE(World::Instance().FindScene("Home")) << "the scene joins the world only when built";
    ASSERT_TRUE(test::DrainUntil([&] { return load->IsDone(); }));
    EXPECT_EQ(load->Progress(), 1);
    EXPECT_TRUE(announced);
    // The builder gets its handles in the order of the scene's key list.
    EXPECT_EQ(builtWith, (std::vector<int>{1, 2}));
    ASSERT_TRUE(load->LoadedScene());
    EXPECT_EQ(load->LoadedScene()->Root(0).Name(), "HomeScreen");
    EXPECT_TRUE(World::Instance().FindScene("Boot")) << "loaded beside the scene already there";
}

TEST_F(ThreadsAssetCatalogue, ASceneWhoseBuildThrowsIsUnloaded) {
    catalogue.RegisterScene("Bad", {}, [](Scene& scene, const auto&) {
        scene.AddRoot("half");
        throw std::runtime_error("no table art");
    });
    test::ExpectErrors(1);
    auto load = catalogue.LoadSceneAdditive("Bad");
    ASSERT_TRUE(test::DrainUntil([&] { return load->IsDone(); }));
    EXPECT_TRUE(load->Failed());
    // A frame runs before the lookup; after it the scene with its single half-built root must have
    // left the world.
    World::Instance().Frame(1.0 / 60);
    EXPECT_FALSE(World::Instance().FindScene("Bad"));
}

TEST_F(ThreadsAssetCatalogue, ASceneWithAMissingAssetOrNoNameFails) {
    bool built = false;
    catalogue.RegisterScene("Broken", {"NoSuchKey"}, [&](Scene&, const auto&) { built = true; });
    test::ExpectErrors(2);
    auto broken = catalogue.LoadSceneAdditive("Broken");
    // Even a name that was never registered yields a load object, so callers can wait for it and
    // ask whether it failed in the same way as for any other.
    auto unknown = catalogue.LoadSceneAdditive("Nowhere");
    ASSERT_TRUE(test::DrainUntil([&] { return broken->IsDone() && unknown->IsDone(); }));
    EXPECT_TRUE(broken->Failed());
    EXPECT_TRUE(unknown->Failed());
    EXPECT_FALSE(built) << "a scene is not built from missing parts";
}

TEST_F(ThreadsAssetCatalogue, CompletionsOfADestroyedCatalogueNeverRun) {
    bool called = false;
    {
        AssetCatalogue shortLived(scratch.Path());
        shortLived.RegisterText("Level", "texts/level.json");
        shortLived.LoadAsync("Level", [&](AssetHandle) { called = true; });
        // Gives the read time to finish and queue its completion. Nothing drains inside this
        // block, so the callback can be pending when the catalogue goes away, and the drain below
        // must not run it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    MainThread::Drain();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace pk
