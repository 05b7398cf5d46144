#include "table_views/Scoreboard.h"

#include "bots/Bot.h"
#include "model/DealerExtensions.h"
#include "model/Game.h"
#include "model/ScoreManager.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "table_views/ScoreText.h"

namespace pk {

Player Scoreboard::SeatOfRow(int row) {
    Player seat = Player::Player;
    for (int i = 0; i < row; ++i) seat = DealerExtensions::Next(seat);
    return seat;
}

void Scoreboard::OnCreate() {
    if (iconBtn) iconBtn->onClick.Add(GetLifetime(), [this] { SwitchBoard(); });
    Clear();
}

void Scoreboard::OnActivate() {
    sequence_.Kill();
    SetBoardSize(1);
    if (tableTF) tableTF->SetLocalScale(1);
    if (tableCanvasGroup) tableCanvasGroup->SetAlpha(1);
    switching = false;
    isOpening = true;
    if (iconImg) iconImg->SetSprite(closeSprite);
}

void Scoreboard::Clear() {
    for (int row = 0; row < 4; ++row) {
        if (totalScores[row]) totalScores[row]->SetText(ScoreText::Total(0));
        if (currentRounds[row]) currentRounds[row]->SetText("-/-");
        if (predictScores[row]) {
            predictScores[row]->SetText("-");
            predictScores[row]->SetTint(predictNotReachColor);
        }
    }
    if (roundSum) roundSum->SetText("");
}

void Scoreboard::UpdateScore() {
    const Game* game = Game::Instance();
    if (!game) return;
    const ScoreManager& scores = ScoreManager::Instance();
    if (currentRound) currentRound->SetText("R" + std::to_string(scores.CurrentRound() + 1));
    int bids = 0;
    for (int row = 0; row < 4; ++row) {
        const Player seat = SeatOfRow(row);
        const int bid = game->bidValues[Index(seat)];
        const int made = game->gainValues[Index(seat)];
        const float total = scores.TotalScore(seat);
        if (playerNames[row])
            playerNames[row]->SetText(seat == Player::Player
                                          ? (playerName ? playerName->Text() : std::string())
                                          : Bot::Instance()[Index(seat)].botName);
        if (totalScores[row]) totalScores[row]->SetText(ScoreText::Total(total));
        if (currentRounds[row])
            currentRounds[row]->SetText(bid <= 0 ? "-/-" : std::to_string(made) + "/" + std::to_string(bid));
        if (predictScores[row]) {
            predictScores[row]->SetText(ScoreText::Projection(total, bid, made));
            predictScores[row]->SetTint(bid >= 1 && made >= bid ? Color::White() : predictNotReachColor);
        }
        bids += std::max(bid, 0);
    }
    if (roundSum) roundSum->SetText(bids > 0 ? std::to_string(bids) : "");
}

void Scoreboard::SwitchBoard() {
    if (switching) return;
    switching = true;
    if (isOpening)
        CloseBoard();
    else
        Toggle(true, nullptr);
}

void Scoreboard::OpenBoard(std::function<void()> action) {
    if (isOpening) {
        if (action) action();
        return;
    }
    Toggle(true, std::move(action));
}

void Scoreboard::CloseBoard() {
    Toggle(false, nullptr);
}

void Scoreboard::SetBoardSize(float v) {
    if (boardTF) boardTF->SetSize(boardCloseRect + (boardOpenRect - boardCloseRect) * v);
}

// The board jumps to the full size of the direction it starts in; the icon, the rows' scale and
// their opacity go on from where they stand.
void Scoreboard::Toggle(bool open, std::function<void()> action) {
    sequence_.Kill();
    isOpening = open;
    auto seq = Tweens::Sequence();
    if (iconBtn) seq.Append(Tweens::Scale(iconBtn->GetNode(), 0, iconTransTime).SetEase(Ease::InBack));
    seq.AppendCallback([this, open] {
        if (iconImg) iconImg->SetSprite(open ? closeSprite : openSprite);
    });
    seq.Append(Tweens::Value(open ? 0.0f : 1.0f, open ? 1.0f : 0.0f, boardTransTime,
                             [this](float v) { SetBoardSize(v); }));
    if (tableTF) seq.Join(Tweens::Scale(*tableTF, open ? Vec3(1) : tableCloseScale, boardTransTime));
    if (tableCanvasGroup) seq.Join(Tweens::Fade(*tableCanvasGroup, open ? 1.0f : 0.0f, boardTransTime));
    if (iconBtn) seq.Append(Tweens::Scale(iconBtn->GetNode(), 1, iconTransTime).SetEase(Ease::OutBack));
    seq.OnComplete([this, action = std::move(action)] {
           switching = false;
           if (action) action();
       })
        .SetOwner(GetLifetime());
    sequence_ = seq;
}

}  // namespace pk
