#pragma once
// The card record: the cards played this round and who played them. The thumbnail shows the last
// three; the detail view shows them all over a mask that holds the game until it is closed. It is
// built afresh from the model at every refresh and keeps nothing between them.

#include <utility>
#include <vector>

#include "foundation/Events.h"
#include "foundation/base/GameBehaviour.h"
#include "model/Card.h"
#include "model/Game.h"
#include "platform/core/Weak.h"

namespace pk {

class Button;
class Image;
class Label;
class NoteBoardGrid;

class NoteBoard : public GameBehaviour {
  public:
    static constexpr std::size_t kThumbnailCards = 3;

    Weak<Node> thumbnailBoard, detailBoard;
    Weak<Button> zoomInBtn, thumbnailBgBtn, zoomOutBtn, detailBgBtn, maskBtn;
    Weak<NoteBoardGrid> thumbnailWasteGrid, thumbnailOpponentHoldsGrid, detailWasteGrid,
        detailOpponentHoldsGrid;
    Weak<Image> maskImg;
    Weak<Label> continueHintTxt;

    void ShowThumbnail();
    void ShowDetail();
    void Hide();
    void UpdateGame(const Game& game);

    using Entry = PlayedCard;

  protected:
    void OnCreate() override;
    void OnRemove() override;

  private:
    enum class View { Hidden, Thumbnail, Detail };
    void Present(View view);
    void OnEatRaycaster(const EatRaycasterEvt& evt);
    static void Fill(NoteBoardGrid* grid, const std::vector<Entry>& entries, std::size_t from, bool typed);

    bool tableBlocked_ = false;
};

}  // namespace pk
