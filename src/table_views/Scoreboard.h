#pragma once
// The small score table in a corner of the table: for each seat, in the order of play from the
// human, the match total, this round's tricks made against the bid, and the total it would reach
// by making its bid; above them the round and the sum of the bids. Its icon folds it away and
// opens it again, on game time. Every number comes from the match's scores and model.

#include <array>
#include <functional>

#include "model/Card.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class Button;
class CanvasGroup;
class Image;
class Label;

class Scoreboard : public Component {
  public:
    std::array<Weak<Label>, 4> playerNames, totalScores, currentRounds, predictScores;
    Weak<Button> iconBtn;
    Weak<Image> iconImg;
    Sprite closeSprite, openSprite;
    Weak<Node> boardTF, tableTF, playerScoreRT;
    Weak<CanvasGroup> tableCanvasGroup;
    Weak<Label> currentRound, roundSum;
    // The name shown on the human's seat panel.
    Weak<Label> playerName;
    Color predictNotReachColor = Color::FromHex("#B7C2DA");
    Vec3 tableCloseScale{0.14f, 0.29f, 1};
    Vec2 boardOpenRect{522, 254}, boardCloseRect{100, 100};
    float iconTransTime = 0.1f;
    float boardTransTime = 0.3f;

    bool isOpening = true;
    bool switching = false;

    void UpdateScore();
    void Clear();
    void OpenBoard(std::function<void()> action);
    void SwitchBoard();
    void CloseBoard();

    // The seat shown in row i: the human first, then in the order of play.
    static Player SeatOfRow(int row);

  protected:
    void OnCreate() override;
    void OnActivate() override;

  private:
    void Toggle(bool open, std::function<void()> action);
    void SetBoardSize(float v);

    SequenceHandle sequence_;
};

}  // namespace pk
