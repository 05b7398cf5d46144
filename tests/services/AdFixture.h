#pragma once
// The game's ad layer on a recording platform: a store in a scratch folder, the ad manager on a
// node of a test scene, and frames run as the engine runs them. Boot() brings the client to ready
// as the platform would: the mediation layer reports from a thread of its own.

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/ScratchFolder.h"
#include "platform/async/Routines.h"
#include "platform/core/Config.h"
#include "platform/core/MainThread.h"
#include "platform/core/Time.h"
#include "platform/host/Clients.h"
#include "platform/host/Proxy.h"
#include "platform/host/RecordingHost.h"
#include "platform/scene/World.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "platform/window/Engine.h"
#include "services/AdManager.h"
#include "services/AdStrategy.h"
#include "services/AnalyticsReporter.h"
#include "services/ExperimentCohorts.h"
#include "services/RewardedInterstitialAdManager.h"
#include "services/ServiceRoles.h"

namespace pk::test {

// Records the events handed to the analytics client; ready at once.
class RecordingAnalytics : public host::AnalyticsClient {
  public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        done(DependencyStatus::Available);
    }
    std::uintptr_t DefaultApp() override { return 1; }
    void LogEvent(const std::string& name, const host::Parameters& parameters) override {
        std::string line = name;
        for (auto& [k, v] : parameters) line += " " + k + "=" + v;
        events.push_back(line);
    }
    std::vector<std::string> events;
};

class AdFixture : public testing::Test {
  protected:
    void SetUp() override {
        Time::ResetForTests();
        Routines::StopAll();
        MainThread::Clear();
        Engine::Start();
        KeyValueStore::SetMain(std::make_unique<KeyValueStore>((folder / "store.db").string()));
        Config::Main().LoadFromJson(nlohmann::json::parse(R"({"ads": {"publisherDomain": "example.invalid",
            "testDevices": ["TEST-DEVICE-1"], "units": {"maxBanner": "fakebanner000000"}}})"));
        AdStrategy::Instance().ResetForTests();
        RewardedInterstitialAdManager::Instance().ResetForTests();
        ResetCohortsForTests();
        ServiceRoles::Set(nullptr);
        analytics = std::make_shared<RecordingAnalytics>();
        host::Clients::Reset();
        host::Clients::SetAnalytics(analytics);
        platform = std::make_unique<host::RecordingHost>();
        host::Host::SetCurrent(platform.get());
        platform->Answer("com.utility.ConfigUtility.getInstance",
                         platform->New("com.utility.ConfigUtility", {}));
        platform->Answer("com.utility.ConfigUtility.getConfigCenter",
                         platform->New("com.utility.config.ConfigCenter", {}));
        platform->Answer("com.utility.ConfigUtility.checkConfigUD", false);
        platform->Answer("com.utility.ad.AdManager.getInterstitialAd",
                         platform->New("com.utility.ad.Interstitial", {}));
        platform->ClearCalls();
        Scene& scene = World::Instance().CreateScene("AdTest");
        Node& root = scene.AddRoot("Boot");
        reporter = &root.AddComponent<AnalyticsReporter>();
        manager = &root.AddComponent<AdManager>();
        AdStrategy::Instance().SetQvAdManager(manager);
        AdStrategy::Instance().SetHostCtx(manager);
    }

    void TearDown() override {
        World::Instance().Clear();
        platform->Shutdown();
        host::Host::SetCurrent(nullptr);
        MainThread::Clear();
        Routines::StopAll();
        AdStrategy::Instance().ResetForTests();
        RewardedInterstitialAdManager::Instance().ResetForTests();
        host::Clients::Reset();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Frame(1.0 / 60);
    }

    // Runs frames (letting the UI thread answer) until the condition holds; false after `limit`.
    template <class Condition>
    bool FramesUntil(Condition condition, int limit = 600) {
        for (int i = 0; i < limit && !condition(); ++i) {
            platform->SettleUi();
            Frame();
        }
        return condition();
    }

    // Calls the proxy as the platform does: from a thread of its own.
    void CallBack(const std::string& interfaceName, const std::string& method, host::Args args = {Value()}) {
        auto proxy = platform->FindProxy(interfaceName);
        ASSERT_TRUE(proxy) << interfaceName;
        std::thread([proxy, method, args] { proxy->Invoke(method, args); }).join();
    }

    void Boot() {
        Frame();  // the manager's first frame creates and initialises the client
        ASSERT_TRUE(FramesUntil([&] { return platform->FindProxy(kMediation) != nullptr; }));
        CallBack(kMediation, "onMediationInitialized", {});
        ASSERT_TRUE(FramesUntil([] { return AdStrategy::Instance().Client() != nullptr; }));
        platform->SettleUi();
    }

    using Value = host::Value;
    static constexpr const char* kMediation = "com.utility.ad.MediationInitializeListener";
    static constexpr const char* kReward = "com.utility.ad.rewarded.RewardedAdListener";
    static constexpr const char* kInter = "com.utility.ad.interstitial.InterstitialAdListener";

    ScratchFolder folder;
    std::unique_ptr<host::RecordingHost> platform;
    std::shared_ptr<RecordingAnalytics> analytics;
    AnalyticsReporter* reporter = nullptr;
    AdManager* manager = nullptr;
};

}  // namespace pk::test
