#pragma once
// The player's progress as the deal sees it, read from the profile.

#include "foundation/GameData.h"
#include "model/PlayerProgress.h"

namespace pk {

class ProfileProgress : public PlayerProgress {
  public:
    int PlayerLevel() const override { return GameData::Instance().PlayerLevel(); }
};

}  // namespace pk
