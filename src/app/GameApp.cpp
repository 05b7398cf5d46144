#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/DesktopToolkit.h"
#include "app/DeviceServices.h"
#include "app/GameScenes.h"
#include "home/HomeScene.h"
#include "model/ScoreManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetFolder.h"
#include "platform/async/Routines.h"
#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/Config.h"
#include "platform/core/Locale.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Camera.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/text/TextEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/window/Engine.h"
#include "platform/window/Window.h"

namespace pk {
namespace {
const DesktopToolkit toolkit;
constexpr std::chrono::seconds kReleaseRastersEvery{2};
}  // namespace

std::unique_ptr<GameApp> GameApp::Start(const LaunchOptions& options, std::string& error) {
    return Start(options, nullptr, error);
}

std::unique_ptr<GameApp> GameApp::Start(const LaunchOptions& options, const BeforeScenes& beforeScenes,
                                        std::string& error) {
    std::unique_ptr<GameApp> app(new GameApp);
    app->options_ = options;
    if (!app->Boot(beforeScenes, error)) {
        app->closed_ = true;  // nothing ran, so there is nothing to save
        Audio::Close();       // nor is a sound device still on its way opened
        return nullptr;
    }
    return app;
}

bool GameApp::Boot(const BeforeScenes& beforeScenes, std::string& error) {
    if (!options_.locale.empty()) Locale::SetCurrent(options_.locale);
    // While the window opens and the asset list is read: Fontconfig and the faces of the splash.
    TextEngine::PrepareFonts("Pikora 0123456789", "en");
    if (options_.headless || !options_.now.empty()) {
        const auto start = options_.now.empty() ? std::optional<std::int64_t>(Clock::NowTicks())
                                                : Clock::ParseIso(options_.now);
        if (!start) {
            error = "--now wants a time such as 2026-01-05T10:00:00, not " + options_.now;
            return false;
        }
        Clock::SetVirtualLocal(*start);
    }
    Random::Seed(options_.seed.value_or(static_cast<std::uint64_t>(Clock::UtcNowTicks())));

    const auto assets = AssetFolder::Find(AssetFolder::RunningExecutable());
    if (!assets) {
        error = "cannot find the game's assets (set PIKORA_ASSETS to the assets folder)";
        return false;
    }
    AssetFolder::SetRoot(*assets);
    // Read while the window opens and the splash shows. Only a window's start waits on these
    // pictures; the driver reads them in turn.
    if (!options_.headless) readAhead_ = std::make_unique<PictureReadAhead>(*assets);
    AssetCatalogue::SetMain(std::make_unique<AssetCatalogue>(*assets));
    AppToolkit::Set(&toolkit);
    if (!Config::Main().Load((*assets / "config.json").string(), options_.configPath, error)) return false;

    dataFolder_ = DataFolder::Open(options_.dataDir, error);
    if (!dataFolder_) return false;
    DataFolder::SetCurrent(dataFolder_.get());
    log::Open(dataFolder_->File("pikora.log").string(),
              static_cast<std::size_t>(Config::Main().Int("log.maxBytes", 2 << 20)));
    log::Info("[App] Pikora {} on {}", PIKORA_VERSION, dataFolder_->Path().string());
    KeyValueStore::SetMain(std::make_unique<KeyValueStore>(dataFolder_->File("store.db").string()));

    Audio::Open(options_.headless);
    Audio::SetClipFolder(*assets / "sounds");
    Engine::Start();
    if (!options_.headless) {
        // The window's program sets its own screen size; the driver's is the letterboxed part of
        // the asked size, as a window of that size would show it.
    } else {
        SetOutputSize(options_.width > 0 ? options_.width : 1920,
                      options_.height > 0 ? options_.height : 1080);
    }
    if (beforeScenes && !beforeScenes(error)) return false;
    // The sound device opens on its own thread once the window's start is done.
    Audio::LetDeviceOpen();
    GameScenes::Build(options_, [this](const std::string& reason) { Fail(reason); });
    // Asked from inside a frame: the quit waits for the frame's end.
    HomeScene::quitApplication = [this] { quitAsked_ = true; };
    return true;
}

GameApp::~GameApp() {
    if (!closed_) Quit();
}

void GameApp::Frame(double seconds) {
    if (closed_) return;
    if (options_.headless) DeviceServices::Settle();
    Engine::Frame(seconds);
    if (!failure_.empty() || quitAsked_) Quit();
}

void GameApp::Fail(const std::string& reason) {
    if (failure_.empty()) failure_ = reason;
}

void GameApp::Quit() {
    if (closed_) return;
    closed_ = true;
    quitRequested_ = true;
    World& world = World::Instance();
    world.SendAppQuit();
    Routines::StopAll();
    Tweens::Clear();
    world.Clear();
    DeviceServices::Shutdown();
    WebRequest::Shutdown();
    if (!KeyValueStore::Main().Save()) log::Warn("[App] the last save failed");
    Audio::Close();
    presenter_.reset();
    renderer_.reset();
    log::Info("[App] closed");
    log::Close();
}

void GameApp::Abandon() {
    if (closed_) return;
    closed_ = true;
    // As if the process died: the store is dropped unsaved and no file is written while the
    // scenes come down.
    KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
    Files::CutWrites(true);
    Routines::StopAll();
    Tweens::Clear();
    World::Instance().Clear();
    WebRequest::Shutdown();
    Files::CutWrites(false);
    Audio::Close();
    presenter_.reset();
    renderer_.reset();
    // The scores of a match not yet cleared live in memory only, and die with the process.
    ScoreManager::Instance().Clear();
    log::Info("[App] abandoned without saving");
}

void GameApp::SetOutputSize(int width, int height) {
    outputWidth_ = width;
    outputHeight_ = height;
    const PixelRect content = FitAspect(width, height, Engine::kMinAspect, Engine::kMaxAspect);
    Screen::Set(content.width, content.height, Screen::PixelDensity());
    // The offscreen picture is made anew at the next screenshot, at the new size.
    presenter_.reset();
    renderer_.reset();
    World::Instance().Touch();
}

bool GameApp::Screenshot(const std::string& path, std::string& error) {
    if (!presenter_) {
        renderer_ = Renderer::CreateHidden(outputWidth_, outputHeight_, Renderer::Backend::Accelerated);
        if (!renderer_) {
            error = "cannot draw without video";
            return false;
        }
        presenter_ = std::make_unique<Presenter>(*renderer_);
    }
    presenter_->Layout(outputWidth_, outputHeight_);
    return presenter_->SaveShot(path, error);
}

int GameApp::RunWindowed(const LaunchOptions& options) {
    std::string error;
    std::unique_ptr<Window> window;
    // The window opens while the fonts are read on a worker thread, so that the scenes, whose
    // texts need them, are built after the wait rather than during it.
    auto app = Start(
        options,
        [&](std::string& why) {
            WindowOptions windowOptions;
            windowOptions.width =
                options.width > 0 ? options.width : Config::Main().Int("window.width", 1280);
            windowOptions.height =
                options.height > 0 ? options.height : Config::Main().Int("window.height", 720);
            windowOptions.iconPath = AssetFolder::Path("art/icon.png").string();
            window = Window::Open(windowOptions, why);
            return window != nullptr;
        },
        error);
    if (!app) {
        std::fprintf(stderr, "pikora: %s\n", error.c_str());
        return 1;
    }
    Renderer renderer(window->NativeRenderer());
    renderer.SetLetPixelsGo(true);
    renderer.SetRetained(true);
    Sprite::SetRasteriseInBackground(true);
    Presenter presenter(renderer);
    using SteadyClock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    auto last = SteadyClock::now();
    auto lastPresent = SteadyClock::time_point{};
    auto lastRelease = last;
    while (window->PumpEvents() && !app->QuitRequested()) {
        if (window->Minimised()) {
            // Paused like a phone in the background: no frames, no drawing, until restored.
            window->WaitForEvents(0.25);
            last = SteadyClock::now();
            continue;
        }
        window->SetContentOrigin(presenter.Layout(window->PixelWidth(), window->PixelHeight()));
        if (window->TakeRepaint()) presenter.Repaint();
        const auto now = SteadyClock::now();
        const double delta = std::min(0.25, Seconds(now - last).count());
        last = now;
        app->Frame(delta);
        // Pictures shown nowhere any more (a screen left, a dialog closed) give their memory back;
        // their textures go with the next present.
        if (now - lastRelease >= kReleaseRastersEvery) {
            Sprite::ReleaseUnusedRasters();
            lastRelease = now;
        }
        // A present that waits for the display needs only half a refresh since the last one.
        const int displayRate = std::max(1, window->DisplayRefreshRate());
        const double refresh = 1.0 / displayRate;
        const bool presentDue = Seconds(now - lastPresent).count() >= (window->VSync() ? 0.5 : 0.9) * refresh;
        const bool drew = presentDue && presenter.Draw(false, true);
        if (drew) lastPresent = SteadyClock::now();
        // Once the home is on show, the scenes hold the documents they were built from.
        if (drew && app->readAhead_) app->readAhead_->ReleaseKitArt();
        // While the window holds its picture for pictures still being drawn (the start, behind the
        // splash), what moves frame by frame, the splash's bar, keeps the game's own pace.
        const auto next =
            now + Seconds(Engine::FrameSeconds(Time::TargetFrameRate(), displayRate, !presenter.Holding()));
        // A frame that changed nothing is followed by a wait for input, as long as nothing is
        // due: a still screen costs next to nothing.
        const auto after = SteadyClock::now();
        const bool changing = drew || presenter.Stale();
        const double idle = (changing ? 0 : Engine::IdleSeconds()) - Seconds(after - now).count();
        if (idle > Seconds(next - after).count())
            window->WaitForEvents(idle);
        else
            std::this_thread::sleep_until(next);
    }
    app->Quit();
    if (!app->FailureReason().empty()) {
        std::fprintf(stderr, "pikora: %s\n", app->FailureReason().c_str());
        return 1;
    }
    return 0;
}

}  // namespace pk
