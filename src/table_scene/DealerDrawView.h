#pragma once
// The dealer draw on the table: the four aces fall into a row, turn face down, gather, spread in
// their shuffled order and wait for the human's pick under the timer and the hint's countdown;
// then they are revealed, the dealer token flies to the ace of spades' seat and the cards leave.

#include <array>
#include <optional>

#include "model/Card.h"
#include "model/DealerDrawTable.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class Node;
class SingleGameScene;

class DealerDrawView : public DealerDrawTable {
  public:
    static constexpr float kRowLeft = -300;
    static constexpr float kRowStep = 200;
    static constexpr float kRowY = 140;
    static constexpr float kPickSeconds = 5;
    static constexpr const char* kFlipSound = "翻牌-选庄家.mp3";

    explicit DealerDrawView(SingleGameScene& scene) : scene_(scene) {}

    void LayOutAce(int index, const CardPtr& card) override;
    void TurnDown(const CardPtr& card) override;
    void Gather(const CardPtr& card) override;
    void Spread(int index, const CardPtr& card) override;
    void StartPick(double seconds) override;
    void EndPick() override;
    void RevealPlayerCard(const CardPtr& card) override;
    void RevealBotCards(const std::array<CardPtr, 4>& slots) override;
    // The token of the dealer's seat appears just above his card and settles onto it.
    void MoveDealerToken(Player dealer, const CardPtr& card) override;
    // The four cards fly off the table and the token goes back to its place on the seat panel.
    void ClearDrawCards(Player dealer) override;
    // The match ended: a token still on its way is put back at once.
    void Abort();

    static Vec3 RowPosition(int index) { return {kRowLeft + kRowStep * static_cast<float>(index), kRowY, 0}; }

  private:
    void Reveal(const CardPtr& card);
    Node* Token(Player seat) const;
    // Where the seat's token rests on its panel, noted before it first leaves it.
    Vec2 TokenRest(Player seat, const Node& token);

    SingleGameScene& scene_;
    double pickStart_ = 0;
    std::array<std::optional<Vec2>, 4> tokenRest_;
    TweenHandle tokenMove_, tokenFade_;
};

}  // namespace pk
