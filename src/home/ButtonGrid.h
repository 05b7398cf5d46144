#pragma once
// One page of tables: a 3-round row and a 5-round row of four tiles. One row stands in view
// (slot 0) while the other waits above it (slot 1); a switch slides the waiting row down into view
// and the other out below. The page's accent colour marks its tiles.

#include <array>
#include <functional>

#include "foundation/base/GameBehaviour.h"
#include "home/TableConfigPages.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenHandle.h"

namespace pk {

class HomeItem;

class ButtonGrid : public GameBehaviour {
  public:
    static constexpr int kColumns = TableConfigPages::kColumns;
    static constexpr float kSwitchSeconds = 0.7f;
    static constexpr float kColumnDelay = 0.1f;

    // Makes one tile under the grid's node; the layout sets it.
    std::function<HomeItem&(Node& grid, int column)> itemTemplate;
    Sprite itemBgSprite;
    std::array<Sprite, 2> spadeSprite;  // even columns take the first, odd columns the second
    std::array<Sprite, 2> roundSprite;  // the 3-round row's badge, the 5-round row's
    Vec2 initPos{210, 0};
    Vec2 deltaX{375, 0};
    Vec2 deltaY{0, 700};

    // Fills both rows; the 5-round row is in view afterwards.
    void Setup(const TableRow& round3, const TableRow& round5, Color color);
    // Brings the row the toggle chose into view at once.
    void AdjustGameMode(bool r3Active);
    void SwitchGameMode(std::function<void()> onFinished);
    void SetLock(int index);
    void PlayUnlockAnim(int index);

    HomeItem* Pick(int i) const;      // tile i of the 3-round row
    HomeItem* PickTeam(int i) const;  // tile i of the 5-round row
    // The row waiting out of view, and the row in view.
    HomeItem* Waiting(int i) const { return buttons_[static_cast<std::size_t>(i)].Get(); }
    HomeItem* InView(int i) const { return partnerButtons_[static_cast<std::size_t>(i)].Get(); }
    bool CurButtonR3() const { return curButtonR3_; }
    bool IsSwitching() const { return switchSeq_.IsPlaying(); }

    Vec2 SlotPosition(int column, int slot) const {
        return initPos + static_cast<float>(column) * deltaX + static_cast<float>(slot) * deltaY;
    }

  protected:
    void OnRemove() override;

  private:
    using Row = std::array<Weak<HomeItem>, kColumns>;
    void FillRow(Row& row, const TableRow& entries, int slot, Color color, const std::string& badge);
    void PlaceRows();
    void ForHalf(int index, const std::function<void(HomeItem&)>& apply);

    Row buttons_;
    Row partnerButtons_;
    bool curButtonR3_ = false;
    SequenceHandle switchSeq_;
};

}  // namespace pk
