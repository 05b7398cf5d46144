/*
 * Carries the table through a match: each step change of the model arrives at OnStep, which
 * refreshes the lights and the note board and passes control to the handler for that step.
 * Handlers wait through the scene's Later, so those whose state may have moved on check the step
 * again when they resume. A finished trick goes from OnTrickFinish to Collect, which settles the
 * model at once and flies the cards to the winner; collection_, collecting_ and landed_ tell when
 * the last one has arrived. A human winner is given the lead during the flight, a bot only after
 * it. The remaining methods are what the bots call to show their bids and plays, and lesson hooks
 * can hold back or replace the human's ordinary turn.
 */
#include "table_scene/TableSteps.h"

#include <string>

#include <fmt/format.h>

#include "bots/AIManager.h"
#include "bots/Bot.h"
#include "foundation/GameData.h"
#include "foundation/GameTheme.h"
#include "foundation/sound/GameAudios.h"
#include "model/DealerExtensions.h"
#include "model/Game.h"
#include "model/GameRecord.h"
#include "model/GameRuleCommon.h"
#include "model/PlayerCards.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "table_scene/HudSeatLayout.h"
#include "table_scene/MatchStart.h"
#include "table_scene/PlayerHand.h"
#include "table_scene/RoundScoring.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TableDeal.h"
#include "table_scene/TableRoles.h"
#include "table_views/BidUI.h"
#include "table_views/CardLook.h"
#include "table_views/CountDownView.h"
#include "table_views/GameCard.h"
#include "table_views/NoteBoard.h"
#include "table_views/TableAvatar.h"

namespace pk {
namespace {
using Step = Game::GameStep;
constexpr const char* kCollectSound = "收牌-1.mp3";
constexpr double kCollectSoundDelay = 0.1;
constexpr float kGuideBidScale = 0.85f;
constexpr float kGuideBidDrop = 50;

// The lesson's Next buttons wait on the tricks of the human and of the player at the top, who
// takes the first trick; every seat plays for itself.
int LessonTricks(const Game& game) {
    return game.gainValues[Index(Player::Opponent2)] + game.gainValues[Index(Player::Player)];
}
}  // namespace

// Each card is written as suit number, rank, an underscore and its index in its pile. The level is
// tested first so that the line is not put together on every step for nothing.
void TableSteps::LogCardOrder() const {
    if (!log::Enabled(log::Level::Debug)) return;
    std::string line = fmt::format("[CardOrder] {} ", GameStepName(scene_.game->gameStep));
    for (const GameCard* view : scene_.gameCards)
        if (view->card)
            line += fmt::format("{}{}_{} ", static_cast<int>(view->card->suit()), view->card->rank(),
                                view->card->OriginIndexInParent());
    log::Debug("{}", line);
}

// The lights and the board are refreshed before the handler runs, because a handler may already
// move the game to its next step.
void TableSteps::OnStep(const GameStepChangeEvt&) {
    Game& game = *scene_.game;
    LogCardOrder();
    scene_.UpdateLights();
    if (SingleGameSceneUI* ui = scene_.singleGameSceneUI)
        if (NoteBoard* board = ui->noteBoard; board && board->IsActiveAndEnabled()) board->UpdateGame(game);
    switch (game.gameStep) {
        case Step::Finish:
            return OnFinish();
        case Step::TrickFinish:
            return OnTrickFinish();
        case Step::Reshuffle:
            return OnReshuffle();
        case Step::EndRoundBid9:
            return OnEndRoundBid9();
        default:
            return OnActorStep();
    }
}

// A round is scored once all its cards are played or the bids of nine ended it.
void TableSteps::OnFinish() {
    // A Finish step that comes while ranks are still to be played leads to no scoring.
    if (!scene_.game->AllRanksPlayed()) return;
    scene_.Later(kScorePause, WaitClock::Unscaled, [this] { scene_.Scoring().CalculateScore(); });
}

void TableSteps::OnTrickFinish() {
    log::Debug("进行TrickFinish");
    scene_.CheckPlayerCards();
    // The unscaled clock lets the trick be collected even while a lesson holds game time still.
    scene_.Later(kCollectPause, WaitClock::Unscaled, [this] { Collect(); });
}

void TableSteps::Collect() {
    Game& game = *scene_.game;
    // The step can have changed during the pause, and collecting then would settle a trick that is
    // no longer finished.
    if (game.gameStep != Step::TrickFinish) return;
    const Player leader = game.trickBeginner;
    // Leader and cards are read before CollectTrick, so the flight does not depend on what that
    // call leaves in the model. The loop starts at the leader and steps round the table, which
    // puts the cards in the order they were played; empty slots are passed over.
    std::vector<CardPtr> trick;
    Player seat = leader;
    for (int i = 0; i < 4; ++i, seat = DealerExtensions::Next(seat))
        if (game.trickCards[Index(seat)]) trick.push_back(game.trickCards[Index(seat)]);
    const Player winner = game.CollectTrick();
    scene_.UpdatePlayerBidScore(winner);
    scene_.AllCardsHideHint();
    scene_.Later(kCollectSoundDelay, WaitClock::Scaled, [] { GameAudios::Play(kCollectSound, 1); });

    GameRuleGuide* lesson = GameRuleGuide::Registered();
    // On the fifth trick of the two lesson seats taps are blocked and the hand is greyed while the
    // cards fly. OnCollected tests the same condition and brings up the Next button, so the two
    // tests have to stay alike.
    if (game.isTutorialDeal_2 && lesson && LessonTricks(game) == 5) {
        lesson->EnableBlock(true);
        scene_.Hand().DisableAllCards();
    }

    // A collection still in flight is cut short first, because the winner, the count and the list
    // below serve one collection at a time.
    EndCollection();
    const int collection = ++collection_;
    collectWinner_ = winner;
    landed_ = 0;
    // Without a layout the cards fly to the origin, but they still land and the round goes on.
    const Vec3 at = scene_.layoutResolve ? scene_.layoutResolve->GetPlayerPos(winner) : Vec3{};
    for (const CardPtr& card : trick) {
        // A card without a view is left out of collecting_, so the landing count does not wait for
        // it.
        GameCard* view = scene_.GetGameCard(*card);
        if (!view) continue;
        collecting_.push_back(view);
        view->SetDisableCard(false);
        const MatchToken token = game.CancelToken();
        view->WasteToOpponent(
            at,
            [this, token, collection] {
                // The token drops landings after the match has ended, the number those of a
                // replaced collection. If collection 7 is cut short and 8 begins, a late landing
                // of 7 finds 8 in collection_ and is not counted.
                if (!token.IsCancelled() && collection == collection_) OnCollected();
            },
            true);
    }

    // Gives the lead to a human winner only; a bot's lead waits in OnCollected for the last
    // landing.
    const auto lead = [this, winner] {
        Game& g = *scene_.game;
        if (!scene_.CheckGamePlayable() || winner != Player::Player) return;
        GameGuidance* guidance = GameGuidance::Registered();
        // With at least one overtrick and the hint still due, the hint takes the place of the
        // lead. ToPlay is deliberately not reached here: the later tap on the dimmed background
        // gives the lead.
        if (g.RoundBag(Player::Player) >= 1 && guidance && guidance->NeedGuideBid()) {
            guidance->DoGuideBid();
            guidance->BidGuided();
            return;
        }
        // Set before the turn is handed over, because HumanPlay reads trickBeginner to tell which
        // point of the lesson has been reached.
        g.trickBeginner = winner;
        g.ToPlay(winner);
    };
    if (game.isGuideGame && lesson && winner == Player::Opponent2 && game.gainValues[Index(winner)] == 1) {
        lesson->GameRuleGuide9();
        scene_.Later(kLessonPause, WaitClock::Scaled, lead);
    } else {
        lead();
    }
    // With no card in flight no landing will ever call back, so the round is handed on from here.
    if (collecting_.empty()) OnCollected();
}

// The last landing of a collection hands the round on: its end, or a bot winner's lead.
void TableSteps::OnCollected() {
    // With four cards in flight the landings counted 1, 2 and 3 return here and the fourth goes
    // on. An empty list passes straight through, which is the direct call at the end of Collect.
    if (++landed_ < static_cast<int>(collecting_.size()) && !collecting_.empty()) return;
    collecting_.clear();
    Game& game = *scene_.game;
    log::Debug("收牌完成");
    if (game.isTutorialDeal_2)
        if (GameRuleGuide* lesson = GameRuleGuide::Registered(); lesson && LessonTricks(game) == 5)
            lesson->ShowNext(true);
    // Nothing is left to play in the round, so it finishes instead of anyone leading.
    if (!scene_.CheckGamePlayable()) {
        game.Finish();
        return;
    }
    // A human winner is skipped because Collect has already dealt with that lead; a second ToPlay
    // would start the turn twice.
    if (collectWinner_ != Player::Player) {
        game.trickBeginner = collectWinner_;
        game.ToPlay(collectWinner_);
    }
}

// Stops a collection at once, with its cards hidden as if they had arrived. The number is raised
// before the tweens are killed, so a landing that a kill might still set off no longer matches and
// cannot hand the round on. With nothing in flight the number stays as it is.
void TableSteps::EndCollection() {
    if (collecting_.empty()) return;
    ++collection_;
    for (GameCard* view : collecting_) {
        view->moveTween.Kill();
        Tweens::KillTarget(&view->GetNode());
        view->Show(false);
    }
    collecting_.clear();
}

// Three stages on the game's clock: the hint for kHintPause, the hand's slide down for
// kSlidePause, then the new deal. Slide and wait share one duration, so the redeal begins as the
// hand reaches its lowest point; without a hand canvas the same wait passes and the redeal still
// comes.
void TableSteps::OnReshuffle() {
    scene_.ShowHint(SingleGameScene::Language("reshuffle_hint"));
    scene_.Later(kHintPause, WaitClock::Scaled, [this] {
        if (Node* canvas = scene_.onHandCardsCanvas.Get())
            Tweens::MoveLocalY(*canvas, scene_.handCanvasRest.y - kHandSlide,
                               static_cast<float>(kSlidePause));
        scene_.Later(kSlidePause, WaitClock::Scaled, [this] { Redeal(); });
    });
}

// The same dealer deals the same 52 views again, in a new order.
void TableSteps::Redeal() {
    Game& game = *scene_.game;
    // The human's views leave the hand's canvas before it is put back, otherwise they would ride
    // up with it. The hand is also read here, ahead of the clearing of the round.
    for (const CardPtr& card : game.playerCards[Index(Player::Player)])
        if (GameCard* view = scene_.GetGameCard(*card); view && scene_.cardPanel)
            view->GetNode().SetParent(scene_.cardPanel.Get(), true);
    scene_.RestoreHandCanvas();
    scene_.RoundOverClear();
    scene_.ShowD(game.currentDealer);
    game.gameBoard = game.RandomBoard();
    std::vector<GameCard*> order;
    // The new board is a list of card ids. An id with no view, or whose view has no card bound, is
    // skipped.
    for (int id : game.gameBoard) {
        auto found = scene_.cardToGameCard.find(id);
        if (found == scene_.cardToGameCard.end() || !found->second->card) continue;
        GameCard* view = found->second;
        CardPtr card = view->card;
        // Turned down before UpdateSprite further on, so that the sprite is chosen for a face-down
        // card.
        card->faceUp = false;
        card->MoveTo(&game.stock);
        game.AddCard(card);
        const Vec3 tilt = CardLook::TableRotation();
        // From here the view loses what the last deal left on it: pose, size, the played mark,
        // shadow, hint and dimming. A new per-view state that play can change needs its reset here
        // too.
        view->SetRotation(tilt.x, tilt.y, tilt.z);
        view->SetScale(Vec3(CardLook::TableScale()));
        view->discard = false;
        view->ShowShadow(false);
        view->SetFrontHint(false);
        view->SetDisableCard(false);
        view->UpdateSprite();
        order.push_back(view);
    }
    // Views the board did not name go to the end, so gameCards keeps its full set. If 50 of 52 ids
    // were matched, the other two views take places 51 and 52.
    for (GameCard* view : scene_.gameCards)
        if (std::find(order.begin(), order.end(), view) == order.end()) order.push_back(view);
    // Replaced before the deal starts, so the animation finds the views in the order of the new
    // board.
    scene_.gameCards = order;
    scene_.DealPart().DealAnimation();
}

void TableSteps::OnEndRoundBid9() {
    scene_.ShowHint(SingleGameScene::Language("Sum9Content"));
    scene_.Later(kHintPause, WaitClock::Scaled, [this] {
        // The step is set directly and announced only after kScorePause, so in between the model
        // already reads Finish although no handler has run for it.
        scene_.game->gameStep = Step::Finish;
        scene_.Later(kScorePause, WaitClock::Scaled, [this] { scene_.RaiseStep(); });
    });
}

// The human's last turn is closed and the timer stopped whoever is next, so neither outlives its
// turn. A bot's turn is taken first, for bids and plays alike; in any other step a human turn does
// nothing more.
void TableSteps::OnActorStep() {
    Game& game = *scene_.game;
    scene_.Hand().EndTurn();
    if (CountDownView* timer = scene_.CountDown()) timer->StopCountDown();
    if (game.OpponentTurn()) return BotTurn(game.currentTurn);
    if (game.gameStep == Step::Bid) return HumanBid();
    if (game.gameStep == Step::PlayCard) return HumanPlay();
}

// Undo and the bid panel go off before the bot thinks. The countdown runs for a play but not for a
// bid.
void TableSteps::BotTurn(Player seat) {
    Game& game = *scene_.game;
    SingleGameSceneUI* ui = scene_.singleGameSceneUI;
    if (ui) {
        ui->UpdateUndoBtnInteractable(false);
        if (ui->bidUI) SingleGameScene::SafeActive(&ui->bidUI->GetNode(), false);
    }
    Bot& bot = (*scene_.bots)[Index(seat)];
    if (game.gameStep == Step::Bid) {
        bot.DecideBid();
    } else if (game.gameStep == Step::PlayCard) {
        scene_.SetCountDownActive(true);
        if (CountDownView* timer = scene_.CountDown()) timer->PlayerTurn(seat, -1);
        bot.DecidePlay();
    }
}

void TableSteps::HumanBid() {
    Game& game = *scene_.game;
    scene_.hintOut = 0;
    // Kept as a function because it runs either at once or after the lesson's pause. In the second
    // case the step or the turn may have changed, hence the check at its top.
    const auto open = [this] {
        Game& g = *scene_.game;
        if (g.gameStep != Step::Bid || !g.PlayerTurn()) return;
        SingleGameSceneUI* ui = scene_.singleGameSceneUI;
        if (ui) ui->UpdateUndoBtnInteractable(false);
        scene_.Start().MatchSaved();  // in the same save as the match
        // Saved before the panel is looked up, so the match is stored at the bid even when there
        // is no panel to open.
        GameRecord::SaveGame();
        BidUI* bid = ui ? ui->bidUI : nullptr;
        if (!bid) return;
        Node& node = bid->GetNode();
        const Vec2 at = node.AnchoredPosition();
        const float base = g.isGuideGame ? kGuideBidScale : 1;
        // With a seat layout the panel's scale is left to its fitting, which takes the base of 1,
        // or 0.85 in the guided game; otherwise the base is set as it is.
        if (HudSeatLayout* seats = ui->GetNode().GetComponentInChildren<HudSeatLayout>(true))
            seats->FitBidPanel(base);
        else
            node.SetLocalScale({base, base, 1});
        // The height is worked out from the fixed bidYPos and not from the present position, so
        // the guided game's drop of 50 does not add up from one bid to the next. Only x is carried
        // over.
        node.SetAnchoredPosition({at.x, SingleGameScene::bidYPos - (g.isGuideGame ? kGuideBidDrop : 0)});
        SingleGameScene::SafeActive(&node, true);
        bid->ResetBid();
    };
    GameRuleGuide* lesson = GameRuleGuide::Registered();
    if (game.isTutorialDeal_2 && lesson) {
        lesson->GameRuleGuide6();
        scene_.Later(kLessonPause, WaitClock::Scaled, open);
        return;
    }
    open();
}

void TableSteps::HumanPlay() {
    Game& game = *scene_.game;
    GameRuleGuide* lesson = GameRuleGuide::Registered();
    if (game.isGuideGame && lesson) {
        const int tricks = LessonTricks(game);
        // After the first of the lesson's tricks, with the top player leading, the human's turn
        // stays closed and the Next button is offered instead.
        if (game.trickBeginner == Player::Opponent2 && tricks == 1) {
            lesson->ShowNext(true);
            return;
        }
        // After five tricks, with the human leading, the hand stays greyed; the Next button for
        // this point comes from OnCollected.
        if (tricks == 5 && game.trickBeginner == Player::Player) {
            scene_.Hand().DisableAllCards();
            return;
        }
    }
    GameGuidance* guidance = GameGuidance::Registered();
    if (game.isTutorialDeal_2 && guidance && (guidance->SpadeAttackArmed() || guidance->MinDefendArmed())) {
        scene_.hintOut = 0;
        // The pick comes back through a callback, so the turn is not opened here but in
        // TutorialPick.
        if (AIManager* manager = AIManager::Instance())
            manager->Step(Player::Player, [this](const CardPtr& chosen) { TutorialPick(chosen); });
        return;
    }
    // The second tutorial deal runs without a countdown, so a player reading the lesson is not
    // timed.
    if (!game.isTutorialDeal_2) {
        scene_.hintOut = 0;
        scene_.SetCountDownActive(true);
        if (CountDownView* timer = scene_.CountDown()) timer->PlayerTurn(Player::Player, -1);
    }
    OpenHumanPlay();
}

// Undo state, autosave and the legal cards: from here the human may play.
void TableSteps::OpenHumanPlay() {
    // Saving comes before the cards are opened, so the stored match is the one before the human's
    // play. OpenTurn here is the counterpart of EndTurn in OnActorStep.
    Game& game = *scene_.game;
    if (SingleGameSceneUI* ui = scene_.singleGameSceneUI) ui->UpdateUndoBtnInteractable(game.CanUndo());
    scene_.Start().MatchSaved();  // in the same save as the match
    GameRecord::SaveGame();
    scene_.Hand().OpenTurn();
    scene_.Hand().EnablePlayableCards();
}

void TableSteps::TutorialPick(CardPtr chosen) {
    Game& game = *scene_.game;
    // The lesson's words name the card to play; the hint only stands in when it names none.
    if (GameGuidance* pointer = GameGuidance::Registered())
        if (CardPtr pinned = pointer->GuideTargetCard()) chosen = pinned;
    // The pick may arrive after the turn has passed, or bring no card at all; either way the turn
    // is left alone.
    if (!chosen || game.gameStep != Step::PlayCard || !game.PlayerTurn()) return;
    // The card is looked up by id to get the model's own instance. Testing with count first
    // matters, since indexing the map with an unknown id would insert an empty entry.
    scene_.guideTargetCard = game.idToCard.count(chosen->Id()) ? game.idToCard[chosen->Id()] : nullptr;
    GameGuidance* guidance = GameGuidance::Registered();
    GameRuleGuide* lesson = GameRuleGuide::Registered();
    // Zero means the human holds no card of the led suit and may play a spade, which is the moment
    // the spade lesson waits for.
    const int ledSuitCards =
        game.allPlayerCards->GetPlayerCards(Player::Player).GetAvailableNums(GameRuleCommon::currentSuit);
    if (guidance && guidance->SpadeAttackArmed() && ledSuitCards == 0 && chosen->suit() == Suit::SPADES) {
        scene_.Hand().EnablePlayableCards();
        if (lesson) lesson->GameRuleGuide10();
        scene_.Later(kLessonPause, WaitClock::Scaled, [this] {
            // The guidance is fetched again after the pause, as the registered one may have
            // changed or gone in the meantime.
            GameGuidance* g = GameGuidance::Registered();
            if (g) {
                g->SetGuideSpadeAttacking(true);
                g->GuideSpadeAttack();
            }
            if (scene_.guideTargetCard)
                if (GameCard* view = scene_.GetGameCard(*scene_.guideTargetCard)) view->SetHint(true);
            // Comes last, so the pointer and the hinted card are in place before the human can
            // play.
            OpenHumanPlay();
        });
        return;
    }
    if (guidance && guidance->MinDefendArmed() && game.trickBiggestCard &&
        game.trickBiggestCard->BiggerThanFollow(*chosen))
        return;
    OpenHumanPlay();
}

// ---- the bots' side

bool TableSteps::IsActive() const {
    return scene_.Showing();
}

void TableSteps::UpdateBidScore(Player seat) {
    scene_.UpdatePlayerBidScore(seat);
}

void TableSteps::SayBid(Player seat, int bid) {
    if (TableAvatar* avatar = scene_.Avatar(seat))
        avatar->Say(fmt::format("{} {}", SingleGameScene::Language("bid"), bid));
}

void TableSteps::StopTurnTimer() {
    scene_.SetCountDownActive(false);
}

void TableSteps::FlyToTrick(Player seat, const CardPtr& card, std::function<void()> landed) {
    GameCard* view = scene_.GetGameCard(*card);
    if (!view) {
        // The bot's play has to go on even without a card to fly. The callback still runs through
        // the scheduler and not inside this call, so the caller sees it arrive later in both
        // cases.
        scene_.Later(0, WaitClock::Unscaled, std::move(landed));
        return;
    }
    view->GetNode().SetActive(true);
    view->discard = true;
    // Set before UpdateSprite, which would otherwise still draw the back of the card.
    view->card->faceUp = true;
    view->UpdateSprite();
    const Vec3 at = scene_.TrickSlot(seat);
    const MatchToken token = scene_.game->CancelToken();
    view->OpponentToWaste(at, [token, landed = std::move(landed)] {
        // Once the match is over the landing is dropped, so a late card cannot drive the bots'
        // next move.
        if (!token.IsCancelled()) landed();
    });
    scene_.AllCardsHideHint();
    if (seat == Player::Opponent1) view->SetHint(true);
}

void TableSteps::DimCard(const CardPtr& card) {
    if (GameCard* view = scene_.GetGameCard(*card)) view->SetIsBiggest(false);
}

std::vector<std::string> TableSteps::Avatars(bool male) const {
    return GameTheme::BotAvatarNames(male);
}

std::string TableSteps::PlayerAvatar() const {
    return GameData::Instance().PlayerAvatar();
}

}  // namespace pk
