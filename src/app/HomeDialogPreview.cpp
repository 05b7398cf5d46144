#include "app/HomeDialogPreview.h"

#include <functional>
#include <map>
#include <string>

#include "app/drive/Driver.h"
#include "home/dialogs/AvatarDialog.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/RulesDialog.h"
#include "home/dialogs/SettingDialog.h"
#include "home/dialogs/StatisticDialog.h"
#include "home/rate/RtDialogs.h"

namespace pk {

namespace {

const std::map<std::string, std::function<void()>>& Openers() {
    static const std::map<std::string, std::function<void()>> openers{
        {"SettingDialog", [] { BaseDialog::Build<SettingDialog>(); }},
        {"AvatarDialog", [] { BaseDialog::Build<AvatarDialog>(); }},
        {"StatisticDialog", [] { BaseDialog::Build<StatisticDialog>(); }},
        {"RulesDialog", [] { BaseDialog::Build<RulesDialog>(); }},
        {"MessageDialog",
         [] {
             BaseDialog::Build<MessageDialog>(
                 [](MessageDialog& d) { d.SetContent(GameBehaviour::Language("comming_soon_msg")); });
         }},
        {"UpdateRewardDialog", [] { BaseDialog::Build<UpdateRewardDialog>(); }},
        {"RtDialogHighStars", [] { BaseDialog::Build<RtDialogHighStars>(); }},
        {"RtNormalDialog", [] { BaseDialog::Build<RtNormalDialog>(); }},
    };
    return openers;
}

}  // namespace

void HomeDialogPreview::Register() {
    Driver::Register("dialog", [](Driver& driver, const std::vector<std::string>& words) {
        const auto it = words.size() == 2 ? Openers().find(words[1]) : Openers().end();
        if (it == Openers().end()) return nlohmann::json{{"ok", false}, {"error", "usage: dialog NAME"}};
        it->second();
        driver.RunSeconds(1);
        return nlohmann::json{{"ok", true}};
    });
}

}  // namespace pk
