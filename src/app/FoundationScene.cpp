#include "app/FoundationScene.h"

#include "app/HomeDialogPreview.h"
#include "app/KitPreview.h"
#include "app/LessonPreview.h"
#include "app/drive/Driver.h"
#include "foundation/DeveloperPanels.h"
#include "foundation/dialog/AskYesNoDialog.h"
#include "foundation/dialog/GameDialogManager.h"
#include "foundation/input/InputHelpers.h"
#include "foundation/sound/GameAudios.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/GameToast.h"
#include "home/dialogs/HomeDialogs.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"
#include "services/RewardedInterstitialAdDialog.h"

namespace pk {

namespace {

constexpr int kDialogsAboveMenu = 1;
// Above the pointers and the lesson, which sort on the top layer too.
constexpr int kBlockAboveAll = 1000;
// The widest dialog with a margin: on a tall or narrow window the dialogs shrink to keep their
// buttons, the close button above all, on the screen.
constexpr Vec2 kDialogFit{1760, 1080};

Node& AddOverlayCanvas(Scene& scene, const char* name, const char* layer, int order = 0,
                       Vec2 fitSize = {0, 0}) {
    Node& root = scene.AddRoot(name);
    World::Instance().KeepAcrossScenes(root);
    root.AddComponent<CanvasScaler>().fitSize = fitSize;
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayer(layer);
    canvas.SetSortingOrder(order);
    return root;
}

// `panel NAME`: one of the developer panels on its own, ready for `screen` and `shot`.
void RegisterPanelCommand() {
    Driver::Register("panel", [](Driver& driver, const std::vector<std::string>& words) {
        DeveloperPanels* panels = DeveloperPanels::Registered();
        if (!panels) return nlohmann::json{{"ok", false}, {"error", "this program has no developer panels"}};
        std::string error;
        if (words.size() != 2 || !panels->Open(words[1], error)) {
            nlohmann::json names = panels->Names();
            return nlohmann::json{
                {"ok", false}, {"error", error.empty() ? "usage: panel NAME" : error}, {"panels", names}};
        }
        driver.RunSeconds(1);
        return nlohmann::json{{"ok", true}};
    });
}

}  // namespace

void FoundationScene::Build(Scene& boot, const LaunchOptions& options) {
    Node& sound = boot.AddRoot("Sound");
    World::Instance().KeepAcrossScenes(sound);
    sound.AddComponent<SoundManager>();
    sound.AddComponent<GameAudios>();

    AskYesNoDialog::RegisterTemplates();
    HomeDialogs::RegisterTemplates();
    RewardedInterstitialAdDialog::RegisterTemplates();
    // Above the side menu, which shares its layer: the menu's lesson button asks its question in a
    // dialog while the menu is still open.
    GameDialogManager::Create(
        AddOverlayCanvas(boot, "DialogCanvas", "UIAbove", kDialogsAboveMenu, kDialogFit));
    GameToast::Create(AddOverlayCanvas(boot, "ToastCanvas", "Guidance"));
    EatRaycasterView::Create(AddOverlayCanvas(boot, "InputBlockCanvas", "Guidance", kBlockAboveAll));

    Driver::RegisterScreenProbe("dialogs", [] {
        nlohmann::json names = nlohmann::json::array();
        for (const std::string& name : BaseDialog::OpenedNames()) names.push_back(name);
        return names;
    });
    if (options.dev) {
        KitPreview::Register();
        LessonPreview::Register();
        HomeDialogPreview::Register();
        RegisterPanelCommand();
    }
}

}  // namespace pk
