#pragma once
// The Norvane rules as a row of pages, one shown at a time, turned with previous and next.

#include <vector>

#include "foundation/dialog/BaseDialog.h"

namespace pk {

class PageController;

class RulesDialog : public BaseDialog {
  public:
    Weak<PageController> pageController;
    // Page n is element n - 1.
    std::vector<Weak<Node>> pages;

    void OnPageChanged(PageController& controller, int page);

    static void RegisterTemplate();

  protected:
    void OnBegin() override;
};

}  // namespace pk
