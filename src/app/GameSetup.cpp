#include "app/GameSetup.h"

#include "bots/Bot.h"
#include "foundation/GameContext.h"
#include "foundation/GameData.h"
#include "foundation/GameTheme.h"
#include "foundation/PersistentPath.h"
#include "foundation/Statistic.h"
#include "foundation/base/GameContextLinks.h"
#include "foundation/data/PropertiesData.h"
#include "model/SpadeStatistic.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace pk {

void GameSetup::Run(GameContext& context) {
    Time::SetTargetFrameRate(60);
    // One pointer is all the event system follows, so multi-touch is off already.
    context.UpdateLanguage();

    GameData& data = GameData::Instance();
    data.Launch();
    newUser_ = data.LaunchCount() == 1;
    if (const auto paid = data.PayAllOwedCoins(); paid > 0)
        log::Info("[Coins] {} coins owed by the last run paid", paid);
    data.Save();

    context.statistic = std::make_unique<Statistic>(PersistentDataPath());
    context.statistic->Restore();
    // The recent results are read from this start's store, not kept from an earlier start of the
    // game in the same process.
    SpadeStatistic::Instance().BuildRecentResult();
    context.gameTheme = std::make_unique<GameTheme>();

    if (context.botNameTxt.empty())
        log::Warn("[Bot] no bot names; the computer players stay nameless");
    else if (!Bot::SetBotName(context.botNameTxt))
        log::Warn("[Bot] the bot names are not readable");

    if (bindAdPolicy) bindAdPolicy(context);
    for (PersistentPropData* file : context.propertyFiles)
        if (file) file->Restore();
    for (const auto& init : cohorts)
        if (init) init(newUser_);
}

}  // namespace pk
