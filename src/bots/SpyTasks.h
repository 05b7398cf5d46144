#pragma once
// Spies look at another seat's real hand (the bots see every hand) and publish what they find in a
// tree variable; the spied-value decorators narrow the deciding seat's set against it once their
// child succeeds; the leaf picks one available card and hands it to the AI manager.

#include "bots/BaseTasks.h"

namespace pk {

// "SpiedCards": the chosen seat's first-class card per suit (four entries, by suit, or empty).
class OtherPlayerFirstClassCard : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override {
        ReadField(r, "spyType", spyType);
        ReadField(r, "withOnBoard", withOnBoard);
    }
    OtherPlayerType spyType = OtherPlayerType::Up;
    bool withOnBoard = true;
};

// "SpiedSuits": the suits the chosen seat holds none of.
class SpyBlankSuit : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "spyType", spyType); }
    OtherPlayerType spyType = OtherPlayerType::Up;
};

// "SpiedCards": the chosen seat's highest legal card(s).
class SpyMaxCard : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "spyType", spyType); }
    OtherPlayerType spyType = OtherPlayerType::Up;
};

// "SpiedCards": the chosen seat's lowest legal card(s).
class SpyMinCard : public BaseAction {
  public:
    bt::Status OnUpdate() override;
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "spyType", spyType); }
    OtherPlayerType spyType = OtherPlayerType::Up;
};

class SpiedValueDecorator : public BaseDecorator {
  public:
    bool CanExecute() override;
    void OnChildExecuted(bt::Status childStatus) override { executionStatus = childStatus; }
    bt::Status Decorate(bt::Status childStatus) override;
    void OnEnd() override { executionStatus = bt::Status::Inactive; }

    bt::Status executionStatus = bt::Status::Inactive;

  protected:
    virtual void Narrow(PlayerCards& s) = 0;
};

// Keeps, in each spied card's suit, the cards that beat it by at least `biggerNum` ranks.
class BiggerThanSpied : public SpiedValueDecorator {
  public:
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "biggerNum", biggerNum); }
    int biggerNum = 0;

  protected:
    void Narrow(PlayerCards& s) override;
};

// Keeps, in each spied card's suit, the cards below it by at least `smallNum` ranks; an empty
// entry switches its suit off.
class LessThanSpied : public SpiedValueDecorator {
  public:
    void ReadFields(bt::FieldReader& r) override { ReadField(r, "smallNum", smallNum); }
    int smallNum = 0;

  protected:
    void Narrow(PlayerCards& s) override;
};

// Keeps only the spied suits.
class UseSpiedSuit : public SpiedValueDecorator {
  protected:
    void Narrow(PlayerCards& s) override;
};

// Picks one available card uniformly and hands it back; Failure when none is available.
class RandomAvailableCard : public BaseAction {
  public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    CardPtr card;
};

}  // namespace pk
