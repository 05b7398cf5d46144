// The table's guards, at the real table under the driver: a match left in any phase stops all of
// its waits and flights and gives the touch back; only a card of the human's hand can be played,
// and only on his open turn; undo restores the trick as it was; a resume shows no bot's card and
// picks up a finished round with its ranking.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/drive/Driver.h"
#include "bots/SpadeUtils.h"
#include "foundation/EventBusEx.h"
#include "foundation/Events.h"
#include "foundation/GameData.h"
#include "foundation/dialog/BaseDialog.h"
#include "home/TableLauncher.h"
#include "home/dialogs/RulesDialog.h"
#include "home/dialogs/SettingDialog.h"
#include "model/DealerExtensions.h"
#include "model/Game.h"
#include "model/GameRecord.h"
#include "model/GameRuleCommon.h"
#include "model/ScoreManager.h"
#include "platform/ScratchFolder.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/ExpectLog.h"
#include "table_scene/PlayerHand.h"
#include "table_scene/RealTable.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/UndoBoost.h"
#include "table_views/BidUI.h"
#include "table_views/BidUILayout.h"
#include "table_views/CountDownView.h"
#include "table_views/GameCard.h"
#include "table_views/GameHint.h"
#include "table_views/Scoreboard.h"
#include "table_views/TableAvatar.h"

namespace pk {
namespace {

using nlohmann::json;
using Step = Game::GameStep;

struct StepCounter {
    int steps = 0;
    void OnStep(const GameStepChangeEvt&) { ++steps; }
};

class TableFaults : public test::RealTable {
  protected:
    // The player leaves the match by the table's menu and confirms, each tap as soon as a finger
    // reaches its button (a deal or a draw holds the table a moment); false when one stays out of
    // reach.
    bool LeaveByTheMenu() {
        for (const char* line : {"menuBtn", "quitBtn", "AskYesNoDialog/okBtn"}) {
            if (!WaitUntilReachable(line)) {
                ADD_FAILURE() << "a finger cannot reach " << line;
                return false;
            }
            if (!driver->Execute(std::string("tap ") + line).value("ok", false)) {
                ADD_FAILURE() << "the tap on " << line << " missed";
                return false;
            }
            driver->RunSeconds(1);
        }
        return true;
    }
    bool WaitUntilReachable(const std::string& name) {
        for (int frame = 0; frame < 60 * 5; ++frame) {
            Node* node = driver->FindShown(name);
            if (node && EventSystem::Instance().Reachable(*node)) return true;
            driver->RunFrames(1);
        }
        return false;
    }
    static bool InputBlocked() {
        const EatRaycasterEvt* eat = EatRaycasterEvt::SharedIfMade();
        return eat && eat->eat;
    }
};

// Whatever phase the player leaves in by the menu, nothing of the match acts afterwards: no step
// event, no card moving, no warning sounding, the touch free and the hand back in place.
TEST_F(TableFaults, AMatchLeftInAnyPhaseStopsEverythingOfIt) {
    struct Phase {
        const char* stop;
        double into;  // a moment into the phase: waits and flights are under way
    };
    const Phase phases[] = {{"stop-at dealer", 0.3}, {"stop-at bid", 0.3},   {"stop-at collect", 0.3},
                            {"stop-trick 3", 0.3},   {"stop-at score", 0.3}, {"stop-trick 3", 16}};
    for (const auto& [phase, into] : phases) {
        Play(std::string("match 3 seed 5 ") + phase);
        driver->RunSeconds(into);
        if (into > 15) {
            ASSERT_EQ(Audio::MusicClip(), "turn_timer_warning") << "past the turn's half time";
        }
        // The score dialog covers the menu: the player goes on into the next round and leaves
        // as soon as its deal lets him.
        if (std::string_view(phase) == "stop-at score") {
            Play("tap continueBtn");
            driver->RunSeconds(into);
        }
        const std::int64_t coins = GameData::Instance().CoinCount();
        StepCounter counter;
        ASSERT_TRUE(LeaveByTheMenu()) << phase;
        EventBusEx::Instance().AddListener(&counter, &StepCounter::OnStep);
        driver->RunSeconds(40);
        EventBusEx::Instance().RemoveListener(&counter, &StepCounter::OnStep);
        EXPECT_EQ(counter.steps, 0) << phase;
        EXPECT_FALSE(InputBlocked()) << phase;
        EXPECT_EQ(Table().onHandCardsCanvas->LocalPosition(), Table().handCanvasRest) << phase;
        EXPECT_EQ(GameData::Instance().CoinCount(), coins) << phase;
        EXPECT_FALSE(Table().isNearTime) << phase;
        EXPECT_NE(Audio::MusicClip(), "turn_timer_warning") << phase << " " << into;
        for (GameCard* view : Table().gameCards) EXPECT_FALSE(view->IsPlayingMove()) << phase;
    }
}

// The menu tapped as the human's bid panel opens, right after the round's scores: the panel takes
// the touch in the frame of the tap, and a menu opened then would pause the table under that block.
// Either the menu stays shut and the table goes on, or it opens and its Leave is in reach.
TEST_F(TableFaults, TheMenuTappedAsTheBidPanelOpensIsUsableOrStaysShut) {
    const auto toTheNextRound = [this] {
        Play("match 3 seed 5 stop-at score");
        Play("tap continueBtn");
    };
    toTheNextRound();
    int panel = 0;
    for (; panel < 60 * 20 && !driver->FindShown("bidUI"); ++panel) driver->RunFrames(1);
    ASSERT_TRUE(driver->FindShown("bidUI")) << "the human's bid panel after the next deal";
    ASSERT_TRUE(LeaveByTheMenu());
    for (int early = 0; early <= 3; ++early) {
        toTheNextRound();
        driver->RunFrames(panel - early);
        Node* menu = driver->FindShown("menuBtn");
        ASSERT_TRUE(menu);
        const Vec2 at = *EventSystem::Instance().ScreenCenter(*menu);
        driver->TapAt(at.x, static_cast<float>(Screen::Height()) - at.y);
        driver->RunSeconds(1);
        if (Play("screen")["paused"] == true) {
            EXPECT_TRUE(WaitUntilReachable("quitBtn")) << early << " frames before the panel";
            if (!driver->Execute("tap closeBtn").value("ok", false)) return;
            driver->RunSeconds(1);
        }
        EXPECT_TRUE(WaitUntilReachable("menuBtn")) << "the table gives the touch back";
        ASSERT_TRUE(LeaveByTheMenu());
    }
}

// The side menu shut and its Rules tapped as it slides away, in the frames where the table takes
// the touch (the bid panel opening): the dialog stops the time that the table's block waits on, so
// the block must leave the dialog in reach, and closing it lets the table go on.
TEST_F(TableFaults, RulesTappedFromAClosingMenuAsTheTableTakesTheTouchCanBeClosed) {
    const auto toTheNextRound = [this] {
        Play("match 3 seed 5 stop-at score");
        Play("tap continueBtn");
    };
    const auto tapWhereShown = [this](const char* name) {
        Node* node = driver->FindShown(name);
        if (!node) return false;
        const Vec2 at = *EventSystem::Instance().ScreenCenter(*node);
        driver->TapAt(at.x, static_cast<float>(Screen::Height()) - at.y);
        return true;
    };
    // The first frame where the table takes the touch after a second of it free.
    toTheNextRound();
    int block = 0;
    for (int free = 0; block < 60 * 30 && !(free >= 60 && InputBlocked()); ++block) {
        free = InputBlocked() ? 0 : free + 1;
        driver->RunFrames(1);
    }
    ASSERT_TRUE(InputBlocked()) << "the table takes the touch again";
    ASSERT_TRUE(LeaveByTheMenu());
    // The menu opens in time before the block and stops the table; from its Close on, the table
    // runs again.
    int underTheBlock = 0;
    for (int before = 0; before <= 8; ++before) {
        SCOPED_TRACE(testing::Message() << "the menu shut " << before << " frames before the block");
        toTheNextRound();
        driver->RunFrames(std::max(0, block - 3 - before));
        ASSERT_TRUE(tapWhereShown("menuBtn"));
        driver->RunSeconds(1);
        ASSERT_TRUE(tapWhereShown("closeBtn")) << "the menu opened before the block";
        ASSERT_TRUE(tapWhereShown("rulesBtn"));
        driver->RunSeconds(1);
        if (driver->FindShown("RulesDialog")) {
            if (InputBlocked()) ++underTheBlock;
            ASSERT_TRUE(WaitUntilReachable("RulesDialog/frame/defaultCloseBtn")) << "the rules can be closed";
            Play("tap RulesDialog/frame/defaultCloseBtn");
            driver->RunSeconds(1);
        }
        EXPECT_TRUE(WaitUntilReachable("menuBtn")) << "the table gives the touch back";
        ASSERT_TRUE(LeaveByTheMenu());
    }
    EXPECT_GT(underTheBlock, 0) << "no tap opened the rules as the table took the touch";
}

// The lesson begun again from the table's menu, Settings tapped on the menu as it slides away and
// the rules opened from Settings; the lesson skipped from above both dialogs. The next match waits
// under them with time stopped, whichever frame the rules close in as the table starts it:
// Settings stays in reach and holds the time, and closing it gives the ace draw to the player, its
// pick not spent under the dialogs.
TEST_F(TableFaults, DialogsLeftOverASkippedLessonHoldTheNextMatchUntilTheyClose) {
    std::vector<std::unique_ptr<test::ScratchFolder>> folders;
    struct QuitFirst {  // the last game lets go of its folder before the folders go
        std::unique_ptr<Driver>& game;
        ~QuitFirst() {
            if (game && !game->Finished()) game->Execute("quit");
            game.reset();
        }
    } quitFirst{driver};
    const auto road = [&] {
        if (!driver->Finished()) driver->Execute("quit");
        driver.reset();
        folders.push_back(std::make_unique<test::ScratchFolder>());
        LaunchOptions options;
        options.dataDir = folders.back()->Path().string();
        options.seed = 7;
        std::string error;
        driver = Driver::Start(options, error);
        if (!driver) return false;
        driver->Execute("wait 6");
        GameData::Instance().SetPlayerIsRookie(false);
        for (const char* line : {"match 3 seed 5 stop-trick 1", "wait 1", "tap menuBtn", "wait 1",
                                 "tap guideBtn", "wait 1", "tap GuideEndDialog/okBtn", "wait 0.05",
                                 "tap settingsBtn", "wait 1", "tap SettingDialog/frame/rulesBtn", "wait 1",
                                 "tap skipTutorialBtn", "wait 1.5", "tap guidanceCircle"})
            if (!Play(line).value("ok", false)) return false;
        return BaseDialog::Opened<RulesDialog>() && BaseDialog::Opened<SettingDialog>();
    };
    for (int after = 0; after <= 60; after += 6) {
        SCOPED_TRACE(testing::Message() << "the rules closed " << after << " frames after the pointer's tap");
        ASSERT_TRUE(road()) << "the skipped lesson leaves Settings and the rules open";
        driver->RunFrames(after);
        EXPECT_EQ(Time::TimeScale(), 0) << "the next match waits under the dialogs";
        ASSERT_TRUE(WaitUntilReachable("RulesDialog/frame/defaultCloseBtn"));
        Play("tap RulesDialog/frame/defaultCloseBtn");
        ASSERT_TRUE(RunUntil([] { return !BaseDialog::Opened<RulesDialog>(); }, 2));
        ASSERT_TRUE(WaitUntilReachable("SettingDialog/frame/defaultCloseBtn")) << "Settings can be closed";
        EXPECT_EQ(Time::TimeScale(), 0) << "Settings still holds the table";
        Play("tap SettingDialog/frame/defaultCloseBtn");
        EXPECT_TRUE(WaitUntilReachable("card.1")) << "the ace draw is the player's to pick";
        EXPECT_TRUE(Play("tap card.1").value("ok", false));
        driver->RunSeconds(8);  // the draw shows its aces and the deal goes round
        EXPECT_TRUE(WaitUntilReachable("menuBtn")) << "the table gives the touch back";
    }
}

TEST_F(TableFaults, OnlyACardOfTheHumansHandIsPlayedAndOnlyOnHisOpenTurn) {
    Play("match 3 seed 5 stop-trick 1");
    SingleGameScene& table = Table();
    Game& game = TheGame();
    ASSERT_EQ(game.gameStep, Step::PlayCard);
    ASSERT_TRUE(game.PlayerTurn());
    ASSERT_TRUE(table.Hand().TurnOpen());
    const std::size_t handSize = game.playerCards[Index(Player::Player)].size();

    // A bot's card on the table, raised into the play state, is not his to play.
    const auto onTable =
        std::find_if(game.trickCards.begin(), game.trickCards.end(), [](auto& c) { return c; });
    ASSERT_NE(onTable, game.trickCards.end());
    GameCard* botCard = table.GetGameCard(**onTable);
    ASSERT_TRUE(botCard);
    botCard->state = GameCardState::Play;
    table.Hand().OnUpWithDrag(botCard);
    EXPECT_EQ(game.gameStep, Step::PlayCard);
    EXPECT_EQ(game.playerCards[Index(Player::Player)].size(), handSize);

    // His own legal card, before the step handler opened his turn, waits for it.
    const CardList legal = GameRuleCommon::CardPlayable(game, Player::Player);
    ASSERT_FALSE(legal.empty());
    GameCard* mine = table.GetGameCard(*legal.front());
    table.Hand().EndTurn();
    mine->state = GameCardState::Play;
    table.Hand().OnUpWithDrag(mine);
    EXPECT_EQ(game.playerCards[Index(Player::Player)].size(), handSize);
    EXPECT_FALSE(mine->discard);

    table.Hand().OpenTurn();
    mine->state = GameCardState::Play;
    table.Hand().OnUpWithDrag(mine);
    EXPECT_EQ(game.playerCards[Index(Player::Player)].size(), handSize - 1);
    EXPECT_TRUE(mine->discard);
    EXPECT_FALSE(table.Hand().TurnOpen());
}

// A press raises the card with the hand's short tween; a finger that lifts it past the play line
// and lets go before that tween ends still plays it, however few frames the flick spans.
TEST_F(TableFaults, AQuickFlickOfALegalCardPlaysIt) {
    struct Case {
        int frames;  // from the press to the release, at 60 frames a second
        float rise;  // share of the window's height
    };
    const Case cases[] = {{3, 0.3f}, {6, 0.1f}, {12, 0.3f}};
    for (const Case& c : cases) {
        Play("match 3 seed 5 stop-trick 1");
        SingleGameScene& table = Table();
        Game& game = TheGame();
        ASSERT_TRUE(table.Hand().TurnOpen());
        const std::size_t handSize = game.playerCards[Index(Player::Player)].size();
        EventSystem& input = EventSystem::Instance();
        GameCard* mine = nullptr;
        std::optional<Vec2> at;
        for (const CardPtr& card : GameRuleCommon::CardPlayable(game, Player::Player)) {
            GameCard* view = table.GetGameCard(*card);
            if (view && input.Reachable(view->GetNode())) {
                mine = view;
                at = input.ScreenCenter(view->GetNode());
                break;
            }
        }
        ASSERT_TRUE(mine && at) << "no legal card shows its middle";
        const Vec2 lift(0, c.rise * static_cast<float>(Screen::Height()));
        input.PointerDown(*at);
        driver->RunFrames(1);
        for (int i = 1; i < c.frames; ++i) {
            input.PointerMove(*at + lift * (static_cast<float>(i) / static_cast<float>(c.frames - 1)));
            driver->RunFrames(1);
        }
        input.PointerUp(*at + lift);
        driver->RunFrames(1);
        EXPECT_TRUE(mine->discard) << c.frames << " frames, rise " << c.rise;
        EXPECT_EQ(game.playerCards[Index(Player::Player)].size(), handSize - 1) << c.frames << " frames";
    }
}

// After an undo the trick stands as it was when the human played into it: his card back in hand
// and touchable, the collected trick off the record, the voids those plays showed taken back, the
// trick's best card the bright one, and no timer running through the undo.
TEST_F(TableFaults, UndoRestoresTheTrickTheHandAndTheRecords) {
    Play("match 3 seed 5 stop-trick 3");
    SingleGameScene& table = Table();
    Game& game = TheGame();
    const std::size_t history = game.opHistory.size();
    const std::size_t handSize = game.playerCards[Index(Player::Player)].size();
    ASSERT_GE(history, 12u);
    ASSERT_TRUE(table.Boosts().Undo());
    EXPECT_FALSE(table.CountDown()->Counting());
    EXPECT_TRUE(InputBlocked());
    driver->RunSeconds(2);
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(game.opHistory.size(), history - 4);
    EXPECT_EQ(game.playerCards[Index(Player::Player)].size(), handSize + 1);
    EXPECT_EQ(game.gameStep, Step::PlayCard);
    EXPECT_TRUE(game.PlayerTurn());
    for (const CardPtr& card : game.playerCards[Index(Player::Player)]) {
        GameCard* view = table.GetGameCard(*card);
        ASSERT_TRUE(view);
        EXPECT_FALSE(view->discard) << card->ToString();
        EXPECT_TRUE(std::find(game.waste.begin(), game.waste.end(), card) == game.waste.end())
            << card->ToString();
    }
    // The voids are those the remaining plays show.
    const auto voids = game.playersNoneSuits;
    UndoBoost::RecomputeVoids(game);
    EXPECT_EQ(game.playersNoneSuits, voids);
    // The best card over the trick in play order carries the bright tint.
    CardPtr best;
    Player seat = game.trickBeginner;
    for (int i = 0; i < 4; ++i, seat = DealerExtensions::Next(seat)) {
        const CardPtr& card = game.trickCards[Index(seat)];
        if (card && (!best || !best->BiggerThanFollow(*card))) best = card;
    }
    EXPECT_EQ(game.trickBiggestCard, best);
    // And the match plays on to its end.
    EXPECT_TRUE(Play("match 3")["finished"]);
}

// The half-time warning belongs to the turn it warned of: an undo ends it, and neither the fresh
// turn nor the bid taken back hears it before that turn's own half time.
TEST_F(TableFaults, AnUndoEndsTheHalfTimeWarning) {
    struct Case {
        const char* stop;
        Step afterUndo;
    };
    // Seed 1 has a bot lead the first trick, so the undo takes back the human's bid.
    const Case cases[] = {{"seed 1 stop-trick 0", Step::Bid}, {"seed 5 stop-trick 2", Step::PlayCard}};
    for (const Case& c : cases) {
        Play(std::string("match 3 ") + c.stop);
        ASSERT_TRUE(Table().Hand().TurnOpen()) << c.stop;
        driver->RunSeconds(16);
        ASSERT_EQ(Audio::MusicClip(), "turn_timer_warning") << c.stop;
        Play("tap undoBtn");
        driver->RunFrames(1);
        EXPECT_FALSE(Audio::MusicPlaying()) << c.stop;
        EXPECT_FALSE(Table().isNearTime) << c.stop;
        driver->RunSeconds(2);
        EXPECT_EQ(TheGame().gameStep, c.afterUndo) << c.stop;
        EXPECT_TRUE(TheGame().PlayerTurn()) << c.stop;
        driver->RunSeconds(12);
        EXPECT_FALSE(Audio::MusicPlaying()) << c.stop << ": the warning came back";
        EXPECT_TRUE(Play("match 3")["finished"]) << c.stop;
    }
}

// An undo in the first trick takes the bids back: every seat that bids again reads "Bidding…"
// on its panel, as at the deal, and a seat that bid before the human keeps its bid.
TEST_F(TableFaults, AnUndoBackToTheBidShowsTheSeatsBiddingAgain) {
    // Seed 5 has the human bid first and lead the first trick; seed 1 has a bot lead it.
    for (const char* stop : {"seed 5 stop-at bid", "seed 1 stop-trick 0"}) {
        Play(std::string("match 3 ") + stop);
        if (TheGame().gameStep == Step::Bid) {
            driver->RunSeconds(1.1);  // the bid panel takes no touch in its first second
            Play("tap bid3");
            Play("tap confirm");
            for (int i = 0; i < 100 && !Table().Hand().TurnOpen(); ++i) driver->RunSeconds(0.1);
        }
        ASSERT_TRUE(Table().Hand().TurnOpen()) << stop;
        Play("tap undoBtn");
        driver->RunSeconds(2);
        Game& game = TheGame();
        ASSERT_EQ(game.gameStep, Step::Bid) << stop;
        int again = 0;
        for (Player seat : {Player::Player, Player::Opponent1, Player::Opponent2, Player::Opponent3}) {
            const std::string shown = Table().Avatar(seat)->soloMB->Text();
            const int bid = game.bidValues[Index(seat)];
            if (bid < 0) ++again;
            EXPECT_EQ(shown, bid < 0 ? "Bidding…" : "0/" + std::to_string(bid))
                << stop << " seat " << Index(seat);
        }
        EXPECT_GE(again, 1) << stop;
        EXPECT_TRUE(Play("match 3")["finished"]) << stop;
    }
}

// The dealer token appears just above the dealer's card, settles on it, and goes home to the
// dealer's seat panel as the cards leave; a match left during the reveal leaves it at home.
TEST_F(TableFaults, TheDealerTokenSettlesOnTheDealersCardAndGoesHome) {
    for (const bool leave : {false, true}) {
        Play("match 3 seed 5 stop-at dealer");
        Game& game = TheGame();
        std::array<Vec2, 4> rest;
        for (Player seat : kSeats) rest[Index(seat)] = Table().Avatar(seat)->D->AnchoredPosition();
        // No pick: the time-out takes one, and the reveal shows where the ace of spades went.
        std::optional<Player> dealer;
        for (int frame = 0; frame < 60 * 10 && !dealer; ++frame) {
            driver->RunFrames(1);
            for (Player seat : kSeats) {
                const CardPtr& card = game.dealerSelectResult[Index(seat)];
                Node& token = *Table().Avatar(seat)->D;
                if (card && card->CardId() == 40 && token.ActiveSelf()) dealer = seat;
            }
        }
        ASSERT_TRUE(dealer) << "no token shown over the draw";
        Node& token = *Table().Avatar(*dealer)->D;
        GameCard* ace = Table().GetGameCard(*game.dealerSelectResult[Index(*dealer)]);
        ASSERT_TRUE(ace);
        const Rect card = RectUtility::ScreenRect(ace->GetNode());
        EXPECT_GT(RectUtility::ScreenRect(token).Center().y, card.Center().y) << "it comes from above";
        EXPECT_LT(token.GetComponent<Image>()->Alpha(), 0.1f) << "and fades in";
        driver->RunSeconds(0.7);
        EXPECT_TRUE(card.Contains(RectUtility::ScreenRect(token).Center())) << "it lies on the dealer's card";
        EXPECT_NEAR(token.GetComponent<Image>()->Alpha(), 1, 1e-3);
        if (leave) {
            ASSERT_TRUE(LeaveByTheMenu());
            driver->RunSeconds(2);
            for (Player seat : kSeats)
                EXPECT_EQ(Table().Avatar(seat)->D->AnchoredPosition(), rest[Index(seat)]) << Index(seat);
            continue;
        }
        driver->RunSeconds(1.5);
        EXPECT_EQ(token.AnchoredPosition(), rest[Index(*dealer)]) << "back on the seat panel";
        EXPECT_TRUE(token.ActiveInHierarchy());
        EXPECT_EQ(game.currentDealer, *dealer);
        EXPECT_TRUE(Play("match 3")["finished"]);
    }
}

// The bid panel's tip stands beside this hand's suggested bid; once suggestions are turned off in
// the settings, the next round's panel shows neither the word nor the last round's number.
TEST_F(TableFaults, TheBidTipGoesWithTheSuggestionSetting) {
    const auto tip = [this] {
        Node* word = driver->FindShown("bidUI/sugTitle");
        Node* number = driver->FindShown("bidUI/sugBid");
        const Label* label = number ? number->GetComponent<Label>() : nullptr;
        return std::pair<bool, std::string>{word != nullptr, label ? label->Text() : std::string()};
    };
    Play("match 3 seed 5 stop-at bid");
    driver->RunSeconds(1.2);
    const int suggestion = SpadeUtils::CallBetterBid(Player::Player);
    EXPECT_EQ(tip(), std::make_pair(true, std::to_string(suggestion)));

    Play("match stop-trick 1");
    Play("tap menuBtn");
    driver->RunSeconds(1);
    Play("tap settingsBtn");
    Play("until suggestBidToggle 5");
    driver->RunSeconds(1);
    Play("tap suggestBidToggle");
    ASSERT_FALSE(GameData::Instance().SuggestBid());
    Play("tap defaultCloseBtn");
    driver->RunSeconds(1);

    Play("match stop-at bid");
    ASSERT_EQ(ScoreManager::Instance().CurrentRound(), 1);
    driver->RunSeconds(1.2);
    EXPECT_EQ(tip(), std::make_pair(false, std::string()));
    EXPECT_EQ(Table().singleGameSceneUI->bidUI->selectedBid, -1);
    EXPECT_TRUE(Play("match 3")["finished"]);
}

TEST_F(TableFaults, AResumedMatchShowsNoBotCardAndTheUndoneRecordsComeBack) {
    Play("match 3 seed 5 stop-trick 2");
    driver->Execute("kill");
    driver.reset();
    SetUp();
    Play("match resume stop-trick 2");
    Game& game = TheGame();
    for (int seat = 0; seat < 3; ++seat)
        for (const CardPtr& card : game.playerCards[seat]) {
            GameCard* view = Table().GetGameCard(*card);
            ASSERT_TRUE(view);
            EXPECT_FALSE(view->GetNode().ActiveInHierarchy()) << card->ToString();
        }
    EXPECT_GE(game.opHistory.size(), 8u);
    EXPECT_TRUE(Play("match undo")["finished"]);
}

// Saved when its score dialog opened, a round's end resumes with the ranking sorted and the bots
// bound, and the next round is dealt.
// The card record's detail holds the game still and covers the table: nothing behind it can be
// tapped (an undo begun there would wait for ever), and closing it lets the match go on.
TEST_F(TableFaults, TheRecordsDetailCoversTheTableUntilItIsClosed) {
    GameData::Instance().SetNoteBoardCount(3);
    Play("match 3 seed 5 stop-trick 1");
    Play("tap noteBoardBtn");
    Play("tap zoomInBtn");
    EXPECT_EQ(driver->Execute("screen")["paused"], true);
    for (const char* behind : {"undoBtn", "menuBtn", "noteBoardBtn", "avatarImg"}) {
        const json tap = driver->Execute(std::string("tap ") + behind);
        EXPECT_EQ(tap["ok"], false) << behind << " could be tapped: " << tap.dump();
    }
    Play("tap zoomOutBtn");
    EXPECT_EQ(driver->Execute("screen")["paused"], false);
    const std::size_t history = TheGame().opHistory.size();
    Play("tap undoBtn");
    driver->RunSeconds(2);
    EXPECT_LT(TheGame().opHistory.size(), history);
    EXPECT_TRUE(Play("match 3")["finished"]);
}

// A phase that blocks the table (a deal, an undo, a reward's pause) waits on game time, which the
// record's detail holds still: the detail gives way to its thumbnail, and the game runs on.
TEST_F(TableFaults, ABlockedTableTakesTheRecordBackToItsThumbnail) {
    GameData::Instance().SetNoteBoardCount(3);
    Play("match 3 seed 5 stop-trick 1");
    Play("tap noteBoardBtn");
    Play("tap zoomInBtn");
    ASSERT_EQ(driver->Execute("screen")["paused"], true);
    SingleGameScene::BlockInput(true);
    driver->RunFrames(1);
    EXPECT_EQ(driver->Execute("screen")["paused"], false);
    EXPECT_TRUE(driver->FindShown("thumbnailBoard"));
    EXPECT_FALSE(driver->FindShown("detailBoard"));
    SingleGameScene::BlockInput(false);
    EXPECT_TRUE(Play("match 3")["finished"]);
}

TEST_F(TableFaults, AMatchResumedAtARoundsEndDealsTheNextRound) {
    Play("match 3 seed 5 stop-at score");
    driver->Execute("kill");
    driver.reset();
    SetUp();
    ASSERT_TRUE(GameRecord::HasRecord());
    Play("match resume stop-at bid");
    const ScoreManager& scores = ScoreManager::Instance();
    EXPECT_EQ(scores.CurrentRound(), 1);
    for (int i = 0; i + 1 < 4; ++i)
        EXPECT_GE(scores.TotalScore(scores.playerSort[i]), scores.TotalScore(scores.playerSort[i + 1]));
    EXPECT_EQ(TheGame().playerCards[Index(Player::Player)].size(), 13u);
    const json rest = Play("match 3");
    EXPECT_TRUE(rest["finished"]);
    EXPECT_EQ(rest["rounds"], 2);
}

// The menu opened just before the dealer draw pauses game time, stays reachable while the draw
// blocks the table, and once closed the draw goes on.
TEST_F(TableFaults, TheMenuOpenedBeforeTheDrawPausesItAndCanBeClosed) {
    Play("match 3 seed 5 stop-at dealer");
    ASSERT_TRUE(LeaveByTheMenu());
    driver->RunSeconds(2);
    Play("tap tile.5.0");  // the lobby's first table, the player's next match
    driver->RunFrames(2);
    ASSERT_TRUE(Table().isInGame);
    ASSERT_TRUE(driver->Execute("tap menuBtn").value("ok", false));
    driver->RunSeconds(1);
    const json screen = driver->Execute("screen");
    EXPECT_TRUE(screen["paused"]);
    EXPECT_TRUE(InputBlocked());
    const Step during = TheGame().gameStep;
    driver->RunSeconds(3);
    EXPECT_EQ(TheGame().gameStep, during);
    EXPECT_TRUE(driver->Execute("tap closeBtn").value("ok", false));
    driver->RunSeconds(1);
    EXPECT_FALSE(driver->Execute("screen")["paused"]);
    driver->RunSeconds(3);
    EXPECT_EQ(TheGame().gameStep, Step::Dealer);
    EXPECT_TRUE(Play("match 3")["finished"]);
}

// A window resized in mid-trick lays the table out again: the hand on the new arc, the trick on
// the seats' new slots, every seat panel on screen.
TEST_F(TableFaults, AResizeInMidTrickLaysTheTableOutAgain) {
    Play("match 3 seed 5 stop-trick 1");
    for (const char* size : {"resize 1440 1080", "resize 2520 1080", "resize 1280 1024"}) {
        ASSERT_TRUE(driver->Execute(size).value("ok", false)) << size;
        driver->RunSeconds(0.5);
        SingleGameScene& table = Table();
        Game& game = TheGame();
        const GameLayoutResolve& layout = *table.layoutResolve;
        CardList hand = game.playerCards[Index(Player::Player)];
        Game::SortOnHand(hand);
        const int n = static_cast<int>(hand.size());
        for (int i = 0; i < n; ++i) {
            const Vec3 at = table.GetGameCard(*hand[i])->GetNode().LocalPosition();
            const Vec3 slot = layout.GetPlayerCardPos(i, n, false);
            EXPECT_NEAR(at.x, slot.x, 1) << size << " card " << i;
            EXPECT_NEAR(at.y, slot.y, 1) << size << " card " << i;
        }
        for (int seat = 0; seat < 4; ++seat)
            if (const CardPtr& card = game.trickCards[seat]) {
                const Vec3 at = table.GetGameCard(*card)->GetNode().LocalPosition();
                EXPECT_NEAR(at.x, layout.wastePos[seat].x, 1) << size << " seat " << seat;
            }
        for (Player seat : kSeats) {
            EXPECT_TRUE(EventSystem::Instance().ScreenCenter(table.Avatar(seat)->GetNode())) << size;
        }
    }
    EXPECT_TRUE(Play("match 3")["finished"]);
}

// A bot's spoken bid pops out beside its own seat and stays on screen at every window shape; the
// top seat's bubble used to rise past the window's edge.
TEST_F(TableFaults, EveryBotsBubbleShowsOnScreenBesideItsSeat) {
    Play("match 3 seed 5 stop-at bid");
    for (const char* size : {"resize 1920 1080", "resize 1440 1080", "resize 2520 1080"}) {
        ASSERT_TRUE(driver->Execute(size).value("ok", false)) << size;
        driver->RunSeconds(0.5);
        for (Player seat : {Player::Opponent1, Player::Opponent2, Player::Opponent3}) {
            TableAvatar& avatar = *Table().Avatar(seat);
            avatar.Say("Bid 3");
            driver->RunSeconds(0.4);
            const auto bubble = EventSystem::Instance().ScreenCenter(*avatar.dialogPanel);
            const auto at = EventSystem::Instance().ScreenCenter(avatar.GetNode());
            ASSERT_TRUE(bubble && at) << size << " seat " << Index(seat);
            EXPECT_LT(glm::distance(*bubble, *at), 260) << size << " seat " << Index(seat);
        }
    }
}

// At every window shape the open bid panel leaves the side seats and their spoken bids uncovered;
// at 4:3 it used to reach over both.
TEST_F(TableFaults, TheBidPanelStandsClearOfTheSideSeats) {
    const auto expectClear = [this](const std::string& size) {
        const Node& panel = Table().singleGameSceneUI->bidUI->GetNode();
        ASSERT_TRUE(panel.ActiveInHierarchy()) << size;
        const Rect bid = RectUtility::ScreenRect(panel);
        for (Player seat : {Player::Opponent1, Player::Opponent3}) {
            TableAvatar& avatar = *Table().Avatar(seat);
            avatar.Say("Bid 3");
            driver->RunSeconds(0.4);
            const std::string where = size + " seat " + std::to_string(Index(seat));
            EXPECT_FALSE(bid.Overlaps(RectUtility::ScreenRect(avatar.GetNode()))) << where;
            EXPECT_FALSE(bid.Overlaps(RectUtility::ScreenRect(*avatar.dialogPanel))) << where;
        }
    };
    // Opened on a narrow window, and then kept clear through resizes.
    Play("resize 1440 1080");
    Play("match 3 seed 5 stop-at bid");
    expectClear("opened at 1440 1080");
    for (const char* size :
         {"resize 1280 1024", "resize 1920 1080", "resize 2520 1080", "resize 1440 1080"}) {
        Play(size);
        driver->RunSeconds(0.5);
        expectClear(size);
    }
}

// The reminder of an idle bid can be read: it stands clear of the bid panel, which draws over the
// display, and of the seats and the hand; the reminder of an idle play is back in its own place.
TEST_F(TableFaults, TheIdleBidReminderStandsClearOfTheBidPanel) {
    const auto banner = [] { return RectUtility::ScreenRect(*Table().gameHint->trans); };
    for (const char* size : {"resize 1920 1080", "resize 1440 1080"}) {
        Play(size);
        Play("match 3 seed 5 stop-at bid");
        driver->RunSeconds(11.2);
        ASSERT_TRUE(Table().gameHint->Playing()) << size;
        const Rect hint = banner();
        EXPECT_FALSE(hint.Overlaps(RectUtility::ScreenRect(Table().singleGameSceneUI->bidUI->GetNode())))
            << size;
        for (Player seat : kSeats) {
            const TableAvatar& avatar = *Table().Avatar(seat);
            EXPECT_FALSE(hint.Overlaps(RectUtility::ScreenRect(avatar.GetNode()))) << size << Index(seat);
            EXPECT_FALSE(hint.Overlaps(RectUtility::ScreenRect(*avatar.soloPanel))) << size << Index(seat);
        }
        for (const CardPtr& card : TheGame().playerCards[Index(Player::Player)])
            EXPECT_FALSE(hint.Overlaps(RectUtility::ScreenRect(Table().GetGameCard(*card)->GetNode())))
                << size;
        driver->RunSeconds(3);
        Play("tap bid3");
        Play("tap confirm");
        for (int i = 0; i < 100 && !Table().Hand().TurnOpen(); ++i) driver->RunSeconds(0.1);
        ASSERT_TRUE(Table().Hand().TurnOpen()) << size;
        driver->RunSeconds(10.8);
        ASSERT_TRUE(Table().gameHint->Playing()) << size;
        // Back from under the bid panel to its own height, as wide as the seats beside it leave it.
        EXPECT_EQ(Table().gameHint->GetNode().AnchoredPosition().y, Table().gameHint->restPosition.y) << size;
        EXPECT_GT(Table().gameHint->GetNode().SizeDelta().x, BidUILayout::kWidth) << size;
        for (Player seat : kSeats)
            EXPECT_FALSE(banner().Overlaps(RectUtility::ScreenRect(*Table().Avatar(seat)->soloPanel)))
                << size << Index(seat);
        EXPECT_TRUE(Play("match 3")["finished"]) << size;
    }
}

// A name changed in the profile during a match reaches the human's seat and his scoreboard row at
// once, not at the next trick.
TEST_F(TableFaults, ANameChangedDuringAMatchShowsOnTheSeatAndTheScoreboard) {
    Play("match 3 seed 5 stop-trick 2");
    Play("tap playerAvatar/avatarImg");
    driver->RunSeconds(1);
    Play("tap changeNameBtn");
    Play("type Ada");
    Play("tap tabs.tab1");
    driver->RunSeconds(0.5);
    const std::string name = GameData::Instance().PlayerName();
    ASSERT_NE(name.find("Ada"), std::string::npos) << name;
    EXPECT_EQ(Table().Avatar(Player::Player)->soloName->Text(), name);
    Scoreboard& board = *Table().singleGameSceneUI->scoreboard;
    EXPECT_EQ(board.playerNames[0]->Text(), name) << "the human's row heads the board";
}

// A dialog opened during the human's bid stands above the bid panel: its switches answer the
// finger and the bids under its dim do not, until it is closed.
TEST_F(TableFaults, ADialogOpenedDuringTheBidStandsAboveThePanel) {
    const auto chipsReachable = [this] {
        int reachable = 0;
        for (int bid = 1; bid <= BidUI::kMaxBid; ++bid) {
            Node* chip = driver->FindShown("bidUI/scores/bid" + std::to_string(bid));
            if (chip && EventSystem::Instance().Reachable(*chip)) ++reachable;
        }
        return reachable;
    };
    Play("match 3 seed 5 stop-at bid");
    driver->RunSeconds(1.2);
    ASSERT_EQ(chipsReachable(), BidUI::kMaxBid);
    Play("tap menuBtn");
    driver->RunSeconds(1);
    Play("tap settingsBtn");
    Play("until suggestBidToggle 5");
    driver->RunSeconds(1);
    EXPECT_EQ(chipsReachable(), 0);
    const bool suggest = GameData::Instance().SuggestBid();
    Play("tap suggestBidToggle");
    EXPECT_NE(GameData::Instance().SuggestBid(), suggest);
    Play("tap defaultCloseBtn");
    driver->RunSeconds(1);
    EXPECT_EQ(chipsReachable(), BidUI::kMaxBid);
    EXPECT_TRUE(Play("match 3")["finished"]);
}

// A developer's preset board is dealt as it stands, from its end, by the current dealer.
TEST_F(TableFaults, ADevelopersTestMatchDealsItsPresetBoard) {
    std::array<int, 52> board{};
    for (int i = 0; i < 52; ++i) board[i] = i + 1;
    Play("match 3 seed 5 stop-at dealer");
    Table().ClearMatch();
    const Player dealer = TheGame().currentDealer;
    Table().NewTestGame(Game::NorvaneMode::Round3, 200, board);
    driver->RunSeconds(4);
    std::vector<int> expected, held;
    for (int k = 1; k <= 52; ++k)
        if ((k + Index(dealer)) % 4 == Index(Player::Player)) expected.push_back(board[52 - k]);
    for (const CardPtr& card : TheGame().playerCards[Index(Player::Player)]) held.push_back(card->Id());
    std::sort(expected.begin(), expected.end());
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, expected);
    EXPECT_EQ(GameData::Instance().OwedCoins(), 0);
    EXPECT_TRUE(Play("match 3")["finished"]);
}

}  // namespace
}  // namespace pk
