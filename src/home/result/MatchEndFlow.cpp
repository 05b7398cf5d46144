#include "home/result/MatchEndFlow.h"

#include <utility>

#include "foundation/GameData.h"
#include "home/GameExpItems.h"
#include "home/HomeScene.h"
#include "home/PlayerLevelManager.h"
#include "home/TableConfigPages.h"
#include "home/levelup/LevelUpPanels.h"
#include "home/result/HandResultDialogs.h"
#include "home/result/LevelExpDialog.h"
#include "home/result/SettlementDialog.h"
#include "model/Game.h"
#include "model/MatchReward.h"
#include "platform/core/Log.h"

namespace pk {

void MatchEndFlow::BookMatch(Game& game) {
    MatchSettlement settlement(PlayerLevelManager::Instance(), GameData::Instance());
    booked_ = settlement.Record(MatchReward::Of(game), !game.isGuideGame);
}

void MatchEndFlow::OpenSettlement(Game& game, std::function<void()> onExit,
                                  std::function<void()> onContinue) {
    if (!booked_) {
        // Every caller books first; a screen opened without it still books the match, once.
        log::Error("[Settlement] result screen opened on a match that was not booked");
        BookMatch(game);
        GameData::Instance().Save();
    }
    const MatchSettlement::Booking booking = *booked_;
    booked_.reset();
    bonusOwed_ = booking.bonusOwed;
    Game* finished = &game;
    BaseDialog::Build<SettlementDialog>(
        [finished, booking, onExit, onContinue](SettlementDialog& dialog) {
            dialog.AppendAfterClose([] {});
            dialog.SetGame(*finished, booking);
            dialog.onExitAction = onExit;
            dialog.onContinueAction = onContinue;
        },
        true);
}

// The first table that opens at exactly this level; nothing shown depends on it.
std::int64_t MatchEndFlow::BetForLevel(int level) const {
    const TableConfigPages& pages = TableConfigPages::Shared();
    for (int page = 0; page < pages.PageCount(); ++page)
        for (const TableEntry& entry : pages.Row(page, Game::NorvaneMode::Round3))
            if (entry.unlockLevel == level) return entry.bet;
    return 0;
}

void MatchEndFlow::ShowLevelUp(std::int64_t bet) {
    LevelUpChain::Start(bet, std::exchange(bonusOwed_, 0));
}

void MatchEndFlow::ShowHome() {
    if (HomeScene* home = HomeScene::Instance()) home->Show();
}

// The items are evaluated here on the round just scored, so that the list is never stale.
void MatchEndFlow::ShowExpDialog(const Game& game, std::function<void()> then) {
    GameExpItems& items = GameExpItems::Instance();
    items.Calculate(game);
    std::vector<IExpCalculator*> active = items.ActiveItem();
    BaseDialog::Build<LevelExpDialog>(
        [active, then](LevelExpDialog& dialog) { dialog.SetItems(active, then); }, true);
}

void MatchEndFlow::Install() {
    static MatchEndFlow flow;
    // A new start of the game in the same process opens no screen on an earlier run's booking.
    flow.booked_.reset();
    flow.bonusOwed_ = 0;
    MatchEndScreens::Register(&flow);
}

void MatchEndDialogs::RegisterTemplates() {
    SettlementDialog::RegisterTemplate();
    LevelUpPanel::RegisterTemplate();
    IncomePanel::RegisterTemplate();
    UnlockPanel::RegisterTemplate();
    LevelExpDialog::RegisterTemplate();
    SettlementAnimDialog::RegisterTemplate();
    SpecialPointDialog::RegisterTemplate();
}

}  // namespace pk
