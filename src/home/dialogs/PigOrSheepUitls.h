#pragma once
// Some pictures come in two looks, a pig and a sheep; the sheep is shown to players of the
// countries listed here. A missing country, or one that is not a two-letter code, counts as none
// of them.

#include <string>

#include "foundation/base/GameBehaviour.h"
#include "platform/render/Sprite.h"

namespace pk {

class Image;

class PigOrSheepUitls {
  public:
    static bool IsUseSheep();
    // The same test for a given country code, in any case.
    static bool IsSheepPlace(const std::string& countryCode);
};

// An image that shows one of two pictures by the player's country, chosen once at creation.
class PigOrSheep : public GameBehaviour {
  public:
    Weak<Image> image;
    Sprite pig;
    Sprite sheep;

  protected:
    void OnCreate() override;
};

// Two objects, one of which shows by the player's country, chosen once at creation.
class PigOrSheep2 : public GameBehaviour {
  public:
    Weak<Node> pigImage;
    Weak<Node> sheepImage;

  protected:
    void OnCreate() override;
};

}  // namespace pk
