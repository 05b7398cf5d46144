#include "app/GameScenes.h"

#include <malloc.h>

#include <algorithm>

#include "app/DeviceServices.h"
#include "app/FoundationScene.h"
#include "app/GameApplicationEvent.h"
#include "app/GameSetup.h"
#include "app/HomeWiring.h"
#include "app/LessonWiring.h"
#include "app/ProfileProgress.h"
#include "app/ServiceWiring.h"
#include "app/SplashScene.h"
#include "app/TableWiring.h"
#include "foundation/CallbackTaks.h"
#include "foundation/DeveloperPanels.h"
#include "foundation/GameContext.h"
#include "foundation/GameTheme.h"
#include "foundation/base/GameContextLinks.h"
#include "foundation/kit/Kit.h"
#include "foundation/kit/KitBar.h"
#include "home/HomeScene.h"
#include "home/TableConfigPages.h"
#include "home/rate/RtStrategy.h"
#include "model/ShuffleStrategies.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetFolder.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"

namespace pk {
namespace {

// The text assets that the start-up hands to the context.
constexpr const char* kLanguageAsset = "texts/localization.json";
constexpr const char* kBotNamesAsset = "texts/bot_names.json";
constexpr const char* kHomeBackground = "HomeBackground";

// Backgrounds are 2520 x 1080: scaled to the window's height and centred, they fill 4:3 to 21:9.
constexpr Vec2 kBackgroundSize{2520, 1080};
constexpr Vec2 kLogoSize{880, 280};
constexpr Vec2 kBarSize{SplashScene::kBarWidth, 36};

const ProfileProgress profileProgress;

std::string ReadAsset(const char* relative) {
    auto text = Files::ReadText(AssetFolder::Path(relative));
    if (!text) log::Warn("[Boot] {} is missing", relative);
    return text.value_or("");
}

Node& AddCanvas(Scene& scene, const std::string& name, const char* layer) {
    Node& root = scene.AddRoot(name);
    root.AddComponent<CanvasScaler>();
    root.AddComponent<Canvas>().SetSortingLayer(layer);
    return root;
}

Image& AddImage(Node& parent, const std::string& name, const Sprite& sprite, Vec2 at, Vec2 size) {
    Image& image = Kit::Box(parent, name, size, anchor::Center, at).AddComponent<Image>();
    image.SetSprite(sprite);
    return image;
}

Sprite Art(const std::string& path) {
    return Sprite::FromSvgFile("art/" + path);
}

void BuildSplash(Scene& boot, const LaunchOptions&, std::function<void(const std::string&)> onFatal) {
    Node& canvas = AddCanvas(boot, "Splash", "UIAbove");
    canvas.SetActive(false);
    AddImage(canvas, "background", Art("splash.svg"), {0, 0}, kBackgroundSize).preserveAspect = false;
    AddImage(canvas, "logo", Art("logo.svg"), {0, 40}, kLogoSize);
    KitBar& bar = Kit::Bar(canvas, "bar", kBarSize, 0);
    Kit::Place(bar.GetNode(), anchor::Center, {0, -420}, kBarSize);

    SplashScene& splash = canvas.AddComponent<SplashScene>();
    splash.barView.Reset(&bar);
    splash.onFatal = std::move(onFatal);
    canvas.SetActive(true);
}

Sprite HomeBackground(const std::filesystem::path& root) {
    return Sprite::FromSvgFile((root / "art" / "home_bg.svg").string());
}

// The lobby, loaded by the splash behind its progress bar; in the developer build the developer
// panels come with it.
void RegisterHomeScene(AssetCatalogue& catalogue, bool dev) {
    catalogue.Register<Sprite>(kHomeBackground, [](const std::filesystem::path& root) {
        auto sprite = std::make_shared<Sprite>(HomeBackground(root));
        if (!*sprite) throw std::runtime_error("cannot read the home background");
        return sprite;
    });
    catalogue.RegisterScene(SplashScene::kHomeScene, {kHomeBackground},
                            [dev](Scene& home, const std::vector<AssetHandle>& assets) {
                                (void)assets;
                                Node& canvas = AddCanvas(home, "HomeCanvas", "UI");
                                // Built in this frame and shown from the next, under the splash,
                                // so that building it and its first layout each have a frame.
                                HomeScene::Build(canvas, TableConfigPages::Shared(), false);
                                MainThread::PostNextFrame([shown = Weak<Node>(&canvas)] {
                                    if (Node* node = shown.Get()) node->SetActive(true);
                                });
                                DeveloperPanels* panels = DeveloperPanels::Registered();
                                if (dev && panels) panels->Install(World::Instance().KeptScene());
                            });
}

}  // namespace

void GameScenes::Build(const LaunchOptions& options, std::function<void(const std::string&)> onFatal) {
    LevelDistributionShuffleStrategy::progress = &profileProgress;
    AssetCatalogue& catalogue = AssetCatalogue::Main();
    GameTheme::RegisterAssets(catalogue);
    RegisterHomeScene(catalogue, options.dev);

    Scene& boot = World::Instance().CreateScene("Boot");
    Node& root = boot.AddRoot("Boot");
    root.SetActive(false);
    World::Instance().KeepAcrossScenes(root);
    Node& cameraNode = root.AddChild("MainCamera");
    Camera& camera = cameraNode.AddComponent<Camera>();
    Camera::SetMain(&camera);
    GameContextLinks::SetMainCamera(&camera);

    GameContext& context = root.AddComponent<GameContext>();
    context.languageTxt = ReadAsset(kLanguageAsset);
    context.botNameTxt = ReadAsset(kBotNamesAsset);
    context.clearData = false;
    // Test mode: the developer build's panels act.
    context.isTest = options.dev;
    // A window reports focus as it opens; that first focus is the cold start, not a return.
    context.lastCoolLaunch = !options.headless;
    context.gameSetup = GameSetup::Run;
    root.AddComponent<CallbackTaks>();
    root.AddComponent<GameApplicationEvent>();
    DeviceServices::Install(root);
    ServiceWiring::Install(context);
    // The rate prompt's history: restored at start-up and saved with the context's state, so that
    // a player who rated or was asked four times is not asked again in the next run.
    RtStrategy::Instance().Reset();
    context.propertyFiles.push_back(&RtStrategy::Instance().File());
    root.SetActive(true);

    FoundationScene::Build(boot, options);
    HomeWiring::Install(World::Instance().KeptScene());
    LessonWiring::Install(World::Instance().KeptScene());
    TableWiring::Install(World::Instance().KeptScene());
    BuildSplash(boot, options, std::move(onFatal));
}

PictureReadAhead::PictureReadAhead(std::filesystem::path root)
    : reader_([this, root] {
          theme_ = GameTheme::ReadAhead(root);
          homeBackground_ = HomeBackground(root);
      }),
      kitReader_([this, root] { kitArt_ = ReadKitArt(root); }) {}

std::vector<Sprite> PictureReadAhead::ReadKitArt(const std::filesystem::path& root) {
    std::vector<Sprite> read;
    for (const char* folder : {"ui", "ui/icons", "tiles"}) {
        std::error_code error;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root / "art" / folder, error))
            if (entry.path().extension() == ".svg") names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            if (Sprite sprite = Sprite::FromSvgFile(std::string("art/") + folder + "/" + name))
                read.push_back(std::move(sprite));
    }
    return read;
}

void PictureReadAhead::ReleaseKitArt() {
    kitReader_ = {};
    if (kitArt_.empty()) return;
    kitArt_.clear();
    // What was let go lies between the documents that the scenes keep, in the reading thread's
    // own heap: its free pages go back to the system.
    malloc_trim(0);
}

}  // namespace pk
