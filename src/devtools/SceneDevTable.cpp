/*
 * Carries the developer panels' requests out on the card table scene, which is looked up afresh in
 * each method, so no reference to it is held between calls. Starting a match may have to wake the
 * scene first; the other requests change nothing when no scene stands.
 */
#include "devtools/SceneDevTable.h"

#include "home/HomeScene.h"
#include "home/TableLauncher.h"
#include "model/DealerExtensions.h"
#include "platform/core/Log.h"
#include "table_scene/RoundScoring.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"

namespace pk {

// The table scene wakes the first time it is shown; until then the home screen's launcher holds it.
bool SceneDevTable::Available() const {
    return SingleGameScene::Instance() || TableLauncher::Registered();
}

void SceneDevTable::StartTestMatch(Game::NorvaneMode mode, int targetPoint, const std::array<int, 52>& board,
                                   Player dealer) {
    if (HomeScene* home = HomeScene::Instance()) home->Hide();
    if (SingleGameScene* scene = SingleGameScene::Instance())
        scene->Show();
    else if (TableLauncher* launcher = TableLauncher::Registered())
        launcher->Show();
    // Looked up again, because the launcher's Show may just have brought the scene into being.
    SingleGameScene* scene = SingleGameScene::Instance();
    if (!scene || !scene->game) {
        log::Error("[TestGame] the card table did not wake");
        return;
    }
    Game& game = *scene->game;
    // The dealer and the first seat to lead are written into the game before NewTestGame, whose
    // arguments carry the mode, the target and the cards but no dealer.
    game.currentDealer = dealer;
    game.lastDealer = dealer;
    game.trickBeginner = DealerExtensions::Next(dealer);
    scene->ShowD(dealer);
    scene->NewTestGame(mode, targetPoint, board);
}

void SceneDevTable::SettleMatch() {
    SingleGameScene* scene = SingleGameScene::Instance();
    if (!scene || !scene->isInGame) {
        log::Warn("[DevContext] no match is running to settle");
        return;
    }
    scene->Scoring().ShowFinishDialog(true);
}

void SceneDevTable::RefreshNoteBoardCount(int count) {
    const SingleGameScene* scene = SingleGameScene::Instance();
    if (scene && scene->singleGameSceneUI) scene->singleGameSceneUI->UpdateNoteBoardCount(count);
}

void SceneDevTable::RefreshUndoCount(int count) {
    const SingleGameScene* scene = SingleGameScene::Instance();
    if (scene && scene->singleGameSceneUI) scene->singleGameSceneUI->UpdateUndoBtnCount(count);
}

}  // namespace pk
