// The table's widgets as a player meets them under the driver: the card record's cells, names as
// long as the profile takes, and the window's shape and the left-hand setting reaching the table.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/drive/Driver.h"
#include "foundation/GameData.h"
#include "foundation/base/GameBehaviour.h"
#include "model/Game.h"
#include "platform/ScratchFolder.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_views/FirstCardPanel.h"
#include "table_views/GameCard.h"
#include "table_views/GameHint.h"
#include "table_views/GameTop.h"
#include "table_views/NoteBoard.h"
#include "table_views/NoteBoardItem.h"
#include "table_views/TableAvatar.h"

namespace pk {
namespace {

using nlohmann::json;

class TableViews : public testing::Test {
  public:
    void Launch(int width = 1920, int height = 1080, bool dev = false) {
        Start(width, height, dev);
        driver->Execute("wait 6");
        GameData::Instance().SetPlayerIsRookie(false);
    }
    // A player's second start, at home with no dialog open.
    void LaunchAtHome() {
        constexpr bool dev = true;
        Start(1920, 1080, dev);
        Play("until NewGuideDialog/cancelBtn 10");
        Play("tap NewGuideDialog/cancelBtn");
        Play("quit");
        Start(1920, 1080, dev);
        Play("wait 6");
        // Whatever offer greets the start (the hourly coins) is put away as if answered.
        Play("dialog close");
    }
    void Start(int width, int height, bool dev) {
        LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.seed = 7;
        options.width = width;
        options.height = height;
        options.dev = dev;
        options.locale = locale;
        std::string error;
        driver.reset();
        driver = Driver::Start(options, error);
        ASSERT_TRUE(driver) << error;
    }
    json Play(const std::string& line) {
        json answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump().substr(0, 300);
        return answer;
    }

    test::ScratchFolder folder;
    std::string locale;
    std::unique_ptr<Driver> driver;
};

// Every shown cell of a view of the record: its rank and its suit badge stand apart.
void ExpectRanksClearOfBadges(const Node& view, const std::string& where) {
    const std::vector<NoteBoardItem*> cells = view.GetComponentsInChildren<NoteBoardItem>();
    ASSERT_FALSE(cells.empty()) << where;
    for (const NoteBoardItem* cell : cells) {
        const Rect rank = RectUtility::ScreenRect(cell->rankTxt->GetNode());
        const Rect badge = RectUtility::ScreenRect(*cell->suitRect);
        EXPECT_FALSE(rank.Overlaps(badge))
            << where << ": " << cell->rankTxt->Text() << " covered by its badge: rank " << rank.y << "+"
            << rank.height << ", badge " << badge.y << "+" << badge.height;
    }
}

TEST_F(TableViews, TheRecordShowsEveryRankClearOfItsSuitBadge) {
    Launch();
    GameData::Instance().SetNoteBoardCount(3);
    Play("match 3 seed 5 stop-trick 3 record");
    const Node* thumbnail = driver->FindShown("thumbnailBoard");
    ASSERT_TRUE(thumbnail);
    ExpectRanksClearOfBadges(*thumbnail, "thumbnail");
    Play("tap zoomInBtn");
    const Node* detail = driver->FindShown("detailBoard");
    ASSERT_TRUE(detail);
    ExpectRanksClearOfBadges(*detail, "detail");
}

// Late in a round, at 4:3, the detail holds every card played so far inside its frame.
TEST_F(TableViews, TheRecordsDetailHoldsARoundsCardsInsideItsFrame) {
    Launch(1440, 1080);
    GameData::Instance().SetNoteBoardCount(3);
    Play("match 3 seed 5 stop-trick 12");
    Play("tap noteBoardBtn");
    Play("tap zoomInBtn");
    const Node* detail = driver->FindShown("detailBoard");
    ASSERT_TRUE(detail);
    const Rect frame = RectUtility::ScreenRect(*detail);
    const std::vector<NoteBoardItem*> cells = detail->GetComponentsInChildren<NoteBoardItem>();
    ASSERT_GE(cells.size(), 48u);
    for (const NoteBoardItem* cell : cells) {
        const Rect face = RectUtility::ScreenRect(cell->cardPanelBg->GetNode());
        const bool inside = face.x >= frame.x && face.y >= frame.y &&
                            face.x + face.width <= frame.x + frame.width &&
                            face.y + face.height <= frame.y + frame.height;
        EXPECT_TRUE(inside) << cell->rankTxt->Text() << " reaches out of the frame";
    }
}

// The name as the player sees it: all of it, on one line inside its box.
void ExpectWholeName(const Driver& driver, const std::string& tail, const std::string& name) {
    const Node* node = driver.FindShown(tail);
    ASSERT_TRUE(node) << tail;
    const Label* label = node->GetComponent<Label>();
    ASSERT_TRUE(label) << tail;
    EXPECT_EQ(label->Text(), name) << tail;
    EXPECT_FALSE(label->Clipped()) << tail;
    EXPECT_FALSE(label->Style().wrap) << tail;
    EXPECT_FALSE(label->Shortened()) << tail << " is cut short";
}

// Typed in the profile dialog, the longest name the profile takes stands whole wherever the
// game shows the player's name: seat panel, scoreboard, score dialog, result screen.
TEST_F(TableViews, TheLongestNameStandsWholeWhereverItShows) {
    LaunchAtHome();
    Play("tap avatarBtn");
    Play("until changeNameBtn 5");
    Play("tap changeNameBtn");
    // The field holds the name so far; the profile keeps sixteen characters.
    Play("type Maximilianos");
    Play("tap tabs.tab1");
    const std::string name = "GUESTMaximiliano";
    ASSERT_EQ(GameData::Instance().PlayerName(), name);
    ExpectWholeName(*driver, "StatisticDialog/frame/changeNameBtn/nameTxt", name);
    Play("tap defaultCloseBtn");

    Play("match 3 seed 5 stop-trick 2");
    for (const char* size : {"resize 1920 1080", "resize 1440 1080", "resize 2520 1080"}) {
        Play(size);
        driver->RunSeconds(0.5);
        ExpectWholeName(*driver, "playerAvatar/soloPanel/soloTexts/soloName", name);
        ExpectWholeName(*driver, "scoreboard/tableTF/row0/playerName", name);
    }
    Play("resize 1920 1080");
    Play("match 3 seed 5 stop-at score");
    ExpectWholeName(*driver, "ScoreDialog/boardRT/soloPanel/seat0/soloPlayerName", name);
    Play("match 3 seed 5 stop-at result");
    ExpectWholeName(*driver, "SettlementDialog/contentPanel/playerAvatar/nameTxt", name);
}

Rect RectOf(const Driver& driver, const std::string& tail) {
    const Node* node = driver.FindShown(tail);
    EXPECT_TRUE(node) << tail;
    return node ? RectUtility::ScreenRect(*node) : Rect{};
}

// The score dialog's lines, the rounds of the match and then the totals, stand one under another
// at one pitch, whatever the match length, the language or the window's shape.
TEST_F(TableViews, TheScoreDialogsLinesStandEvenlyDownToTheTotals) {
    for (const char* language : {"en", "de", "ar"}) {
        for (const int rounds : {3, 5}) {
            for (const int width : {1920, 1440}) {
                // A match stopped at its score dialog stays open and saved: a fresh start per case.
                driver.reset();
                for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
                    std::filesystem::remove_all(entry.path());
                locale = language;
                const std::string where =
                    std::string(language) + " " + std::to_string(width) + " " + std::to_string(rounds);
                SCOPED_TRACE(where);
                Start(width, 1080, false);
                Play("until NewGuideDialog/cancelBtn 10");
                Play("tap NewGuideDialog/cancelBtn");
                Play("wait 3");
                Play("match " + std::to_string(rounds) + " seed 3 stop-at score");
                driver->RunSeconds(3);
                std::vector<Rect> lines;
                for (int round = 0; round < rounds; ++round)
                    lines.push_back(
                        RectOf(*driver, (round < 3 ? "soloPanel/roundLine"
                                                   : "round" + std::to_string(round + 1) + "/roundLine") +
                                            std::to_string(round)));
                lines.push_back(RectOf(*driver, "soloPanel/totalLine"));
                const float pitch = std::abs(lines[1].y - lines[0].y);
                EXPECT_GT(pitch, lines[0].height) << where;
                for (std::size_t i = 1; i < lines.size(); ++i)
                    EXPECT_NEAR(std::abs(lines[i].y - lines[i - 1].y), pitch, 1.0f)
                        << where << ": line " << i;
            }
        }
    }
}

// The left-hand setting, switched in the settings dialog at the table.
void SwitchLeftHand(TableViews& test) {
    test.Play("tap menuBtn");
    test.Play("until settingsBtn 5");
    test.Play("tap settingsBtn");
    test.Play("until leftHandToggle 5");
    test.Play("tap leftHandToggle");
    test.Play("tap defaultCloseBtn");
    test.driver->RunSeconds(1);
}

// Left-handed, the top bar stands in the top-right corner, where the menu then slides in from, and
// its stake and round still read left to right; the scoreboard and what stands under it take the
// corner the bar left, and no panel of the top row covers another.
TEST_F(TableViews, LeftHandedTheTopBarAndTheScoreboardTradeCorners) {
    for (const char* size : {"1920 1080", "1440 1080"}) {
        Launch();
        Play(std::string("resize ") + size);
        Play("match 3 seed 5 stop-trick 2");
        const float width = static_cast<float>(Screen::Width());
        EXPECT_LT(RectOf(*driver, "topBar/menuBtn").x, width / 2) << size;
        SwitchLeftHand(*this);
        ASSERT_TRUE(GameData::Instance().LeftHand());
        const Rect menu = RectOf(*driver, "topBar/menuBtn");
        const Rect info = RectOf(*driver, "topBar/matchInfo");
        const Rect board = RectOf(*driver, "SingleGameSceneUI/scoreboard");
        const Rect topSeat = RectOf(*driver, "opponentAvatar.1/soloPanel");
        EXPECT_GT(menu.x, width - 200) << size;
        EXPECT_LT(board.x, 100) << size;
        EXPECT_LT(info.x, menu.x) << size;
        for (const Rect& other : {info, board, topSeat}) EXPECT_FALSE(menu.Overlaps(other)) << size;
        EXPECT_FALSE(info.Overlaps(board)) << size;
        EXPECT_FALSE(board.Overlaps(topSeat)) << size;
        EXPECT_FALSE(info.Overlaps(topSeat)) << size;
        // Drawn the right way round.
        const Node* bet = driver->FindShown("topBar/matchInfo/betTxt");
        ASSERT_TRUE(bet);
        EXPECT_GT(bet->LocalToWorld()[0][0], 0) << size;
        // The menu comes in from the bar's side, and the bar's button is still there to press.
        Play("tap menuBtn");
        Play("until settingsBtn 5");
        driver->RunSeconds(1);
        EXPECT_GT(RectOf(*driver, "settingsBtn").x, width / 2) << size;
        Play("tap contentRtf/closeBtn");
        driver->RunSeconds(1);
        SwitchLeftHand(*this);
        EXPECT_LT(RectOf(*driver, "topBar/menuBtn").x, width / 2) << size;
        EXPECT_GT(RectOf(*driver, "SingleGameSceneUI/scoreboard").x, width / 2) << size;
        Play("quit");
    }
}

// The lesson's table keeps the right-handed layout whatever the setting.
TEST_F(TableViews, TheLessonsTableKeepsTheTopBarInTheLeftCorner) {
    Start(1920, 1080, false);
    GameData::Instance().SetLeftHand(true);
    Play("until NewGuideDialog/okBtn 10");
    Play("tap NewGuideDialog/okBtn");
    driver->RunSeconds(3);
    const SingleGameScene* table = SingleGameScene::Instance();
    ASSERT_TRUE(table && table->game && table->game->isGuideGame);
    const GameTop* bar = table->singleGameSceneUI->topBar;
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->GetNode().LocalScale().x, 0);
    EXPECT_LT(RectUtility::ScreenRect(bar->GetNode()).x, 960);
}

// A seat's panel and picture, as the player sees them.
std::vector<Rect> SeatRects(const Driver& driver, int seat) {
    const std::string name = seat < 3 ? fmt::format("opponentAvatar.{}", seat) : "playerAvatar";
    return {RectOf(driver, name + "/soloPanel"), RectOf(driver, name + "/avatarBgImg")};
}

// Once the first trick is played, the seats stand clear of the trick and of each other, and
// inside the view that the player sees.
void ExpectSeatsClearOfTheTrick(const Driver& driver, const std::string& size) {
    const Game& game = *SingleGameScene::Instance()->game;
    const CardPtr& led = game.trickCards[static_cast<std::size_t>(Index(game.trickBeginner))];
    ASSERT_TRUE(led) << size;
    const GameCard* view = SingleGameScene::Instance()->GetGameCard(*led);
    ASSERT_TRUE(view) << size;
    const Rect card = RectUtility::ScreenRect(view->GetNode());
    std::vector<std::vector<Rect>> seats;
    for (int seat = 0; seat < 4; ++seat) seats.push_back(SeatRects(driver, seat));
    for (int slot = 0; slot < 4; ++slot) {
        const Rect at = RectOf(driver, fmt::format("wasteBgRtf.{}", slot));
        const Rect trick{at.x - card.width / 2, at.y - card.height / 2, card.width, card.height};
        for (int seat = 0; seat < 4; ++seat)
            for (const Rect& part : seats[static_cast<std::size_t>(seat)])
                EXPECT_FALSE(part.Overlaps(trick))
                    << size << ": seat " << seat << " over trick slot " << slot;
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            for (const Rect& one : seats[static_cast<std::size_t>(a)])
                for (const Rect& other : seats[static_cast<std::size_t>(b)])
                    EXPECT_FALSE(one.Overlaps(other)) << size << ": seat " << a << " over seat " << b;
    const float width = static_cast<float>(Screen::Width());
    for (int seat = 0; seat < 4; ++seat)
        for (const Rect& part : seats[static_cast<std::size_t>(seat)])
            EXPECT_TRUE(part.x >= 0 && part.x + part.width <= width)
                << size << ": seat " << seat << " off the view";
}

// On any window shape, letterboxed or not, and after a resize at the table.
TEST_F(TableViews, TheSeatsStandClearOfTheTrickOnEveryWindowShape) {
    const std::vector<std::pair<int, int>> sizes = {
        {1080, 1350}, {1080, 1920}, {1920, 1080}, {1440, 1080}, {2520, 1080}};
    for (const auto& [w, h] : sizes) {
        Launch(w, h);
        Play("match 3 seed 5 stop-trick 1");
        ExpectSeatsClearOfTheTrick(*driver, fmt::format("{}x{}", w, h));
        Play("quit");
    }
    Launch();
    Play("match 3 seed 5 stop-trick 1");
    Play("resize 1080 1350");
    driver->RunSeconds(0.5);
    ExpectSeatsClearOfTheTrick(*driver, "resized to 1080x1350");
}

// Narrower than 2:1, the cards on the table draw together and a little smaller: to 0.94 at 16:9
// and 0.88 at 4:3. The trick lies in the lamp's light, under a first-card panel that shows no card.
TEST_F(TableViews, OnANarrowWindowTheCardsOnTheTableDrawTogether) {
    const auto trickCardHeight = [this](int width) {
        Launch(width, 1080);
        Play("match 3 seed 5 stop-trick 1");
        const Game& game = *SingleGameScene::Instance()->game;
        const CardPtr& card = game.trickCards[static_cast<std::size_t>(Index(game.trickBeginner))];
        EXPECT_TRUE(card);
        const GameCard* view = card ? SingleGameScene::Instance()->GetGameCard(*card) : nullptr;
        EXPECT_TRUE(view);
        const float height = view ? RectUtility::ScreenRect(view->GetNode()).height : 0;
        Play("quit");
        return height;
    };
    const float wide = trickCardHeight(2160);
    EXPECT_NEAR(trickCardHeight(1920) / wide, 0.94f, 0.01f);
    EXPECT_NEAR(trickCardHeight(1440) / wide, 0.88f, 0.01f);

    Launch();
    Play("match 3 seed 5 stop-at bid");
    const FirstCardPanel* panel = SingleGameScene::Instance()->firstCardPanel.Get();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(panel->cardPanelBg->Enabled());
    EXPECT_FALSE(panel->cardImage->Enabled());
    EXPECT_EQ(panel->cardCanvasGroup->Alpha(), 0);
}

// A hint comes up between the trick and the hand, whole: the rule of a refused card wraps onto a
// second line, and the reminder of a tap while a bot is on turn leaves the human's own card in the
// trick in sight, at 16:9, 4:3 and 21:9, and in Urdu, whose letters stand the tallest. At 4:3 the
// human's plate reaches in beside the hand, and the hint stands clear of it and of every seat.
TEST_F(TableViews, AHintStandsWholeAndCoversNeitherTheTrickNorTheHand) {
    const auto expectClear = [](int width, const std::vector<std::string>& texts) {
        SingleGameScene& table = *SingleGameScene::Instance();
        const GameHint* hint = table.gameHint.Get();
        ASSERT_TRUE(hint && hint->trans && hint->trans->ActiveInHierarchy()) << width;
        const std::string key = hint->text->Text();
        EXPECT_NE(std::find(texts.begin(), texts.end(), key), texts.end()) << width << ": " << key;
        EXPECT_FALSE(hint->text->Clipped()) << width << ": " << key;
        const Rect banner = RectUtility::ScreenRect(*hint->trans);
        const Game& game = *table.game;
        std::vector<CardPtr> shown(game.trickCards.begin(), game.trickCards.end());
        const auto& hand = game.playerCards[static_cast<std::size_t>(Index(Player::Player))];
        shown.insert(shown.end(), hand.begin(), hand.end());
        for (const CardPtr& card : shown) {
            const GameCard* view = card ? table.GetGameCard(*card) : nullptr;
            if (!view) continue;
            const Rect face = RectUtility::ScreenRect(view->GetNode());
            EXPECT_FALSE(banner.Overlaps(face))
                << width << " " << key << ": the hint " << banner.y << "+" << banner.height << " covers "
                << card->ToString() << " at " << face.y << "+" << face.height;
        }
        for (Player seat : kSeats) {
            const TableAvatar* avatar = table.Avatar(seat);
            ASSERT_TRUE(avatar && avatar->soloPanel && avatar->avatarImg);
            for (const Node* part : {avatar->soloPanel.Get(), &avatar->avatarImg->GetNode()}) {
                const Rect plate = RectUtility::ScreenRect(*part);
                EXPECT_FALSE(banner.Overlaps(plate))
                    << width << " " << key << ": the hint " << banner.x << "+" << banner.width << " covers "
                    << part->Name() << " of seat " << Index(seat) << " at " << plate.x << "+" << plate.width;
            }
        }
    };
    const std::pair<int, const char*> cases[] = {
        {1920, "en_US"}, {1440, "en_US"}, {2520, "en_US"}, {1920, "ur_PK"}, {1440, "ur_PK"}};
    for (const auto& [width, language] : cases) {
        locale = language;
        Launch(width, 1080);
        Play("match 3 seed 5 stop-trick 2");
        Play("tap card.52");
        Play("wait 0.5");
        expectClear(
            width, {GameBehaviour::LanFormat("guide_hint_follow", GameCard::suitStr[Index(Suit::DIAMONDS)])});
        Play("wait 2.5");
        Play("tap card.39");
        Play("wait 0.6");
        ASSERT_TRUE(
            SingleGameScene::Instance()->game->trickCards[static_cast<std::size_t>(Index(Player::Player))]);
        Play("tap card.52");
        Play("wait 0.5");
        expectClear(width,
                    {GameBehaviour::Language("guide_hint_wait0"), GameBehaviour::Language("guide_hint_wait1"),
                     GameBehaviour::Language("guide_hint_wait2")});
        Play("quit");
    }
}

}  // namespace
}  // namespace pk
