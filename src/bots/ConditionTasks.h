/*
 * Declares the question tasks as small classes that pair settings with an OnUpdate that answers.
 * ReadFields fills the settings by name, and the member initialisers are the values a task holds
 * before that. Tasks that weigh the deciding seat together with its partner derive from
 * BaseTeamAction, the others from BaseAction. The answers come from the game's current state, so
 * the tasks store nothing but their settings.
 */
#pragma once
// The condition tasks: a yes (Success) or no (Failure) about the trick, the bids, the place in the
// trick or another seat's cards. "The chosen seat" is the seat named by the task's seat field as
// seen from the deciding seat.

#include "bots/BaseTasks.h"

namespace pk {

// The chosen seat has a legal card that beats the trick's best card.
class HasBiggerThanTrick : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    // The string is the field's name in the tree data, so renaming the member must leave the
    // string alone.
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "other", other); }
    OtherPlayerType other = OtherPlayerType::Partner;
};

class HasSameSuitOfTrick : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override {
        ReadField(r, "other", other);
        ReadField(r, "needSame", needSame);
    }
    OtherPlayerType other = OtherPlayerType::Self;
    bool needSame = true;
};

// Sets the chosen seat's highest card of the led suit against the deciding seat's lowest, so a yes
// means that at least one own card could be beaten, not all of them.
class HasTrickSuitBiggerThanSelf : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "other", other); }
    OtherPlayerType other = OtherPlayerType::Partner;
};

// Leaves the chosen seat's led suit narrowed after it has answered, which later tasks on that seat
// will see.
class HasTrickSuitFirstClass : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override {
        ReadField(r, "other", other);
        ReadField(r, "withOnBoard", withOnBoard);
    }
    OtherPlayerType other = OtherPlayerType::Partner;
    bool withOnBoard = true;
};

// Counts available cards only, so a set narrowed earlier can give a no although the seat still
// holds the suit.
class CheckHasSuit : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override {
        ReadField(r, "needSuit", needSuit);
        ReadField(r, "playerType", playerType);
    }
    Suit needSuit = Suit::HEARTS;
    OtherPlayerType playerType = OtherPlayerType::Up;
};

// Asking this also drops any narrowing of the deciding seat's own set, so it belongs before the
// filters and not after them.
class CheckHasRestSpades : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "playerType", playerType); }
    OtherPlayerType playerType = OtherPlayerType::Self;
};

class CheckKingClassCardNotEnough : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "playerType", playerType); }
    OtherPlayerType playerType = OtherPlayerType::Self;
};

class CheckTrickBiggestSuit : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "suit", suit); }
    Suit suit = Suit::SPADES;
};

class IsTrickBiggestFirstClass : public BaseAction {
  public:
    bt::Status OnUpdate() override;
};

// The rank of the trick's best card as a plain number (the ace is 1 here) against `value`.
class TrickBiggestRankCompare : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override {
        ReadField(r, "compare", compare);
        ReadField(r, "value", value);
    }
    RankCompare compare = RankCompare::BT;
    int value = 0;
};

// Looks at the suit that was led, not at the best card: a heart trick cut with a spade is still no
// spade trick.
class CheckSpadeTrick : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "needSpade", needSpade); }
    bool needSpade = false;
};

// Matches one exact place; a range of places needs several of these tasks.
class CheckPosition : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "position", position); }
    int position = 1;
};

class FirstTurnFirstPlay : public BaseAction {
  public:
    bt::Status OnUpdate() override;
};

class IsTrickBiggestEnemy : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    // With false the task asks whether the deciding seat's own side holds the trick.
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "checkEnemy", checkEnemy); }
    bool checkEnemy = true;
};

class CheckBid : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "type", type); }
    // 0 asks about the own side and 1 about the enemy side; other values succeed.
    int type = 0;
};

class CheckNil : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "type", type); }
    // 0 is the own side, 1 the seat itself, 2 the enemies and 3 the partner.
    int type = 0;
};

class CheckOnlyNil : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "type", type); }
    // Numbered as in CheckNil.
    int type = 0;
};

class CheckNilPos : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "nilBefore", nilBefore); }
    bool nilBefore = true;
};

// Asks whether the seat now holding the trick bid nil, and compares that with NeedNil.
class CurMaxNilMatch : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    // The capital N is part of the field's name, unlike the other fields here.
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "NeedNil", NeedNil); }
    bool NeedNil = false;
};

class CheckMustLose : public BaseAction {
  public:
    bt::Status OnUpdate() override;
};

class CheckTeamKingClassCardNotEnough : public BaseTeamAction {
  public:
    bt::Status OnUpdate() override;
};

// Not the exact opposite of CheckTeamKingClassCardNotEnough: that one also says yes when nearly
// all cards are sure winners, so both can succeed on the same hand.
class IsKingClassOverNeed : public BaseTeamAction {
  public:
    bt::Status OnUpdate() override;
};

class IsTrickBiggestTeamKingClass : public BaseTeamAction {
  public:
    bt::Status OnUpdate() override;
};

}  // namespace pk
