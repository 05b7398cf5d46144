// pikora-table-preview OUT.png [WxH] [play|bid|score|reward|record|lesson] [LANG]: a still of the
// table on a dealt hand under its heads-up display, to judge them by eye at any window shape and
// in any language: the hand fanned on its arc, a trick with its best card bright, the seat panels
// with the turn light and the timer, the top bar, the boosts, the scoreboard, and the bid panel,
// the score dialog, the free-coin button with coins flying in, the card record beside it, or the
// lesson's buttons over it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "bots/Bot.h"
#include "foundation/GameData.h"
#include "foundation/base/GameContextLinks.h"
#include "foundation/kit/Kit.h"
#include "foundation/text/LanguageLocalLization.h"
#include "model/Game.h"
#include "model/GameRuleCommon.h"
#include "model/ScoreManager.h"
#include "platform/assets/AssetFolder.h"
#include "platform/assets/NodeTemplates.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/World.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/text/TextLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/window/Engine.h"
#include "table_scene/HudSeatLayout.h"
#include "table_scene/PlayerHand.h"
#include "table_scene/SingleGameScene.h"
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/SingleGameSceneUILayout.h"
#include "table_scene/TableDeal.h"
#include "table_scene/TableSceneLayout.h"
#include "table_scene/TutorialHooks.h"
#include "table_views/BidUI.h"
#include "table_views/CardArt.h"
#include "table_views/CardLook.h"
#include "table_views/CountDownView.h"
#include "table_views/GameCard.h"
#include "table_views/GameCardLayout.h"
#include "table_views/GameLayoutResolve.h"
#include "table_views/NoteBoard.h"
#include "table_views/ScoreDialog.h"
#include "table_views/Scoreboard.h"
#include "table_views/TableAvatar.h"

namespace {

using namespace pk;

// Deals a fixed hand, so repeated runs show the same cards. The four rows hold each id from 1 to
// 52 exactly once, thirteen to a seat; an edit has to swap ids between rows, or a card ends up
// doubled or lost. BuildTrick depends on two of the places: id 7 must sit in row 1 and id 2 in row
// 0. The last row is the human's.
void Deal(Game& game) {
    const int hands[4][13] = {{2, 3, 15, 17, 20, 28, 30, 31, 35, 44, 47, 49, 50},
                              {4, 5, 7, 18, 21, 22, 32, 33, 36, 38, 41, 46, 51},
                              {6, 8, 9, 10, 16, 19, 23, 29, 34, 37, 39, 42, 48},
                              {1, 11, 12, 13, 14, 24, 25, 26, 27, 40, 43, 45, 52}};
    for (int seat = 0; seat < 4; ++seat)
        for (int id : hands[seat]) {
            CardPtr card = Card::Make(id);
            card->faceUp = true;
            card->MoveTo(&game.playerCards[seat]);
            game.AddCard(card);
        }
    game.allPlayerCards->Clear();
    game.allPlayerCards->Init();
}

// The human's hand fanned on its arc, greyed where the trick forbids; the bots' hands put away.
void LayOutHands(SingleGameScene& table, Game& game) {
    // The bots' cards are hidden first. In the modes with a trick, BuildTrick has by then taken
    // the seven and the two out of these hands, so this loop does not hide the cards lying on the
    // table. A bot card without a view is skipped.
    for (int seat = 0; seat < 3; ++seat)
        for (const CardPtr& card : game.playerCards[seat])
            if (GameCard* view = table.GetGameCard(*card)) view->Show(false);
    // Here the view is used without a test, so each of the human's cards must have been paired
    // with one before this runs.
    for (const CardPtr& card : game.playerCards[Index(Player::Player)]) {
        GameCard* view = table.GetGameCard(*card);
        view->GetNode().SetParent(table.playerCardPanel.Get(), false);
        view->UpdateSprite();
        view->Show(true);
    }
    table.Hand().UpdatePlayerCardLayout(nullptr, true, false);
    // Which cards stay bright depends on the suit and the trick in force, so this has to follow
    // BuildTrick.
    table.Hand().EnablePlayableCards();
}

// Seat 1 led the seven of hearts and holds the trick; seat 0 followed with the two, and the human,
// who must beat the seven, is on turn.
void BuildTrick(SingleGameScene& table, Game& game) {
    game.trickBeginner = Player::Opponent2;
    GameRuleCommon::currentSuit = Suit::HEARTS;
    // Play order matters: the seven lands first and is the best card, then the two lands under it
    // and LandOnTrick reports false, which takes the highlight off the two only. The ids are
    // looked up with at(), which throws if Deal has not yet registered the cards.
    for (const auto& [seat, id] : {std::pair{Player::Opponent2, 7}, std::pair{Player::Opponent1, 2}}) {
        CardPtr card = game.idToCard.at(id);
        game.TakeFromHand(seat, card);
        GameCard* view = table.GetGameCard(*card);
        view->UpdateSprite();
        const bool best = game.LandOnTrick(seat, card);
        // The card is put straight onto its seat's spot with the table tilt and scale, as no
        // flight from the hand is played.
        view->SetPos(table.singleGameSceneUI->wasteBgRtf[Index(seat)]->LocalPosition());
        const Vec3 tilt = CardLook::TableRotation();
        view->SetRotation(tilt.x, tilt.y, tilt.z);
        view->SetScale(Vec3(CardLook::TableScale()));
        view->Show(true);
        if (!best) view->SetIsBiggest(false);
        view->SetHint(seat == Player::Opponent1);
    }
}

// Fills the scoreboard and the seat panels with made-up figures. The score manager is a shared
// instance, so it is emptied first and then gets one entry per seat; bids and gains are indexed by
// seat too, so the human has bid 5 and gained 1.
void Score(Game& game) {
    ScoreManager& scores = ScoreManager::Instance();
    scores.Clear();
    const int made[4][2] = {{3, 3}, {5, 4}, {1, 2}, {13, 1}};
    for (int seat = 0; seat < 4; ++seat)
        scores.AddScore(Seat(seat), SpadeScore(made[seat][0], made[seat][1]));
    game.bidValues = {3, 4, 2, 5};
    game.gainValues = {1, 0, 0, 1};
}

}  // namespace

// Exit codes: 2 for bad arguments, 1 when the assets, the renderer or the saving fails, 0 once the
// picture is written.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: pikora-table-preview OUT.png [WxH] [play|bid|score|reward|record|lesson] [LANG]\n");
        return 2;
    }
    int width = 1920, height = 1080;
    // Both numbers must parse: "1280x720" yields 2 and goes on, while "1280" yields 1 and ends the
    // run.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return 2;
    // The word is only compared, never checked, so an unknown one gives the same still as "play".
    const std::string what = argc > 3 ? argv[3] : "play";
    // The final 0 keeps a driver already set in the environment. This must come before the engine
    // starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto assets = AssetFolder::Find(AssetFolder::RunningExecutable());
    if (!assets) {
        std::fprintf(stderr, "pikora-table-preview: no assets\n");
        return 1;
    }
    AssetFolder::SetRoot(*assets);
    KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
    Engine::Start();
    auto renderer = Renderer::CreateHidden(width, height, Renderer::Backend::Accelerated);
    if (!renderer) return 1;
    Presenter presenter(*renderer);
    presenter.Layout(width, height);

    LanguageLocalLization texts;
    const std::string language = argc > 4 ? argv[4] : "en";
    // Without the file the parse is skipped and the run goes on; the language is still set below.
    if (std::ifstream file(*assets / "texts" / "localization.json"); file) {
        std::stringstream all;
        all << file.rdbuf();
        texts.Parse(all.str(), language);
    }
    TextLanguage::SetCurrent(language);
    // Passes the address of a local, which therefore has to outlive the scene; the world is
    // cleared at the end of main while it still exists.
    GameContextLinks::SetLanguage(&texts);

    Scene& scene = World::Instance().CreateScene("TablePreview");
    SingleGameScene& table = TableSceneLayout::Build(scene);
    table.Show();
    Engine::Frame(1.0 / 60);
    Game& game = *table.game;
    game.NewGame();
    game.bet = what == "lesson" ? 100 : 25000;
    game.norvaneMode = Game::NorvaneMode::Round5;
    game.gameStep = what == "bid" ? Game::GameStep::Bid : Game::GameStep::PlayCard;
    game.currentTurn = Player::Player;
    // Names and avatars for seats 0 to 2, set before InitUI is called.
    const char* people[3][2] = {{"Amara", "G3"}, {"Lukas", "B4"}, {"Priya", "G7"}};
    for (int seat = 0; seat < 3; ++seat) {
        Bot::Instance()[seat].botName = people[seat][0];
        Bot::Instance()[seat].botAvatar = people[seat][1];
    }
    table.singleGameSceneUI->InitUI(table, game);
    table.Tutorial().HideNotGuideElement();
    Deal(game);
    Score(game);
    table.Hand().ResolveLayout();
    // Pairs cards with their views, so it needs the cards from Deal and must precede BuildTrick
    // and LayOutHands, which look the views up.
    table.DealPart().MapCardAndGameCard();
    table.DealPart().InitCardsLayout();
    if (what != "bid") BuildTrick(table, game);
    LayOutHands(table, game);
    for (Player seat : kSeats) table.UpdatePlayerBidScore(seat);
    table.UpdateLights();
    SingleGameSceneUI& hud = *table.singleGameSceneUI;
    hud.UpdateRound(game);
    hud.UpdateUndoBtnCount(2);
    hud.UpdateNoteBoardCount(0);
    Engine::Frame(1.0 / 60);
    if (what == "bid") {
        Node& bid = table.singleGameSceneUI->bidUI->GetNode();
        // Moves the panel to its resting height directly, keeping its x.
        bid.SetAnchoredPosition({bid.AnchoredPosition().x, SingleGameScene::bidYPos});
        bid.SetActive(true);
    } else {
        table.SetCountDownActive(true);
        table.CountDown()->PlayerTurn(game.currentTurn, -1);
    }
    if (what == "reward" || what == "record") {
        hud.ShowGameAdBtn();
        // Sixty steps of 1/60 give the button one second before the coins or the record start.
        for (int i = 0; i < 60; ++i) Engine::Frame(1.0 / 60);
        if (what == "reward") hud.OnRewardCoin();
        if (what == "record") {
            hud.noteBoard->UpdateGame(game);
            hud.noteBoard->ShowThumbnail();
        }
        // Twenty more steps, a third of a second, so that the shot catches the movement midway.
        for (int i = 0; i < 20; ++i) Engine::Frame(1.0 / 60);
    }
    if (what == "lesson") {
        hud.scoreboard->GetNode().SetActive(false);
        hud.skipTutorialBtn->GetNode().SetActive(true);
        hud.guideNextBtnGO->SetActive(true);
    }
    if (what == "score") {
        Node& dialogs = scene.AddRoot("Dialogs");
        dialogs.AddComponent<CanvasScaler>();
        dialogs.AddComponent<Canvas>().SetSortingLayer("UIAbove");
        Kit::Dim(dialogs, "dim");
        // The template has to be registered before it can be instantiated by name.
        ScoreDialog::RegisterTemplate();
        Node* node = NodeTemplates::Instantiate("ScoreDialog", dialogs);
        Engine::Frame(1.0 / 60);
        node->GetComponent<ScoreDialog>()->Show();
    }
    // The other modes get 240 steps, four seconds, to settle. Reward and record are left out,
    // since the extra time would carry them past the moment chosen above.
    if (what != "reward" && what != "record")
        for (int i = 0; i < 240; ++i) Engine::Frame(1.0 / 60);
    std::string error;
    if (!presenter.SaveShot(argv[1], error)) {
        std::fprintf(stderr, "pikora-table-preview: %s\n", error.c_str());
        return 1;
    }
    World::Instance().Clear();
    return 0;
}
