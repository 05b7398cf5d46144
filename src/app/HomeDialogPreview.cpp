#include "app/HomeDialogPreview.h"

#include <functional>
#include <map>
#include <string>

#include "app/drive/Driver.h"
#include "home/dialogs/AvatarDialog.h"
#include "home/dialogs/GetCoinDialog.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/RulesDialog.h"
#include "home/dialogs/SettingDialog.h"
#include "home/dialogs/StatisticDialog.h"
#include "home/menu/MenuManager.h"
#include "home/rate/RtDialogs.h"
#include "home/rewards/DailyRewardDialog.h"
#include "home/rewards/FreeCoinDialog.h"
#include "home/wheel/LuckyWheelDialog.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"

namespace pk {

namespace {

const std::map<std::string, std::function<void()>>& Openers() {
    static const std::map<std::string, std::function<void()>> openers{
        {"SettingDialog", [] { BaseDialog::Build<SettingDialog>(); }},
        {"AvatarDialog", [] { BaseDialog::Build<AvatarDialog>(); }},
        {"StatisticDialog", [] { BaseDialog::Build<StatisticDialog>(); }},
        {"GetCoinDialog", [] { BaseDialog::Build<GetCoinDialog>(); }},
        {"RulesDialog", [] { BaseDialog::Build<RulesDialog>(); }},
        {"MessageDialog",
         [] {
             BaseDialog::Build<MessageDialog>(
                 [](MessageDialog& d) { d.SetContent(GameBehaviour::Language("comming_soon_msg")); });
         }},
        {"UpdateRewardDialog", [] { BaseDialog::Build<UpdateRewardDialog>(); }},
        {"RtDialogHighStars", [] { BaseDialog::Build<RtDialogHighStars>(); }},
        {"RtNormalDialog", [] { BaseDialog::Build<RtNormalDialog>(); }},
        {"FreeCoinDialog", [] { FreeCoinDialog::Build({}, 1, true); }},
        {"DailyRewardDialog", [] { BaseDialog::Build<DailyRewardDialog>(); }},
        {"LuckyWheelDialog", [] { BaseDialog::Build<LuckyWheelDialog>(); }},
    };
    return openers;
}

}  // namespace

void HomeDialogPreview::Register() {
    Driver::Register("menu", [](Driver& driver, const std::vector<std::string>& words) {
        const bool game = words.size() == 2 && words[1] == "game";
        if (words.size() != 2 || (!game && words[1] != "home"))
            return nlohmann::json{{"ok", false}, {"error", "usage: menu home|game"}};
        Scene& scene = World::Instance().CreateScene("MenuPreview");
        Node& canvas = scene.AddRoot("MenuCanvas");
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<Canvas>().SetSortingLayer("UI");
        MenuManager& menu = MenuManager::Create(canvas);
        driver.RunSeconds(0.1f);
        if (game)
            menu.ShowGameMenu();
        else
            menu.ShowHomeMenu();
        driver.RunSeconds(1);
        return nlohmann::json{{"ok", true}};
    });
    Driver::Register("dialog", [](Driver& driver, const std::vector<std::string>& words) {
        const auto it = words.size() == 2 ? Openers().find(words[1]) : Openers().end();
        if (it == Openers().end()) return nlohmann::json{{"ok", false}, {"error", "usage: dialog NAME"}};
        it->second();
        driver.RunSeconds(1);
        return nlohmann::json{{"ok", true}};
    });
}

}  // namespace pk
