#include "home/result/MatchEndFlow.h"

#include "home/GameExpItems.h"
#include "home/HomeScene.h"
#include "home/TableConfigPages.h"
#include "home/levelup/LevelUpPanels.h"
#include "home/result/HandResultDialogs.h"
#include "home/result/LevelExpDialog.h"
#include "home/result/SettlementDialog.h"

namespace pk {

void MatchEndFlow::OpenSettlement(Game& game, std::function<void()> onExit,
                                  std::function<void()> onContinue) {
    Game* finished = &game;
    BaseDialog::Build<SettlementDialog>(
        [finished, onExit, onContinue](SettlementDialog& dialog) {
            dialog.AppendAfterClose([] {});
            // The table owed the prize when it dropped the saved match.
            dialog.prizeOwed = true;
            dialog.SetGame(*finished);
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
    LevelUpChain::Start(bet);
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
