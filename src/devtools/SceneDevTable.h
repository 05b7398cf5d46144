#pragma once
// The developer panels' view of the card table: the table scene and the home screen it hides.

#include "devtools/DevTable.h"

namespace pk {

class SceneDevTable : public DevTable {
  public:
    bool Available() const override;
    void StartTestMatch(Game::NorvaneMode mode, int targetPoint, const std::array<int, 52>& board,
                        Player dealer) override;
    void SettleMatch() override;
    void RefreshNoteBoardCount(int count) override;
    void RefreshUndoCount(int count) override;
};

}  // namespace pk
