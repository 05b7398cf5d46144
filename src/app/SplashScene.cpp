/*
 * Runs the start-up as a chain: the asset catalogue opens, the theme's pictures load, the home
 * scene is built beside this one, and the bar glides to full before the splash destroys its own
 * node. The first link is a callback, the rest a coroutine polled frame by frame. Failures along
 * the way end in `Fatal`, which logs the reason and passes it to the `onFatal` hook.
 */
#include "app/SplashScene.h"

#include <algorithm>
#include <cmath>

#include "app/LaunchRecords.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/GameTheme.h"
#include "foundation/HomeSceneState.h"
#include "foundation/kit/KitBar.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/async/Routines.h"
#include "platform/async/Wait.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace pk {

GameTheme* SplashScene::Theme() const {
    GameContext* context = GameContext::Instance();
    return context ? context->gameTheme.get() : nullptr;
}

void SplashScene::OnBegin() {
    Time::SetTargetFrameRate(120);
    bar_ = kEmpty;
    ShowBar();
    enterTime_ = LaunchRecords::NowTicks();
    if (GameTheme* theme = Theme()) theme->Restore(GameData::Instance().gameThemeStr());
    auto alive = GetLifetime().Watch();
    AssetCatalogue::Main().Initialize([this, alive](bool ok) {
        // The callback may arrive after the splash has gone, so the lifetime flag is tested before
        // any member is touched.
        if (auto flag = alive.lock(); !flag || !*flag) return;
        if (!ok) return Fatal("the game's asset list cannot be read");
        VersionRecord();
        OnResourceLoaded();
        if (pingReachableHost) pingReachableHost();
    });
}

void SplashScene::VersionRecord() {
    LaunchRecords::VersionRecord();
}

void SplashScene::OnResourceLoaded() {
    GameTheme* theme = Theme();
    if (!theme) return Fatal("the application context is missing");
    theme->LoadResource(AssetCatalogue::Main());
    const double since = LaunchRecords::SecondsSince(enterTime_);
    // The time spent since `OnBegin` becomes the further wait: 0.7 s gives another 0.7 s, and 5 s
    // is cut to 2 s.
    Routines::Start(*this, WaitResourceLoaded(static_cast<float>(std::clamp(since, 0.0, 2.0))));
}

float SplashScene::BarTarget(float progress) {
    // The load's first 0.9 fills half the bar and the last 0.1 the other half: 0.45 gives -675,
    // 0.9 gives -450 and 0.95 gives -225.
    if (progress <= 0.9f) return -900 + 450 * std::clamp(progress / 0.9f, 0.0f, 1.0f);
    return -450 + 450 * std::clamp((progress - 0.9f) * 10, 0.0f, 1.0f);
}

void SplashScene::MoveBar(float target) {
    bar_ += (target - bar_) * std::clamp(speed_, 0.0f, 1.0f);
    ShowBar();
}

Task SplashScene::WaitResourceLoaded(float minWaitTime) {
    co_await Wait::Seconds(minWaitTime);
    GameTheme* theme = Theme();
    co_await Wait::Until([theme] { return theme->Loaded() || theme->Failed(); });
    if (theme->Failed()) co_return Fatal(theme->FailureReason());

    LaunchRecords::CountColdLaunch();

    load_ = AssetCatalogue::Main().LoadSceneAdditive(kHomeScene);
    speed_ = 0.1f;
    while (!load_->IsDone()) {
        MoveBar(BarTarget(load_->Progress()));
        co_await Wait::Frames(1);
    }
    if (load_->Failed()) co_return Fatal("the home screen cannot be built");
    speed_ = 0.5f;
    HomeSceneState::sceneLoading = true;
    // Halving never reaches 0 exactly, hence the tolerance of 0.1. From -450 it takes 13 frames.
    while (std::fabs(bar_) > 0.1f) {
        MoveBar(0);
        co_await Wait::Frames(1);
    }
    GetNode().Destroy();
    // No await follows `Destroy`, so the flag is cleared and the line logged in the same
    // resumption.
    HomeSceneState::sceneLoading = false;
    // The start-up benchmark and the log reader both wait for this line.
    log::Info("[Splash] the home screen takes input");
}

void SplashScene::ShowBar() {
    if (KitBar* view = barView.Get()) view->SetValue((kBarWidth + bar_) / kBarWidth);
    World::Instance().Touch();
}

void SplashScene::Fatal(const std::string& reason) {
    log::Error("[Splash] {}", reason);
    if (onFatal) onFatal(reason);
}

}  // namespace pk
