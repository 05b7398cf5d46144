/*
 * Gathers the template registration of the home screen's dialogs, from settings to the match-end
 * ones, into one call that builds no dialog itself.
 */
#include "home/dialogs/HomeDialogs.h"

#include "home/dialogs/AvatarDialog.h"
#include "home/dialogs/GetCoinDialog.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/RulesDialog.h"
#include "home/dialogs/SettingDialog.h"
#include "home/dialogs/StatisticDialog.h"
#include "home/rate/RtDialogs.h"
#include "home/result/MatchEndFlow.h"
#include "home/rewards/DailyRewardDialog.h"
#include "home/rewards/FreeCoinDialog.h"
#include "home/wheel/LuckyWheelDialog.h"

namespace pk {

// A new home dialog needs its line here: the layout files keep their builders in unnamed
// namespaces, where only the dialog's own RegisterTemplate reaches them.
void HomeDialogs::RegisterTemplates() {
    SettingDialog::RegisterTemplate();
    AvatarDialog::RegisterTemplate();
    GetCoinDialog::RegisterTemplate();
    StatisticDialog::RegisterTemplate();
    RulesDialog::RegisterTemplate();
    MessageDialog::RegisterTemplate();
    // Registered separately, although it shares its header and layout file with MessageDialog.
    UpdateRewardDialog::RegisterTemplate();
    RtDialogHighStars::RegisterTemplate();
    RtNormalDialog::RegisterTemplate();
    FreeCoinDialog::RegisterTemplate();
    DailyRewardDialog::RegisterTemplate();
    LuckyWheelDialog::RegisterTemplate();
    MatchEndDialogs::RegisterTemplates();
}

}  // namespace pk
