#include "app/FoundationScene.h"

#include "app/HomeDialogPreview.h"
#include "app/KitPreview.h"
#include "app/LessonPreview.h"
#include "app/drive/Driver.h"
#include "foundation/dialog/AskYesNoDialog.h"
#include "foundation/dialog/GameDialogManager.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/GameToast.h"
#include "home/dialogs/HomeDialogs.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"

namespace pk {

namespace {

Node& AddOverlayCanvas(Scene& scene, const char* name, const char* layer) {
    Node& root = scene.AddRoot(name);
    World::Instance().KeepAcrossScenes(root);
    root.AddComponent<CanvasScaler>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayer(layer);
    return root;
}

}  // namespace

void FoundationScene::Build(Scene& boot, const LaunchOptions& options) {
    Node& sound = boot.AddRoot("Sound");
    World::Instance().KeepAcrossScenes(sound);
    sound.AddComponent<SoundManager>();
    sound.AddComponent<GameAudios>();

    AskYesNoDialog::RegisterTemplates();
    HomeDialogs::RegisterTemplates();
    GameDialogManager::Create(AddOverlayCanvas(boot, "DialogCanvas", "UIAbove"));
    GameToast::Create(AddOverlayCanvas(boot, "ToastCanvas", "Guidance"));

    Driver::RegisterScreenProbe("dialogs", [] {
        nlohmann::json names = nlohmann::json::array();
        for (const std::string& name : BaseDialog::OpenedNames()) names.push_back(name);
        return names;
    });
    if (options.dev) {
        KitPreview::Register();
        LessonPreview::Register();
        HomeDialogPreview::Register();
    }
}

}  // namespace pk
