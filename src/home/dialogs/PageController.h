#pragma once
// Page numbers for a row of pages shown one at a time, counted from 1. The previous/next variant
// turns its two buttons into the page controls; the indicator draws one dot per page.

#include <functional>
#include <vector>

#include "foundation/base/GameBehaviour.h"
#include "platform/render/Sprite.h"

namespace pk {

class Button;
class Image;

class PageController : public Component {
  public:
    using PageChange = std::function<void(PageController& controller, int page)>;

    int pageCount = 0;

    void AddChangePage(PageChange listener) { changePage_.push_back(std::move(listener)); }
    void ClearChangePage() { changePage_.clear(); }
    void NotifyPageChange();
    // Stores the page and tells nobody.
    void SetPage(int value) { page_ = value; }
    int GetPage() const { return page_; }

  protected:
    int page_ = 1;

  private:
    std::vector<PageChange> changePage_;
};

class PreviousNextPageController : public PageController {
  public:
    Weak<Button> previousBtn;
    Weak<Button> nextBtn;

    void OnPreviousBtn();
    void OnNextBtn();
    void UpdateBtn();

  protected:
    void OnActivate() override;
    void OnBegin() override;

  private:
    void GoTo(int page);
};

class SpriteSwapPageIndicator : public Component {
  public:
    Sprite current;
    Sprite other;
    // Each dot is made by this; the indicator's children are its dots.
    std::function<Image&(Node& parent)> indicatorObj;
    int pageCount = 0;

    void Build(int count);
    void UpdateUI(int page);
};

}  // namespace pk
