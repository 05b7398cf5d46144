#pragma once
// The dealer draw on the table: the four aces fall into a row, turn face down, gather, spread in
// their shuffled order and wait for the human's pick under the timer and the hint's countdown;
// then they are revealed, the dealer token flies to the ace of spades' seat and the cards leave.

#include <array>

#include "model/Card.h"
#include "platform/core/Math.h"

namespace pk {

class SingleGameScene;

class DealerDrawView {
  public:
    static constexpr float kRowLeft = -300;
    static constexpr float kRowStep = 200;
    static constexpr float kRowY = 140;
    static constexpr float kPickSeconds = 5;
    static constexpr const char* kFlipSound = "翻牌-选庄家.mp3";

    explicit DealerDrawView(SingleGameScene& scene) : scene_(scene) {}

    void LayOutAce(int index, const CardPtr& card);
    void TurnDown(const CardPtr& card);
    void Gather(const CardPtr& card);
    void Spread(int index, const CardPtr& card);
    void StartPick(double seconds);
    void EndPick();
    void RevealPlayerCard(const CardPtr& card);
    void RevealBotCards(const std::array<CardPtr, 4>& slots);
    void MoveDealerToken(Player dealer, const CardPtr& card);
    void ClearDrawCards(Player dealer);

    static Vec3 RowPosition(int index) { return {kRowLeft + kRowStep * static_cast<float>(index), kRowY, 0}; }

  private:
    void Reveal(const CardPtr& card);

    SingleGameScene& scene_;
    double pickStart_ = 0;
};

}  // namespace pk
