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
#include "table_scene/SingleGameSceneUI.h"
#include "table_scene/SingleGameSceneUILayout.h"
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

struct Table {
    Node* felt = nullptr;
    Node* tablePanel = nullptr;
    Node* handPanel = nullptr;
    SingleGameSceneUI* hud = nullptr;
    GameLayoutResolve layout;
};

Node& AddCanvas(Scene& scene, const char* name, Canvas::Mode mode, const char* layer) {
    Node& root = scene.AddRoot(name);
    root.AddComponent<CanvasScaler>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.mode = mode;
    canvas.SetSortingLayer(layer);
    if (mode == Canvas::Mode::Camera) {
        Node& eye = scene.AddRoot(std::string(name) + "Camera");
        eye.SetLocalPosition({0, 0, -1000});
        Camera& camera = eye.AddComponent<Camera>();
        camera.fieldOfView = 56.7f;
        canvas.camera.Reset(&camera);
        canvas.planeDistance = 1000;
    }
    return root;
}

Node& Stretched(Node& parent, const char* name) {
    Node& node = parent.AddChild(name);
    node.SetAnchors({0, 0}, {1, 1});
    node.SetOffsets({0, 0}, {0, 0});
    return node;
}

void Deal(Game& game) {
    const int hands[4][13] = {{2, 3, 15, 17, 20, 28, 30, 31, 35, 44, 47, 49, 50},
                              {4, 5, 7, 18, 21, 22, 32, 33, 36, 38, 41, 46, 51},
                              {6, 8, 9, 10, 16, 19, 23, 29, 34, 37, 39, 42, 48},
                              {1, 11, 12, 13, 14, 24, 25, 26, 27, 40, 43, 45, 52}};
    for (int seat = 0; seat < 4; ++seat)
        for (int id : hands[seat]) Card::Make(id)->MoveTo(&game.playerCards[seat]);
    Game::SortOnHand(game.playerCards[3]);
    game.allPlayerCards->Clear();
    game.allPlayerCards->Init();
}

void NameBots() {
    const char* people[3][2] = {{"Amara", "G3"}, {"Lukas", "B4"}, {"Priya", "G7"}};
    for (int seat = 0; seat < 3; ++seat) {
        Bot::Instance()[seat].botName = people[seat][0];
        Bot::Instance()[seat].botAvatar = people[seat][1];
    }
    GameData::Instance().SetPlayerName("You");
    GameData::Instance().SetPlayerAvatar("B1");
}

Vec3 TrickSlot(int seat) {
    const Vec2 at = HudSeatLayout::kTrickSlots[static_cast<std::size_t>(seat)];
    return {at.x, at.y, 0};
}

void BuildHand(Table& table, Game& game) {
    const auto& hand = game.playerCards[3];
    const int total = static_cast<int>(hand.size());
    for (int i = 0; i < total; ++i) {
        GameCard& view = GameCardLayout::Build(*table.handPanel);
        hand[i]->faceUp = true;
        view.Bind(hand[i]);
        view.UpdateSprite();
        view.SetPos(table.layout.GetPlayerCardPos(i, total, false));
        const Vec3 tilt = table.layout.GetPlayerCardRotate(i, total);
        view.SetRotation(tilt.x, tilt.y, tilt.z);
        view.ShowShadow(true);
        view.SetDisableCard(!GameRuleCommon::CheckCardCanPlay(*hand[i], Player::Player));
        view.Show(true);
    }
}

// Seat 1 led the ten of hearts and holds the trick; seat 0 followed with the two, and the human,
// who must beat the ten, is on turn.
void BuildTrick(Table& table, Game& game) {
    const std::pair<Player, int> trick[] = {{Player::Opponent2, 10}, {Player::Opponent1, 2}};
    game.trickBeginner = Player::Opponent2;
    GameRuleCommon::currentSuit = Suit::HEARTS;
    for (const auto& [seat, id] : trick) {
        CardPtr card = Card::Make(id);
        card->faceUp = true;
        game.LandOnTrick(seat, card);
        GameCard& view = GameCardLayout::Build(*table.tablePanel);
        view.Bind(card);
        view.UpdateSprite();
        view.SetPos(TrickSlot(Index(seat)));
        const Vec3 tilt = CardLook::TableRotation();
        view.SetRotation(tilt.x, tilt.y, tilt.z);
        view.SetScale(Vec3(CardLook::TableScale()));
        view.ShowShadow(false);
        view.SetDisableCard(false);
        view.Show(true);
        if (game.trickBiggestCard && game.trickBiggestCard->Id() != id) view.SetDisableCard(true);
        view.SetHint(seat == Player::Opponent1);
    }
}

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

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: pikora-table-preview OUT.png [WxH] [play|bid|score|reward|record|lesson] [LANG]\n");
        return 2;
    }
    int width = 1920, height = 1080;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return 2;
    const std::string what = argc > 3 ? argv[3] : "play";
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto assets = AssetFolder::Find(AssetFolder::RunningExecutable());
    if (!assets) {
        std::fprintf(stderr, "pikora-table-preview: no assets\n");
        return 1;
    }
    AssetFolder::SetRoot(*assets);
    Sprite::SetAssetRoot(assets->string());
    KeyValueStore::SetMain(std::make_unique<KeyValueStore>(""));
    Engine::Start();
    auto renderer = Renderer::CreateHidden(width, height, Renderer::Backend::Accelerated);
    if (!renderer) return 1;
    Presenter presenter(*renderer);
    presenter.Layout(width, height);

    LanguageLocalLization texts;
    const std::string language = argc > 4 ? argv[4] : "en";
    if (std::ifstream file(*assets / "texts" / "localization.json"); file) {
        std::stringstream all;
        all << file.rdbuf();
        texts.Parse(all.str(), language);
    }
    TextLanguage::SetCurrent(language);
    GameContextLinks::SetLanguage(&texts);

    Game game;
    game.NewGame();
    game.bet = what == "lesson" ? 100 : 25000;
    game.norvaneMode = Game::NorvaneMode::Round5;
    Deal(game);
    Score(game);
    game.gameStep = what == "bid" ? Game::GameStep::Bid : Game::GameStep::PlayCard;
    game.currentTurn = Player::Player;
    NameBots();

    Scene& scene = World::Instance().CreateScene("TablePreview");
    Table table;
    Node& game3d = AddCanvas(scene, "Table", Canvas::Mode::Camera, "Game");
    Node& felt = game3d.AddChild("tableBg");
    felt.SetSizeDelta({2520, 1080});
    felt.AddComponent<Image>().SetSprite(Sprite::FromSvgFile("art/table.svg"));
    table.tablePanel = &Stretched(game3d, "tableCardPanel");
    table.handPanel = &Stretched(game3d, "playerCardPanel");
    Node& canvas = AddCanvas(scene, "HUD", Canvas::Mode::Overlay, "UI");
    Engine::Frame(1.0 / 60);
    SingleGameSceneUI& hud = SingleGameSceneUILayout::Build(canvas);
    table.hud = &hud;
    Engine::Frame(1.0 / 60);

    table.layout.Resolve(SingleGameLayoutInfo{});
    table.layout.playerCardPanelPlaceHolder = table.handPanel;
    for (int s = 0; s < 4; ++s) table.layout.wastePos[s] = TrickSlot(s);
    hud.InitUI(game);
    hud.UpdateRound(game);
    if (what != "bid") BuildTrick(table, game);
    BuildHand(table, game);
    for (int s = 0; s < 4; ++s) hud.GetAvatar(Seat(s))->SetScore(game.gainValues[s], game.bidValues[s]);
    hud.GetAvatar(game.currentTurn)->UpdateLight(true);
    hud.UpdateUndoBtnCount(2);
    hud.UpdateNoteBoardCount(0);
    Engine::Frame(1.0 / 60);
    hud.scoreboard->UpdateScore();
    if (what == "bid") {
        hud.bidUI->GetNode().SetActive(true);
    } else {
        hud.countDownView->PlayerTurn(game.currentTurn, -1);
    }
    if (what == "reward" || what == "record") {
        hud.ShowGameAdBtn();
        for (int i = 0; i < 60; ++i) Engine::Frame(1.0 / 60);
        if (what == "reward") hud.OnRewardCoin();
        if (what == "record") {
            hud.noteBoard->UpdateGame(game);
            hud.noteBoard->ShowThumbnail();
        }
        for (int i = 0; i < 20; ++i) Engine::Frame(1.0 / 60);
    }
    if (what == "lesson") {
        hud.scoreboard->GetNode().SetActive(false);
        hud.skipTutorialBtn->GetNode().SetActive(true);
        hud.guideNextBtnGO->SetActive(true);
    }
    if (what == "score") {
        Node& dialogs = AddCanvas(scene, "Dialogs", Canvas::Mode::Overlay, "UIAbove");
        Kit::Dim(dialogs, "dim");
        ScoreDialog::RegisterTemplate();
        Node* node = NodeTemplates::Instantiate("ScoreDialog", dialogs);
        Engine::Frame(1.0 / 60);
        node->GetComponent<ScoreDialog>()->Show();
    }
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
