/*
 * Plays matches for the `match` and `autoplay` commands by pressing and dragging shown nodes
 * through the event system. RunMatch reads the words into Options and hands them to a MatchPlayer.
 * Its Run opens the table, then alternates one look at the game with one frame of the virtual
 * clock until the match ends, a stop point is reached or the frame limit runs out. Act decides
 * from the game step which move is due. Meanwhile a listener counts redeals and ends by nine, and
 * the bids may be steered; both hooks are undone after the loop. A bare `match` only reports the
 * table.
 */
#include "app/drive/MatchDrive.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "app/drive/Driver.h"
#include "app/drive/DriverProtocol.h"
#include "bots/AIManager.h"
#include "bots/BidDevTools.h"
#include "bots/SpadeUtils.h"
#include "foundation/EventBusEx.h"
#include "foundation/Events.h"
#include "foundation/GameData.h"
#include "foundation/dialog/BaseDialog.h"
#include "home/HomeScene.h"
#include "home/TableLauncher.h"
#include "home/result/SettlementDialog.h"
#include "model/DealerDraw.h"
#include "model/GameRecord.h"
#include "model/GameRuleCommon.h"
#include "model/ScoreManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Graphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "table_scene/PlayerHand.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/TableSteps.h"
#include "table_scene/UndoBoost.h"
#include "table_views/BidUI.h"
#include "table_views/GameCard.h"
#include "table_views/ScoreDialog.h"

namespace pk {
namespace {

using nlohmann::json;
using Step = Game::GameStep;

// Frames without any screen after the result before the match counts as over while the table
// still shows (a result screen that opens nothing): far longer than any pause between the
// panels of the level-up chain.
constexpr int kQuietAfterResult = 60 * 10;

// The defaults are what a bare `autoplay` runs with: three rounds, a bet of 100, no seeding, taps
// and drags in turn, no stop point.
struct Options {
    int rounds = 3;
    std::optional<std::uint64_t> seed;
    int bet = 100;
    bool autoplay = false, tapOnly = false, dragOnly = false;
    bool redeal = false, nine = false, pickTimeout = false, playTimeout = false;
    bool undo = false, record = false, left = false, resume = false;
    // -1 is off. From 0 up, the match stops on a turn of the human's with at least that many
    // tricks complete and a card of the next one already on the table.
    int stopTrick = -1;
    // "dealer": the draw waits for the pick; "bid": the human is to bid; "collect": a trick is
    // complete; "score": the score dialog has shown its lines; "result": the result screen opened;
    // "turn": the human has bid or played once.
    std::string stopAt;
};

// Bids of the first round steered to a redeal (all 1) or an end by nine (2, 2, 2 and 3).
class SteeredBids : public BidDevTools {
  public:
    // Set by MatchPlayer::Run. It goes back to 0 when the steered step arrives, and at the latest
    // when the first score dialog is left.
    int mode = 0;  // 0 none, 1 redeal, 2 nine
    std::optional<int> ForcedBid(Player player) const override {
        if (mode == 1) return 1;
        // The human's 3 and the other three seats' 2 make 3 + 2 + 2 + 2 = 9.
        if (mode == 2) return player == Player::Player ? 3 : 2;
        // No value means no bid is forced, so the object can stay installed after its steering is
        // done.
        return std::nullopt;
    }
    bool ShowsBidLog() const override { return false; }
    void AddBidStrategyLog(const std::string&) override {}
};

// Counts what the match went through; a steered redeal or end by nine happens once.
struct Watch {
    // Not owned: it points at the MatchPlayer's own member, which lives as long as this watch.
    SteeredBids* steered = nullptr;
    int redeals = 0, endsByNine = 0;
    void OnStep(const GameStepChangeEvt&) {
        const Game* game = Game::Instance();
        if (!game) return;
        if (game->gameStep == Step::Reshuffle) ++redeals;
        if (game->gameStep == Step::EndRoundBid9) ++endsByNine;
        // Without this reset a redeal would be bid with four ones again, and so lead to the next
        // redeal without end.
        if (steered && (game->gameStep == Step::Reshuffle || game->gameStep == Step::EndRoundBid9))
            steered->mode = 0;
    }
};

// Reading starts at 1 because words[0] is the command's own name. A later word overrides an
// earlier one: "stop-at bid round" ends with `stopAt` at "score".
bool ParseOptions(const std::vector<std::string>& words, Options& o, std::string& error) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        long long n = 0;
        // Moves `i` on before parsing, while `w` still refers to the option's word. So "seed abc",
        // or "seed" as the last word, falls through to the final branch and is reported as
        // "unknown option: seed".
        const auto number = [&](long long& out) {
            return i + 1 < words.size() && drive::ParseInt(words[++i], out);
        };
        if (w == "3" || w == "5")
            o.rounds = std::stoi(w);
        else if (w == "seed" && number(n))
            o.seed = static_cast<std::uint64_t>(n);
        else if (w == "bet" && number(n))
            o.bet = static_cast<int>(n);
        else if (w == "stop-trick" && number(n))
            o.stopTrick = static_cast<int>(n);
        else if (w == "stop-at" && i + 1 < words.size())
            o.stopAt = words[++i];
        else if (w == "tap")
            o.tapOnly = true;
        else if (w == "drag")
            o.dragOnly = true;
        else if (w == "redeal")
            o.redeal = true;
        else if (w == "nine")
            o.nine = true;
        else if (w == "pick-timeout")
            o.pickTimeout = true;
        else if (w == "play-timeout")
            o.playTimeout = true;
        else if (w == "undo")
            o.undo = true;
        else if (w == "record")
            o.record = true;
        else if (w == "left")
            o.left = true;
        else if (w == "resume")
            o.resume = true;
        else if (w == "turn")  // autoplay's three lengths: one turn of the human's, a round, a match
            o.stopAt = "turn";
        else if (w == "round")
            o.stopAt = "score";
        else if (w == "match")
            o.stopAt = "result";
        else {
            error = "unknown option: " + w;
            return false;
        }
    }
    return true;
}

// A point of the node that a finger can press: its centre, or else the first point of a grid over
// its rectangle where the node is the topmost thing (a fanned card shows only a strip).
std::optional<Vec2> VisiblePoint(const Node& node) {
    EventSystem& input = EventSystem::Instance();
    // A hit on a child counts as well, since the topmost graphic of a button or card may belong to
    // a node below it in the tree.
    const auto own = [&node](const std::optional<RaycastHit>& hit) {
        return hit && hit->graphic &&
               (&hit->graphic->GetNode() == &node || hit->graphic->GetNode().IsChildOf(node));
    };
    const auto centre = input.ScreenCenter(node);
    if (centre && own(input.Raycast(*centre))) return centre;
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? const_cast<Canvas*>(canvas)->RootCanvas()->ProjectingCamera() : nullptr;
    const auto corners = node.WorldCorners();
    // Steps of an eighth that leave out the edges give 7 by 7 = 49 points. The scan begins at 1/8
    // of the width and 7/8 of the height, then goes along each row and down.
    constexpr int kGrid = 8;
    for (int iy = kGrid - 1; iy >= 1; --iy)
        for (int ix = 1; ix < kGrid; ++ix) {
            const float u = static_cast<float>(ix) / kGrid, v = static_cast<float>(iy) / kGrid;
            // Corners 0 and 3 span the bottom edge, 1 and 2 the top. Going along both edges by `u`
            // and then between them by `v` keeps the point inside a node that is turned, as a
            // fanned card may be.
            const Vec3 bottom = corners[0] + (corners[3] - corners[0]) * u;
            const Vec3 top = corners[1] + (corners[2] - corners[1]) * u;
            const Vec2 at = RectUtility::WorldToScreenPoint(camera, bottom + (top - bottom) * v);
            if (own(input.Raycast(at))) return at;
        }
    // No point had the node on top. The centre is given all the same, so a press there goes to
    // whatever covers the node; the result is empty only when there is no centre either.
    return centre;
}

// The finger on screen, in the pixels the event system takes (y up).
class Finger {
  public:
    explicit Finger(Driver& driver) : driver_(driver) {}
    // Takes two frames, so that the game runs once with the finger down before it lifts. The point
    // is worked out once, and `node` is not touched after the press, when the frames may have
    // moved or removed it. False means that nothing was pressed.
    bool Tap(const Node& node) {
        auto at = VisiblePoint(node);
        if (!at) return false;
        EventSystem& input = EventSystem::Instance();
        input.PointerDown(*at);
        driver_.RunFrames(1);
        input.PointerUp(*at);
        driver_.RunFrames(1);
        return true;
    }
    // `rise` is in pixels, positive upwards. A rise of 300 moves 30 pixels in each of ten frames;
    // with the press and the release the drag takes 12 frames.
    bool Drag(const Node& node, float rise) {
        auto at = VisiblePoint(node);
        if (!at) return false;
        EventSystem& input = EventSystem::Instance();
        input.PointerDown(*at);
        driver_.RunFrames(1);
        constexpr int kSteps = 10;
        for (int i = 1; i <= kSteps; ++i) {
            input.PointerMove(*at + Vec2(0, rise * static_cast<float>(i) / kSteps));
            driver_.RunFrames(1);
        }
        input.PointerUp(*at + Vec2(0, rise));
        driver_.RunFrames(1);
        return true;
    }

  private:
    Driver& driver_;
};

class MatchPlayer {
  public:
    MatchPlayer(Driver& driver, Options options) : driver_(driver), o_(std::move(options)), finger_(driver) {}

    json Run() {
        SingleGameScene* scene = SingleGameScene::Instance();
        TableLauncher* launcher = TableLauncher::Registered();
        // Checked before the listener and the bid tools are hooked in, so this return has nothing
        // to undo.
        if (!launcher) return drive::Fail("the table is not there");
        const auto start = std::chrono::steady_clock::now();
        watch_.steered = &steered_;
        // The listener is a member of this object, so it must be taken off the bus before the
        // MatchPlayer goes away.
        EventBusEx::Instance().AddListener(&watch_, &Watch::OnStep);
        // Kept so that tools installed by someone else come back after the match.
        BidDevTools* before = SpadeUtils::devTools;
        // With both words given, `redeal` wins over `nine`.
        steered_.mode = o_.redeal ? 1 : o_.nine ? 2 : 0;
        if (steered_.mode) SpadeUtils::devTools = &steered_;
        if (o_.left) {
            GameData::Instance().SetLeftHand(true);
            EventBusEx::Instance().Dispatch(LeftHandEvt{});
        }
        std::string error = Begin(launcher);
        // Asked for again, because Begin may only now have opened the table and the pointer from
        // the top of Run may be null.
        scene = SingleGameScene::Instance();
        int frames = 0;
        // 60 * 60 * 30 = 108000 passes, half an hour at 60 frames a second. Only this loop's own
        // frames count; those run inside a tap or a drag are extra.
        constexpr int kLimit = 60 * 60 * 30;
        bool stopped = false;
        while (error.empty() && scene && frames < kLimit && !driver_.Finished()) {
            // `started_` keeps a table that has not begun its match yet from being taken for one
            // that is over.
            if (!scene->Showing() && !scene->isInGame && started_) break;
            // A match resumed after its last round was scored opens straight onto the result.
            if (o_.resume && BaseDialog::OpenedByName("SettlementDialog")) finalContinued_ = true;
            // After the last score dialog the match belongs to the result screens: the player
            // leaves them by their exit and every panel of the level-up chain, and the match is
            // over once the table has made way for the home screen (checked above), or once no
            // screen has come for a long while. A panel may open a while after the one before
            // it closed.
            if (finalContinued_ && !BaseDialog::Opened<ScoreDialog>()) {
                if (o_.stopAt == "result" && BaseDialog::Opened<SettlementDialog>()) {
                    stopped = true;
                    break;
                }
                if (BaseDialog::OpenedNames().empty()) {
                    if (++afterFinal_ > kQuietAfterResult) break;
                } else {
                    // The quiet frames must come in one unbroken row, so any open dialog starts
                    // the count again.
                    afterFinal_ = 0;
                    LeaveResult();
                }
            }
            if (scene->isInGame) started_ = true;
            if (Act(*scene)) {
                stopped = true;
                break;
            }
            driver_.RunFrames(1);
            ++frames;
        }
        // Each way out of the loop passes here, a failed Begin included. A return placed between
        // the hooks and this point would leave pointers to members of a MatchPlayer that no longer
        // exists.
        SpadeUtils::devTools = before;
        EventBusEx::Instance().RemoveListener(&watch_, &Watch::OnStep);
        if (!error.empty()) return drive::Fail(error);
        if (frames >= kLimit) {
            std::string open;
            for (const std::string& name : BaseDialog::OpenedNames()) open += " " + name;
            const Game* game = Game::Instance();
            return drive::Fail(fmt::format(
                "the match did not end within 30 minutes of game time (step {}, {} "
                "rounds scored, input {}); open:{}",
                game ? GameStepName(game->gameStep) : "none", ScoreManager::Instance().CurrentRound(),
                EventSystem::Instance().Blocked() ? "blocked" : "free", open));
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // `gameSeconds` comes from the loop's frames, 5400 of them making 90 seconds, while
        // `wallSeconds` is real time. `finished` is false when a stop point ended the run.
        json answer = {{"rounds", roundsSeen_},
                       {"redeals", watch_.redeals},
                       {"endsByNine", watch_.endsByNine},
                       {"plays", plays_},
                       {"taps", taps_},
                       {"drags", drags_},
                       {"undos", undos_},
                       {"records", records_},
                       {"pickTimeouts", pickTimeouts_},
                       {"playTimeouts", playTimeouts_},
                       {"gameSeconds", frames * Driver::kFrame},
                       {"wallSeconds", wall},
                       {"finished", !stopped},
                       {"coins", GameData::Instance().CoinCount()},
                       {"totals", totals_}};
        return drive::Ok(answer);
    }

  private:
    // An empty text means success; any other is the reason given in the answer.
    std::string Begin(TableLauncher* launcher) {
        SingleGameScene* scene = launcher->IsShowing() ? SingleGameScene::Instance() : nullptr;
        // A match in progress is taken over as it stands, so seed, bet and rounds have no effect
        // on it. This lets one command stop at a point and the next play on from there.
        if (scene && scene->isInGame) return {};
        // Seeded ahead of the frames below and of the deal, so that what they draw from Random
        // follows from the seed.
        if (o_.seed) Random::Seed(*o_.seed);
        // The match starts from a quiet home screen: offers and menus are put away.
        for (const std::string& name : BaseDialog::OpenedNames())
            if (BaseDialog* dialog = BaseDialog::OpenedByName(name)) dialog->Dismiss();
        // Half a second for the dismissed dialogs to go away.
        driver_.RunFrames(30);
        if (HomeScene* home = HomeScene::Instance(); home && home->homeRoot) home->homeRoot->SetActive(false);
        launcher->Show();
        scene = SingleGameScene::Instance();
        if (!scene) return "the table did not open";
        if (o_.resume) {
            if (!launcher->HasSavedGame()) return "no saved match to resume";
            launcher->LoadGame();
            return {};
        }
        scene->game->lastDealer.reset();
        TableStart start;
        start.norvaneMode = o_.rounds == 5 ? Game::NorvaneMode::Round5 : Game::NorvaneMode::Round3;
        start.bet = o_.bet;
        start.targetPoint = 200;
        start.unlockLevel = 1;
        launcher->NewGame(start);
        return {};
    }

    // One look at the table; true to stop here.
    bool Act(SingleGameScene& scene) {
        // The order of the checks matters. A stop is tested before the move that would carry the
        // game past it, and the score dialog comes before the general check for open dialogs,
        // which only waits.
        Game& game = *scene.game;
        if (o_.stopAt == "turn") {
            // Seen once the human is to bid or play; over once the turn has passed on.
            const bool humansTurn =
                game.PlayerTurn() && (game.gameStep == Step::Bid || game.gameStep == Step::PlayCard);
            if (humansTurn)
                turnSeen_ = true;
            else if (turnSeen_)
                return true;  // the turn has passed to the next seat
        }
        if (ScoreDialog* dialog = BaseDialog::Opened<ScoreDialog>()) {
            if (o_.stopAt == "score" && dialog->LinesDone()) return true;
            // The comma makes the move and then yields false, which means play on. The returns
            // below use the same form behind `||`, so a stop that applies skips the move.
            return ContinueScore(*dialog), false;
        }
        if (o_.stopAt == "collect" && game.gameStep == Step::TrickFinish) return true;
        // A trick won with the first overtricks may hold the lead for a one-time hint over the
        // dimmed table: a tap there goes on. Looked for only while a collected trick waits.
        if (game.gameStep == Step::TrickFinish && !scene.Steps().Collecting()) {
            // Acts on the 30th look, about half a second in, and then starts counting afresh.
            if (++settle_ < 30) return false;
            settle_ = 0;
            if (Node* hint = driver_.FindShown("guidanceCircle");
                hint && EventSystem::Instance().Reachable(*hint))
                finger_.Tap(*hint);
            return false;
        }
        // Other dialogs are left alone during play; Act just looks again next frame.
        if (!BaseDialog::OpenedNames().empty()) return false;
        if (EventSystem::Instance().Blocked()) return false;
        if (game.gameStep == Step::Dealer) return o_.stopAt == "dealer" || (PickDealer(scene), false);
        if (!game.PlayerTurn()) return false;
        if (game.gameStep == Step::Bid)
            return (o_.stopAt == "bid" && BidPanelOpen(scene)) || (Bid(scene), false);
        if (game.gameStep == Step::PlayCard && scene.Hand().TurnOpen()) {
            // Lets twelve looks pass after the turn opens and plays on the thirteenth.
            if (settle_ < 12) {
                ++settle_;
                return false;
            }
            settle_ = 0;
            // Four entries make a trick: with 9 in the history, 9 / 4 gives 2 complete tricks and
            // one card of the third.
            const int collected = static_cast<int>(game.opHistory.size()) / 4;
            const bool cardsOnTable = std::any_of(game.trickCards.begin(), game.trickCards.end(),
                                                  [](const CardPtr& c) { return c != nullptr; });
            // When the human leads, the table is empty and play goes on. With `stop-trick 2` and 8
            // entries the stop therefore waits for the next turn that finds a card lying there.
            if (o_.stopTrick >= 0 && collected >= o_.stopTrick && cardsOnTable) return true;
            return Play(scene), false;
        }
        return false;
    }

    void LeaveResult() {
        // One button at most every 30 passes, which gives a panel time to close or the next one to
        // open.
        if (++settle_ < 30) return;
        settle_ = 0;
        // The result's way home first, then the level-up chain's buttons, then any other prompt's.
        for (const char* name : {"exitBtn", "collectBtn", "emptyBtn", "continueBtn", "closeBtn", "okBtn",
                                 "positiveBtn", "cancelBtn"}) {
            Node* node = driver_.FindShown(name);
            // A button can be shown and yet lie under another panel; then the next name in the
            // list gets its chance.
            if (node && EventSystem::Instance().Reachable(*node)) {
                finger_.Tap(*node);
                return;
            }
        }
    }

    void ContinueScore(ScoreDialog& dialog) {
        // The button is pressed only after the dialog has shown its lines.
        if (!dialog.LinesDone() || !dialog.continueBtn) return;
        // The dialog may be seen on several passes. Comparing round numbers counts the round once,
        // however often the button is pressed.
        if (scoredShown_ != ScoreManager::Instance().CurrentRound()) {
            scoredShown_ = ScoreManager::Instance().CurrentRound();
            ++roundsSeen_;
            totals_ = json::array();
            for (Player seat : kSeats) totals_.push_back(ScoreManager::Instance().TotalScore(seat));
            // Steering is meant for the first round alone, even if neither special step came.
            steered_.mode = 0;
        }
        // The mode's value is compared as a number of rounds: once that many are scored, Run turns
        // to the result screens.
        if (ScoreManager::Instance().CurrentRound() == static_cast<int>(Game::Instance()->norvaneMode))
            finalContinued_ = true;
        // Kept last, because the tap runs frames in which the dialog may close.
        finger_.Tap(dialog.continueBtn->GetNode());
    }

    void PickDealer(SingleGameScene& scene) {
        Game& game = *scene.game;
        if (game.dealerSelectResult[Index(Player::Player)]) return;
        // Leaves the draw untouched so that the game has to pick by itself. The timeout is counted
        // in Bid, once play has got that far.
        if (o_.pickTimeout && pickTimeouts_ == 0) {
            wantPickTimeout_ = true;
            return;
        }
        // The first card of the row stands for any pick; while it is not there yet, the next look
        // tries again.
        const CardPtr& first = game.Draw().Row()[0];
        if (!first) return;
        if (++settle_ < 30) return;
        settle_ = 0;
        if (GameCard* view = scene.GetGameCard(*first)) finger_.Tap(view->GetNode());
    }

    static bool BidPanelOpen(SingleGameScene& scene) {
        SingleGameSceneUI* ui = scene.singleGameSceneUI;
        return ui && ui->bidUI && ui->bidUI->GetNode().ActiveInHierarchy();
    }

    void Bid(SingleGameScene& scene) {
        // Reaching the bidding shows that the untouched draw came to an end. The flag is cleared
        // so that it counts once, and this comes before the panel check because the panel may open
        // later.
        if (wantPickTimeout_) {
            wantPickTimeout_ = false;
            ++pickTimeouts_;
        }
        SingleGameSceneUI* ui = scene.singleGameSceneUI;
        BidUI* panel = ui ? ui->bidUI : nullptr;
        // Waits while the panel is closed, busy or already answered, so one bid is not entered
        // twice.
        if (!panel || !panel->GetNode().ActiveInHierarchy() || panel->Blocking() || panel->clicked) return;
        if (++settle_ < 20) return;
        settle_ = 0;
        // The clamp keeps the bid within 1 to kMaxBid, as it picks the chip to press from
        // `scores`.
        int bid = std::clamp(SpadeUtils::CallBetterBid(Player::Player), 1, BidUI::kMaxBid);
        // The chip must come first: it selects the bid that the second button then confirms.
        if (Toggle* chip = panel->scores[bid].Get()) finger_.Tap(chip->GetNode());
        if (Button* ok = panel->confirm.Get()) finger_.Tap(ok->GetNode());
    }

    void Play(SingleGameScene& scene) {
        Game& game = *scene.game;
        SingleGameSceneUI* ui = scene.singleGameSceneUI;
        // This and the next two branches each happen once a match, with the counter serving as the
        // mark that it is done. They return without choosing a card, and a later look carries on.
        if (o_.record && records_ == 0 && ui && ui->noteBoardBtn) {
            ++records_;
            finger_.Tap(ui->noteBoardBtn->GetNode());
            return;
        }
        // Needs an entry in the history, so that there is something to take back.
        if (o_.undo && undos_ == 0 && !game.opHistory.empty() && ui && ui->undoBtn) {
            ++undos_;
            finger_.Tap(ui->undoBtn->GetNode());
            return;
        }
        // Runs its own frames, since going back to the loop would let the next look play a card.
        // It waits at most 60 * 40 = 2400 frames, 40 seconds, and ends sooner when the turn
        // passes.
        if (o_.playTimeout && playTimeouts_ == 0) {
            ++playTimeouts_;
            const int before = plays_;
            // No touch: the turn timer plays a card by itself.
            for (int i = 0; i < 60 * 40 && game.PlayerTurn() && game.gameStep == Step::PlayCard; ++i)
                driver_.RunFrames(1);
            (void)before;
            ++plays_;
            return;
        }
        const CardPtr card = Choose(game);
        GameCard* view = card ? scene.GetGameCard(*card) : nullptr;
        if (!view) return;
        // Without `tap` or `drag` the two ways alternate: play 0 is a tap, play 1 a drag, play 2 a
        // tap. `drag` wins if both are given.
        const bool drag = o_.dragOnly || (!o_.tapOnly && plays_ % 2 == 1);
        ++plays_;
        if (drag) {
            ++drags_;
            // Three tenths of the screen height upwards: 300 pixels on a screen 1000 high.
            finger_.Drag(view->GetNode(), static_cast<float>(Screen::Height()) * 0.3f);
        } else {
            ++taps_;
            finger_.Tap(view->GetNode());
        }
    }

    CardPtr Choose(Game& game) {
        const CardList legal = GameRuleCommon::CardPlayable(game, Player::Player);
        if (legal.empty()) return nullptr;
        // Walks through the legal cards by play number, so the choice needs no random draw: play 7
        // with three legal cards takes index 7 % 3 = 1.
        if (!o_.autoplay) return legal[static_cast<std::size_t>(plays_) % legal.size()];
        CardPtr chosen;
        if (AIManager* manager = AIManager::Instance())
            manager->Step(Player::Player, [&chosen](const CardPtr& card) { chosen = card; });
        // The bot's card is looked up by id among the legal ones, so the card returned is one of
        // the human's legal plays. With no choice, or one not in the list, the first legal card is
        // played.
        for (const CardPtr& card : legal)
            if (chosen && card->Id() == chosen->Id()) return card;
        return legal.front();
    }

    Driver& driver_;
    Options o_;
    Finger finger_;
    Watch watch_;
    SteeredBids steered_;
    // `started_` is set once the match was seen running, and `finalContinued_` once only the
    // result screens are left.
    bool started_ = false, wantPickTimeout_ = false, finalContinued_ = false;
    int afterFinal_ = 0;
    bool turnSeen_ = false;
    // `settle_` is one pause counter shared by all the moves. Whoever acts sets it back to 0, or
    // the next move would come too early.
    int settle_ = 0, plays_ = 0, taps_ = 0, drags_ = 0, undos_ = 0, records_ = 0;
    // `scoredShown_` starts at -1, which no count of rounds equals, so the first score dialog is
    // always counted.
    int pickTimeouts_ = 0, playTimeouts_ = 0, roundsSeen_ = 0, scoredShown_ = -1;
    json totals_ = json::array();
};

// The place in the array is the seat number, 0 to 3.
json Seats(const std::function<json(int)>& of) {
    json seats = json::array();
    for (int seat = 0; seat < 4; ++seat) seats.push_back(of(seat));
    return seats;
}

// What stands on the table: the step, the seat on turn, the round, the dealer and, by seat, the
// hands, the trick, the bids, the tricks taken and the match totals.
json MatchState() {
    const Game* game = Game::Instance();
    SingleGameScene* scene = SingleGameScene::Instance();
    // Reads without running a frame, so asking for the state does not move the match on.
    if (!game || !scene || !scene->Showing()) return drive::Fail("no match on the table");
    const ScoreManager& scores = ScoreManager::Instance();
    // An empty place becomes null instead of being left out, which keeps the trick's entries in
    // line with their seats.
    const auto name = [](const CardPtr& card) { return card ? json(card->ToString()) : json(nullptr); };
    return {
        {"ok", true},
        {"step", GameStepName(game->gameStep)},
        {"turn", Index(game->currentTurn)},
        {"round", scores.CurrentRound() + 1},
        {"dealer", Index(game->currentDealer)},
        {"hands", Seats([&](int seat) {
             json hand = json::array();
             for (const CardPtr& card : game->playerCards[static_cast<std::size_t>(seat)])
                 hand.push_back(name(card));
             return hand;
         })},
        {"trick", Seats([&](int seat) { return name(game->trickCards[static_cast<std::size_t>(seat)]); })},
        {"bids", Seats([&](int seat) { return json(game->bidValues[static_cast<std::size_t>(seat)]); })},
        {"tricks", Seats([&](int seat) { return json(game->gainValues[static_cast<std::size_t>(seat)]); })},
        {"totals", Seats([&](int seat) {
             // Rounded to one decimal to keep float noise out of the answer: 12.34 becomes 123.4,
             // then 123, then 12.3.
             return json(std::round(static_cast<double>(scores.TotalScore(Seat(seat))) * 10) / 10);
         })}};
}

json RunMatch(Driver& driver, const std::vector<std::string>& words, bool autoplay) {
    // Only `match` has this short form; `autoplay` without further words plays a match with the
    // defaults.
    if (!autoplay && words.size() == 1) return MatchState();
    Options options;
    options.autoplay = autoplay;
    std::string error;
    // A wrong word ends the command here, before anything in the game is touched.
    if (!ParseOptions(words, options, error)) return drive::Fail(error);
    return MatchPlayer(driver, options).Run();
}

}  // namespace

// Both commands share RunMatch and its options; the last argument decides whether the bot or the
// play number chooses the human's cards.
void MatchDrive::Register() {
    Driver::Register("match",
                     [](Driver& d, const std::vector<std::string>& w) { return RunMatch(d, w, false); });
    Driver::Register("autoplay",
                     [](Driver& d, const std::vector<std::string>& w) { return RunMatch(d, w, true); });
}

}  // namespace pk
