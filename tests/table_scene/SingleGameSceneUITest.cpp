// The table's heads-up display: what it shows for a match, the free-coin button's poll and slides,
// the 100-coin reward through the rewarded interstitial and the rewarded video, and the seats that
// stand again when the window changes shape.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "bots/Bot.h"
#include "foundation/EventBusEx.h"
#include "foundation/GameData.h"
#include "foundation/PersistenceData.h"
#include "foundation/base/GameContextLinks.h"
#include "foundation/dialog/BaseDialog.h"
#include "foundation/dialog/GameDialogManager.h"
#include "foundation/motion/ButtonLoops.h"
#include "foundation/text/LanguageLocalLization.h"
#include "foundation/widgets/CanvasController.h"
#include "foundation/widgets/CoinCountView.h"
#include "model/Game.h"
#include "model/ScoreManager.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AdFixture.h"
#include "services/RewardedInterstitialAdDialog.h"
#include "table_scene/HudSeatLayout.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/SingleGameSceneUILayout.h"
#include "table_views/CardArt.h"
#include "table_views/NoteBoard.h"
#include "table_views/Scoreboard.h"
#include "table_views/TableAvatar.h"

namespace pk::test {
namespace {

enum class Ending { Reward, CloseEarly };

class FakeAd : public host::RewardedInterstitial {
  public:
    explicit FakeAd(Ending ending) : ending_(ending) {}
    void SetEvents(Events events) override { events_ = std::move(events); }
    void Show(std::function<void()> onReward) override {
        std::thread([this, onReward] {
            events_.impression();
            if (ending_ == Ending::Reward) onReward();
            events_.closed();
        }).join();
    }

  private:
    Ending ending_;
    Events events_;
};

class FakeMobileAds : public host::MobileAdsClient {
  public:
    void LoadRewardedInterstitial(const std::string&, Loaded done) override {
        if (!fill) return std::thread([done] { done(nullptr, "no fill"); }).join();
        auto ad = std::make_shared<FakeAd>(ending);
        std::thread([ad, done] { done(ad, ""); }).join();
    }
    Ending ending = Ending::Reward;
    bool fill = true;
};

class SingleGameSceneUITest : public AdFixture {
  protected:
    void SetUp() override {
        AdFixture::SetUp();
        Screen::Set(1920, 1080, 1);
        ads = std::make_shared<FakeMobileAds>();
        host::Clients::SetMobileAds(ads);
        texts.Parse(R"({"table_boost_ad": {"en": "AD"}})", "en");
        GameContextLinks::SetLanguage(&texts);
        ScoreManager::Instance().Clear();
        game = std::make_unique<Game>();
        game->NewGame();
        game->bet = 500;
        game->norvaneMode = Game::NorvaneMode::Round5;
        game->gameStep = Game::GameStep::PlayCard;
        const char* bots[3] = {"Amara", "Lukas", "Priya"};
        for (int seat = 0; seat < 3; ++seat) Bot::Instance()[seat].botName = bots[seat];
        GameData::Instance().SetPlayerName("Noor");
        GameData::Instance().SetCoinCount(500);

        NodeTemplates::Clear();
        RewardedInterstitialAdDialog::RegisterTemplates();
        Node& dialogs = World::Instance().CreateScene("Dialogs").AddRoot("DialogCanvas");
        dialogs.AddComponent<CanvasScaler>();
        dialogs.AddComponent<Canvas>();
        dialogHost = &GameDialogManager::Create(dialogs);
        Scene& table = World::Instance().CreateScene("Table");
        Node& canvas = table.AddRoot("HUD");
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<Canvas>();
        Frame();
        hud = &SingleGameSceneUILayout::Build(canvas);
        Frame();
    }
    void TearDown() override {
        GameContextLinks::SetLanguage(nullptr);
        hud = nullptr;
        game.reset();
        ScoreManager::Instance().Clear();
        AdFixture::TearDown();
        NodeTemplates::Clear();
    }

    void Seconds(float s) { Frame(static_cast<int>(s * 60)); }
    void HoldInterstitial() {
        RewardedInterstitialAdManager::Instance().LoadAd();
        ASSERT_TRUE(RewardedInterstitialAdManager::Instance().IsAdLoaded());
    }
    float AdButtonX() const { return hud->gameAdBtnRect->AnchoredPosition().x; }
    bool AdButtonShown() const { return hud->gameAdBtnRect->ActiveSelf(); }
    static std::string TextOf(const Label* label) { return label ? label->Text() : "<none>"; }
    static bool OfferOpen() { return BaseDialog::Opened<RewardedInterstitialAdDialog>() != nullptr; }

    LanguageLocalLization texts;
    std::shared_ptr<FakeMobileAds> ads;
    std::unique_ptr<Game> game;
    SingleGameSceneUI* hud = nullptr;
    GameDialogManager* dialogHost = nullptr;
};

// ---- a match

TEST_F(SingleGameSceneUITest, TheBetReadsInShortNumbers) {
    const struct {
        int bet;
        const char* text;
    } cases[] = {{500, "500"}, {9999, "9999"}, {25000, "25K"}, {2500000, "2M"}};
    for (const auto& c : cases) {
        game->bet = c.bet;
        hud->InitUI(*game);
        EXPECT_EQ(TextOf(hud->betTxt), c.text) << c.bet;
    }
}

TEST_F(SingleGameSceneUITest, TheRoundLabelCountsTheRoundBeingPlayed) {
    hud->UpdateRound(*game);
    EXPECT_EQ(TextOf(hud->roundTxt), "1/5");
    for (int seat = 0; seat < 4; ++seat) ScoreManager::Instance().AddScore(Seat(seat), SpadeScore(3, 3));
    hud->UpdateRound(*game);
    EXPECT_EQ(TextOf(hud->roundTxt), "2/5");
    game->norvaneMode = Game::NorvaneMode::Round3;
    hud->UpdateRound(*game);
    EXPECT_EQ(TextOf(hud->roundTxt), "2/3");
}

TEST_F(SingleGameSceneUITest, TheSeatsShowTheProfileAndTheBotsAndFadeInOutsideTheLesson) {
    for (TableAvatar* panel : {hud->playerAvatar, hud->opponentAvatar[0], hud->opponentAvatar[1]})
        panel->tableGroup->SetAlpha(0);
    hud->InitUI(*game);
    Seconds(1);
    EXPECT_EQ(TextOf(hud->GetAvatar(Player::Player)->soloName.Get()), "Noor");
    EXPECT_EQ(TextOf(hud->GetAvatar(Player::Opponent1)->soloName.Get()), "Amara");
    EXPECT_EQ(TextOf(hud->GetAvatar(Player::Opponent3)->soloName.Get()), "Priya");
    EXPECT_FLOAT_EQ(hud->playerAvatar->tableGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(hud->opponentAvatar[1]->tableGroup->Alpha(), 1);

    // The lesson brings the seats in itself.
    game->isGuideGame = true;
    hud->playerAvatar->tableGroup->SetAlpha(0);
    hud->InitUI(*game);
    Seconds(1);
    EXPECT_FLOAT_EQ(hud->playerAvatar->tableGroup->Alpha(), 0);
}

TEST_F(SingleGameSceneUITest, AProfileChangeInMidMatchRefreshesTheHumansPanelAtOnce) {
    hud->InitUI(*game);
    GameData::Instance().SetPlayerName("Ravi");
    GameData::Instance().SetPlayerAvatar("G5");
    EXPECT_EQ(TextOf(hud->playerAvatar->soloName.Get()), "Noor");
    EventBusEx::Instance().Dispatch(PlayerNameChangeEvt{});
    EventBusEx::Instance().Dispatch(AvatarChangeEvt{});
    EXPECT_EQ(TextOf(hud->playerAvatar->soloName.Get()), "Ravi");
    EXPECT_EQ(hud->playerAvatar->avatarImg->GetSprite(), CardArt::Avatar("G5"));
    // The bots' panels are not the profile's.
    EXPECT_EQ(TextOf(hud->opponentAvatar[0]->soloName.Get()), "Amara");
}

TEST_F(SingleGameSceneUITest, TheBoostsShowTheirChargesAndTheAdWordAtNone) {
    GameData::Instance().SetUndoItemCount(0);
    GameData::Instance().SetNoteBoardCount(3);
    hud->InitUI(*game);
    EXPECT_EQ(TextOf(hud->undoBtnCountTxt), "AD");
    EXPECT_EQ(TextOf(hud->noteBoardCountTxt), "3");
    hud->UpdateNoteBoardCount(0);
    hud->UpdateUndoBtnCount(12);
    EXPECT_EQ(TextOf(hud->noteBoardCountTxt), "AD");
    EXPECT_EQ(TextOf(hud->undoBtnCountTxt), "12");

    hud->UpdateUndoBtnInteractable(false);
    EXPECT_FALSE(hud->UndoCanvasGroup->interactable);
    EXPECT_FLOAT_EQ(hud->UndoCanvasGroup->Alpha(), 0.6f);
    hud->UpdateUndoBtnInteractable(true);
    EXPECT_TRUE(hud->UndoCanvasGroup->interactable);
    EXPECT_FLOAT_EQ(hud->UndoCanvasGroup->Alpha(), 1);
}

// ---- the free-coin button

TEST_F(SingleGameSceneUITest, ThePollSlidesTheButtonInWhileAnAdIsReady) {
    hud->InitUI(*game);
    EXPECT_FALSE(AdButtonShown());
    EXPECT_FLOAT_EQ(hud->gameAdBtnRect->AnchoredPosition().y, -176);
    hud->StartRepeatingRewardAD();
    Seconds(1);
    EXPECT_FALSE(AdButtonShown()) << "no ad, no button";

    HoldInterstitial();
    Seconds(5);
    EXPECT_TRUE(AdButtonShown());
    EXPECT_FLOAT_EQ(AdButtonX(), 50);
    EXPECT_TRUE(hud->gameADBtn->Enabled());
    EXPECT_TRUE(hud->gameFreeCoinView->IsLooping());
}

TEST_F(SingleGameSceneUITest, APollDuringATutorialDealOrAtTheRoundsEndSlidesTheButtonOut) {
    HoldInterstitial();
    hud->InitUI(*game);
    hud->StartRepeatingRewardAD();
    Seconds(1);
    ASSERT_TRUE(AdButtonShown());

    game->isTutorialDeal_2 = true;
    Seconds(5);
    EXPECT_FALSE(AdButtonShown());
    EXPECT_FLOAT_EQ(AdButtonX(), -200);
    EXPECT_FALSE(hud->gameFreeCoinView->IsLooping());

    game->isTutorialDeal_2 = false;
    Seconds(5);
    ASSERT_TRUE(AdButtonShown());
    game->gameStep = Game::GameStep::Finish;
    Seconds(5);
    EXPECT_FALSE(AdButtonShown());
}

TEST_F(SingleGameSceneUITest, TwoQuickPollsSlideTheButtonInOnce) {
    HoldInterstitial();
    hud->OnRewardedAdUpdate();
    Seconds(0.3f);
    const float x = AdButtonX();
    ASSERT_GT(x, -200);
    hud->OnRewardedAdUpdate();  // a restart would send it back to the edge
    Frame();
    EXPECT_GE(AdButtonX(), x);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(AdButtonX(), 50);
    hud->OnRewardedAdUpdate();
    Frame();
    EXPECT_FLOAT_EQ(AdButtonX(), 50);
}

TEST_F(SingleGameSceneUITest, AShowAskedDuringTheSlideOutWaitsForTheNextPoll) {
    HoldInterstitial();
    hud->StartRepeatingRewardAD();
    Seconds(1);
    ASSERT_TRUE(AdButtonShown());
    hud->HideGameAdBtn();
    Seconds(0.1f);
    hud->OnRewardedAdUpdate();
    Seconds(0.5f);
    EXPECT_FALSE(AdButtonShown());
    EXPECT_FLOAT_EQ(AdButtonX(), -200);
    Seconds(5);
    EXPECT_TRUE(AdButtonShown());
    EXPECT_FLOAT_EQ(AdButtonX(), 50);
}

TEST_F(SingleGameSceneUITest, AnAdLoadedEventPollsAtOnce) {
    HoldInterstitial();
    hud->OnRewardedInterstitialLoad(true);
    EXPECT_FALSE(AdButtonShown()) << "the event reaches the display through the main loop";
    Seconds(1);
    EXPECT_TRUE(AdButtonShown());
}

TEST_F(SingleGameSceneUITest, TheRewardedInterstitialPaysAHundredCoinsOnce) {
    HoldInterstitial();
    hud->InitUI(*game);
    hud->OnRewardedAdUpdate();
    Seconds(1);
    hud->gameADBtn->Press();
    EXPECT_FALSE(hud->gameADBtn->Enabled()) << "one tap";
    EXPECT_EQ(PersistenceData::GetInt("Button-Click-Gamepage-Free100", 0), 1);
    Frame();
    EXPECT_TRUE(OfferOpen());
    Seconds(2);
    EXPECT_FALSE(AdButtonShown()) << "gone 1.5 s after the tap";

    ASSERT_TRUE(FramesUntil([] { return GameData::Instance().CoinCount() == 600; }, 600));
    EXPECT_EQ(GameData::Instance().OwedCoins(), 0);
    EXPECT_TRUE(hud->topRightObj->ActiveSelf()) << "the balance shows while the coins fly";
    Seconds(3);
    EXPECT_EQ(GameData::Instance().CoinCount(), 600);
    EXPECT_EQ(hud->gameCoinCountView->CoinCount(), 600);
    EXPECT_EQ(TextOf(hud->gameCoinCountView->coinCountTxt.Get()), "600");
    EXPECT_FALSE(hud->topRightObj->ActiveSelf());
    EXPECT_FALSE(AdButtonShown());
}

// Fault mended: the offer dims the table like any dialog, so the turn timer cannot run out while
// the player watches the ad.
TEST_F(SingleGameSceneUITest, TheTableStandsStillWhileTheOfferIsOpen) {
    GameDialogManager& host = *dialogHost;
    CanvasController& canvases = World::Instance()
                                     .CreateScene("Canvases")
                                     .AddRoot("CanvasController")
                                     .AddComponent<CanvasController>();
    canvases.gameScene.Reset(hud);
    HoldInterstitial();
    hud->OnRewardedAdUpdate();
    Seconds(1);
    hud->gameADBtn->Press();
    Frame();
    EXPECT_EQ(host.BlackOverlayCount(), 1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    ASSERT_TRUE(FramesUntil([] { return !OfferOpen(); }));
    Frame();
    EXPECT_EQ(host.BlackOverlayCount(), 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    Seconds(2);
    EXPECT_EQ(GameData::Instance().CoinCount(), 600);
    EXPECT_FALSE(AdButtonShown());
}

TEST_F(SingleGameSceneUITest, AnAdClosedEarlyPaysNothing) {
    ads->ending = Ending::CloseEarly;
    HoldInterstitial();
    ads->fill = false;  // so that no new ad brings the button back
    hud->OnRewardedAdUpdate();
    Seconds(1);
    hud->gameADBtn->Press();
    Seconds(8);
    EXPECT_EQ(GameData::Instance().CoinCount(), 500);
    EXPECT_EQ(GameData::Instance().OwedCoins(), 0);
    EXPECT_FALSE(AdButtonShown());
}

TEST_F(SingleGameSceneUITest, ATapWithNoAdLeftPaysNothingAndSlidesTheButtonOut) {
    HoldInterstitial();
    hud->OnRewardedAdUpdate();
    Seconds(1);
    RewardedInterstitialAdManager::Instance().ResetForTests();
    ASSERT_FALSE(RewardedInterstitialAdManager::Instance().IsAdLoaded());
    hud->gameADBtn->Press();
    Frame();
    EXPECT_FALSE(OfferOpen());
    Seconds(1);
    EXPECT_TRUE(AdButtonShown()) << "still sliding out 1.5 s after the tap";
    Seconds(1);
    EXPECT_FALSE(AdButtonShown());
    EXPECT_EQ(GameData::Instance().CoinCount(), 500);
}

TEST_F(SingleGameSceneUITest, TheRewardedVideoPaysAHundredCoinsOnce) {
    platform->Answer("com.utility.ad.AdManager.isRewardAdLoaded", true);
    platform->Answer("com.utility.ad.AdManager.showReward", true);
    Boot();
    ASSERT_TRUE(AdStrategy::Instance().IsVideoAdLoaded());
    hud->InitUI(*game);
    hud->OnRewardedAdUpdate();
    Seconds(1);
    hud->gameADBtn->Press();
    CallBack(kReward, "onFinishWithReward");
    CallBack(kReward, "onDismiss");
    ASSERT_TRUE(FramesUntil([] { return GameData::Instance().CoinCount() != 500; }, 120));
    Seconds(3);
    EXPECT_EQ(GameData::Instance().CoinCount(), 600);
    EXPECT_EQ(TextOf(hud->gameCoinCountView->coinCountTxt.Get()), "600");
}

// ---- the window's shape

TEST_F(SingleGameSceneUITest, AResizeStandsTheSeatsAndPilesAgain) {
    auto* places = hud->GetNode().GetComponent<HudSeatLayout>();
    int placed = 0;
    places->onPlaced.Add([&] { ++placed; });
    const struct {
        int width;
        float side;
    } shapes[] = {{1440, 470}, {2520, 800}, {1920, 710}};
    for (const auto& shape : shapes) {
        Screen::Set(shape.width, 1080, 1);
        World::Instance().Touch();
        Frame(2);
        const float half = static_cast<float>(shape.width) / 2;
        EXPECT_FLOAT_EQ(hud->opponentAvatar[0]->GetNode().AnchoredPosition().x, -shape.side) << shape.width;
        EXPECT_FLOAT_EQ(hud->opponentAvatar[2]->GetNode().AnchoredPosition().x, shape.side) << shape.width;
        EXPECT_FLOAT_EQ(hud->playerAvatar->GetNode().AnchoredPosition().x, -half + 150) << shape.width;
        EXPECT_FLOAT_EQ(hud->stockBgRtf[2]->AnchoredPosition().x, (170 + shape.side) / 2) << shape.width;
        EXPECT_FLOAT_EQ(hud->wasteBgRtf[1]->AnchoredPosition().y, 170) << shape.width;
    }
    EXPECT_EQ(placed, 3);
}

// Everything a player may see at once stands on screen and clear of everything else, from 4:3 to
// 21:9: the top bar, the scoreboard, the four seats, the boosts, the free-coin button slid in, the
// card record's thumbnail, the balance taking coins and the lesson's Next.
TEST_F(SingleGameSceneUITest, NothingOverlapsOrLeavesTheScreenAtAnyShape) {
    hud->InitUI(*game);
    EasyBehaviour::SafeActive(&hud->noteBoard->GetNode(), true);
    EasyBehaviour::SafeActive(hud->noteBoard->thumbnailBoard.Get(), true);
    EasyBehaviour::SafeActive(hud->gameAdBtnRect, true);
    hud->gameAdBtnRect->SetAnchoredPosition({50, -176});
    EasyBehaviour::SafeActive(hud->topRightObj, true);
    EasyBehaviour::SafeActive(hud->guideNextBtnGO, true);
    struct Part {
        std::string name;
        const Node* node;
    };
    std::vector<Part> parts = {{"menu", &hud->menuBtn->GetNode()},
                               {"match info", hud->GetNode().FindByTail("matchInfo")},
                               {"scoreboard", hud->scoreboard->boardTF.Get()},
                               {"boosts", hud->GetNode().FindByTail("boosts")},
                               {"free coins", hud->gameAdBtnRect},
                               {"card record", hud->noteBoard->thumbnailBoard.Get()},
                               {"balance", hud->topRightObj},
                               {"next", hud->guideNextBtnGO}};
    for (int seat = 0; seat < 4; ++seat) {
        TableAvatar* panel = hud->GetAvatar(Seat(seat));
        parts.push_back({fmt::format("seat {}", seat), &panel->GetNode()});
        parts.push_back({fmt::format("seat {} plate", seat), panel->soloPanel.Get()});
    }
    for (const int width : {1440, 1920, 2520}) {
        Screen::Set(width, 1080, 1);
        World::Instance().Touch();
        Frame(2);
        std::vector<Rect> rects;
        for (const Part& part : parts) {
            ASSERT_NE(part.node, nullptr) << part.name;
            const Rect r = RectUtility::ScreenRect(*part.node);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(width) &&
                        r.y + r.height <= 1080)
                << part.name << " leaves the screen at " << width;
            rects.push_back(r);
        }
        // The coins over the free-coin button leap up to 30 units past their box's top, and are
        // 32 units tall: they must not slip under the stake's plate (y up here).
        const Rect hops = RectUtility::ScreenRect(*hud->gameAdBtnRect->FindByTail("coinHops"));
        const Rect plate = RectUtility::ScreenRect(*hud->GetNode().FindByTail("matchInfo"));
        EXPECT_LE(hops.y + hops.height + 30 + 16, plate.y) << "the coins' leap at " << width;
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const bool sameSeat = parts[i].name.substr(0, 6) == parts[j].name.substr(0, 6) &&
                                      parts[i].name.rfind("seat", 0) == 0;
                const Rect a = rects[i], b = rects[j];
                const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                                     b.y < a.y + a.height;
                EXPECT_FALSE(overlap && !sameSeat)
                    << parts[i].name << " and " << parts[j].name << " at " << width;
            }
    }
}

}  // namespace
}  // namespace pk::test
