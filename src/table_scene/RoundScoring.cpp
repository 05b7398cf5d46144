/*
 * Turns a finished round into scores and leads on to the next round or the end of the match.
 * CalculateScore books the round, ShowScoreDialog saves it and waits for the player, and
 * OnScoreDialogContinue chooses between a new round after an ad and ShowFinishDialog. From the
 * settlement the player goes on to a replay or to home, unless a level-up screen is due and takes
 * over. Without registered end screens the match ends with no result dialog and the player goes
 * straight home.
 */
#include "table_scene/RoundScoring.h"

#include <fmt/format.h>

#include <cmath>

#include "bots/Bot.h"
#include "foundation/AnalyticsSink.h"
#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "foundation/dialog/BaseDialog.h"
#include "foundation/sound/GameAudios.h"
#include "model/Game.h"
#include "model/GameRecord.h"
#include "model/MatchReward.h"
#include "model/ScoreManager.h"
#include "model/SpadeScore.h"
#include "model/SpadeStatistic.h"
#include "platform/core/Log.h"
#include "services/AdStrategy.h"
#include "table_scene/MatchStart.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/TableRoles.h"
#include "table_views/FirstCardPanel.h"
#include "table_views/GameCard.h"
#include "table_views/ScoreDialog.h"
#include "table_views/TableAvatar.h"

namespace pk {
namespace {
constexpr const char* kRoundUsedTime = "Norvane.RoundUsedTime";
constexpr const char* kPrizeReason = "match prize";

// With a bid of 3, making 2 gives '0', 3 gives '1' and 5 gives '2'. A bid of zero is met only by
// making nothing: '1' for none, '0' otherwise.
char BidDigit(const SpadeScore& score) {
    if (score.Bid() > 0) return score.Make() < score.Bid() ? '0' : score.Make() == score.Bid() ? '1' : '2';
    return score.Make() == 0 ? '1' : '0';
}

bool Quick(const Game& game) {
    return game.norvaneMode == Game::NorvaneMode::Round3;
}
}  // namespace

// Scores and statistics go in before the dialog, because the round event sent from there reads
// both back, through CurrentRoundScore and RoundCount.
void RoundScoring::CalculateScore() {
    Game& game = *scene_.game;
    ScoreManager& scores = ScoreManager::Instance();
    for (Player seat : {Player::Opponent1, Player::Opponent2, Player::Opponent3, Player::Player})
        scores.AddScore(seat, SpadeScore(game.gainValues[Index(seat)], game.bidValues[Index(seat)]));
    SpadeStatistic::Instance().Recore(game.norvaneMode);
    SingleGameScene::BlockInput(false);
    ShowScoreDialog();
}

// The mode's numeric value serves as the number of rounds: a mode valued 3 ends the match when the
// current round is 3.
bool RoundScoring::CheckGameEnd() const {
    return ScoreManager::Instance().CurrentRound() == static_cast<int>(scene_.game->norvaneMode);
}

void RoundScoring::ShowScoreDialog() {
    // Sorted here because ShowFinishDialog later takes playerSort[0] without sorting again.
    ScoreManager::Instance().SortScore();
    for (GameCard* view : scene_.gameCards) view->GetNode().SetActive(false);
    for (Player seat : kSeats)
        if (TableAvatar* avatar = scene_.Avatar(seat)) avatar->Hide();
    SendRoundOverEvent();
    scene_.Start().MatchSaved();  // in the same save as the match
    GameRecord::SaveGame();
    const MatchToken token = scene_.game->CancelToken();
    BaseDialog::Build<ScoreDialog>([this, token](ScoreDialog& dialog) {
        dialog.Show();
        dialog.OnContinue([this, token] {
            if (!token.IsCancelled()) OnScoreDialogContinue();
        });
    });
}

void RoundScoring::ShowExpDialog() {
    MatchEndScreens* screens = MatchEndScreens::Registered();
    if (!screens) return ShowScoreDialog();
    const MatchToken token = scene_.game->CancelToken();
    screens->ShowExpDialog(*scene_.game, [this, token] {
        if (!token.IsCancelled()) ShowScoreDialog();
    });
}

// The last round goes to the finish with no ad. Otherwise the table is cleared and the next round
// begins only in the ad's callback, which checks the token because the match may have ended
// meanwhile.
void RoundScoring::OnScoreDialogContinue() {
    if (CheckGameEnd()) {
        ShowFinishDialog(false);
        scene_.RoundOverClear();
        return;
    }
    const MatchToken token = scene_.game->CancelToken();
    AdStrategy::Instance().ShowInterstial(GameBehaviour::RunOnMainLoopAction([this, token] {
                                              if (token.IsCancelled()) return;
                                              scene_.RoundOverClear();
                                              OnNextGameBtnClick();
                                          }),
                                          AdStrategy::InterAdType::round_end);
}

void RoundScoring::OnNextGameBtnClick() {
    ResizeTable([this] { scene_.Start().NewRound(); });
}

// Hides the card views and calls onComplete before returning; there is no tween to wait for.
void RoundScoring::ResizeTable(std::function<void()> onComplete) {
    Game& game = *scene_.game;
    for (const CardPtr& card : game.allCards)
        if (GameCard* view = scene_.GetGameCard(*card)) view->GetNode().SetActive(false);
    if (onComplete) onComplete();
}

// One digit for each seat, the human first: "1021" means he met his bid exactly, the first
// opponent fell short, the second went over and the third met his.
std::string RoundScoring::BidText() {
    ScoreManager& scores = ScoreManager::Instance();
    std::string text;
    for (Player seat : {Player::Player, Player::Opponent1, Player::Opponent2, Player::Opponent3})
        text += BidDigit(scores.CurrentRoundScore(seat));
    return text;
}

// The stored seconds are deleted once read, so the next round does not inherit them. 150 is sent
// as "2.5", and a missing key as "0.0".
void RoundScoring::SendRoundOverEvent() {
    const Game& game = *scene_.game;
    const double minutes = PersistenceData::GetFloat(kRoundUsedTime, 0) / 60.0;
    PersistenceData::DeleteKey(kRoundUsedTime);
    const int users = SpadeStatistic::Instance().RoundCount(game.norvaneMode);
    AnalyticsSink::Send(Quick(game) ? "Round-result-quick" : "Round-result-standard",
                        {{"Bid", BidText()},
                         {"Time", fmt::format("{:.1f}", minutes)},
                         {"User-count", static_cast<std::int64_t>(users)}});
}

void RoundScoring::SendGameOverEvent() {
    const Game& game = *scene_.game;
    AnalyticsSink::Send(
        Quick(game) ? "Game-result-quick" : "Game-result-standard",
        {{"Result", std::to_string(ScoreManager::Instance().PlayerRank())},
         {"Bet", static_cast<std::int64_t>(game.bet)},
         {"User-count", static_cast<std::int64_t>(SpadeStatistic::Instance().GameCount(game.norvaneMode))}});
}

// The match is booked (experience, levels, the prize and any level bonus owed) in the same save
// that drops the saved match: a game closed at any moment of its end neither loses the match nor
// books it twice.
void RoundScoring::ShowFinishDialog(bool) {
    Game& game = *scene_.game;
    ScoreManager& scores = ScoreManager::Instance();
    Bot::BookMatchEnd(*scene_.bots, game.IsPlayerWin(), scores.playerSort[0]);
    GameAudios::Play(game.IsPlayerWin() ? GameAudios::kRoundWin : GameAudios::kRoundLose);
    GameData& data = GameData::Instance();
    MatchEndScreens* screens = MatchEndScreens::Registered();
    // The prize is booked on one path only: by the end screens when they are registered, otherwise
    // as a debt noted here and paid after the save. A guide game without screens earns none.
    OwedId prize = 0;
    if (screens)
        screens->BookMatch(game);
    else if (!game.isGuideGame)
        prize = data.OweCoins(MatchReward::Of(game).prize, kPrizeReason);
    GameRecord::ClearRecord();
    data.Save();
    SendGameOverEvent();
    if (!screens) {
        // No result dialog: the prize is paid here and the player goes home.
        data.PayOwedCoins(prize);
        scene_.GameOverClear();
        TryExitGame();
        return;
    }
    screens->OpenSettlement(
        game, [this] { OnExitClick(); }, [this] { OnContinueClick(); });
}

// The level-up screen replaces the given step, which is then dropped and not run afterwards. The
// flag is cleared first, so one level-up is shown once; without screens it stays set and the step
// runs.
void RoundScoring::LevelStepOr(std::function<void()> otherwise) {
    GameData& data = GameData::Instance();
    MatchEndScreens* screens = MatchEndScreens::Registered();
    if (data.levelHasUp && screens) {
        data.levelHasUp = false;
        screens->ShowLevelUp(screens->BetForLevel(data.PlayerLevel()));
        return;
    }
    otherwise();
}

void RoundScoring::OnContinueClick() {
    scene_.GameOverClear();
    if (FirstCardPanel* panel = scene_.firstCardPanel.Get()) panel->NewGame(scene_.game->gameMode);
    GameData::Instance().iSClickExitBtn = false;
    LevelStepOr([this] { TryPlayGame(); });
}

void RoundScoring::OnExitClick() {
    // Set before LevelStepOr, since a level-up drops the callback and the flag is then what still
    // records that the player chose to exit.
    GameData::Instance().iSClickExitBtn = true;
    scene_.GameOverClear();
    LevelStepOr([this] { TryExitGame(); });
}

void RoundScoring::TryPlayGame() {
    scene_.isInGame = false;
    ResizeTable([this] { scene_.ReplayGame(); });
}

// Home is opened by the end screens if registered, otherwise by the scene's own callback; with
// neither, the table is only hidden.
void RoundScoring::TryExitGame() {
    scene_.Hide();
    if (MatchEndScreens* screens = MatchEndScreens::Registered())
        screens->ShowHome();
    else if (scene_.showHome)
        scene_.showHome();
}

}  // namespace pk
