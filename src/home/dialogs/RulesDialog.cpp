/*
 * Gives the page controller the number of pages and, at each page change it reports, hides the
 * whole row and shows the one page asked for.
 */
#include "home/dialogs/RulesDialog.h"

#include "home/dialogs/PageController.h"

namespace pk {

void RulesDialog::OnBegin() {
    BaseDialog::OnBegin();
    if (!pageController) return;
    pageController->pageCount = static_cast<int>(pages.size());
    pageController->AddChangePage(
        [this](PageController& controller, int page) { OnPageChanged(controller, page); });
}

void RulesDialog::OnPageChanged(PageController&, int page) {
    for (Weak<Node>& each : pages) SafeActive(each.Get(), false);
    // Page 1 is element 0; a number outside the row leaves every page hidden.
    if (page >= 1 && page <= static_cast<int>(pages.size())) SafeActive(pages[page - 1].Get(), true);
}

}  // namespace pk
