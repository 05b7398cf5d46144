#pragma once
// What the deal needs of the player's profile.

namespace pk {

class PlayerProgress {
  public:
    virtual ~PlayerProgress() = default;
    virtual int PlayerLevel() const = 0;
};

}  // namespace pk
