#pragma once
// The layout record of a table and the base of its resolver.

#include <array>

#include "model/Card.h"
#include "platform/core/Math.h"

namespace pk {

struct BaseGameLayoutInfo {
    Vec2 targetScreenSize{1920, 1080};
    Vec2 cardAspect{200, 280};
    Vec4 padding{0, 0, 0, 0};
};

struct SingleGameLayoutInfo : BaseGameLayoutInfo {};

class BaseGameLayoutResolve {
  public:
    virtual ~BaseGameLayoutResolve() = default;
    virtual Vec3 GetStockPos(int /*cardIndex*/, Player /*player*/) const { return {}; }
    virtual Vec3 GetWastePos(int /*cardIndex*/) const { return {}; }
    virtual Vec3 GetPlayerCardPos(int /*cardIndex*/, int /*total*/, bool /*selected*/) const { return {}; }
    virtual Vec3 GetOpponentCardPos(int /*cardIndex*/, int /*total*/, Player /*oppoIndex*/) const {
        return {};
    }
    virtual Vec3 GetPlayerPos(Player /*player*/) const { return {}; }

    // Card width and height in table units.
    Vec2 cardSize{0, 0};
};

}  // namespace pk
