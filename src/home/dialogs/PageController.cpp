/*
 * Tracks a page number that counts from 1 and shows it with arrows or dots. An arrow's tap is
 * clamped to the page range and goes through GoTo, which stores the page, notifies the listeners
 * and refreshes the arrows. The dots are separate: Build sets their number and UpdateUI marks one.
 */
#include "home/dialogs/PageController.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pk {

void PageController::NotifyPageChange() {
    // Copied: a listener may add or drop listeners.
    const std::vector<PageChange> listeners = changePage_;
    for (const PageChange& listener : listeners)
        if (listener) listener(*this, page_);
}

void PreviousNextPageController::OnActivate() {
    PageController::OnActivate();
    UpdateBtn();
}

void PreviousNextPageController::OnBegin() {
    PageController::OnBegin();
    if (previousBtn) previousBtn->onClick.Add([this] { OnPreviousBtn(); });
    if (nextBtn) nextBtn->onClick.Add([this] { OnNextBtn(); });
}

void PreviousNextPageController::OnPreviousBtn() {
    GoTo(std::max(page_ - 1, 1));
}

void PreviousNextPageController::OnNextBtn() {
    GoTo(std::min(page_ + 1, pageCount));
}

void PreviousNextPageController::GoTo(int page) {
    // At either end the clamped page equals the present one, so such a tap notifies nobody.
    if (page == page_) return;
    page_ = page;
    NotifyPageChange();
    // Comes after the listeners, so a page count that one of them changes is already taken into
    // account.
    UpdateBtn();
}

void PreviousNextPageController::UpdateBtn() {
    if (previousBtn) previousBtn->SetInteractable(true);
    if (nextBtn) nextBtn->SetInteractable(true);
    if (page_ == 1) {
        if (previousBtn) previousBtn->SetInteractable(false);
    } else if (page_ == pageCount) {
        if (nextBtn) nextBtn->SetInteractable(false);
    }
}

void SpriteSwapPageIndicator::Build(int count) {
    pageCount = count;
    Node& self = GetNode();
    // With 3 dots and a count of 5, two are added; with 5 dots and a count of 3, the first two are
    // destroyed.
    const int have = static_cast<int>(self.ChildCount());
    if (indicatorObj)
        for (int i = have; i < pageCount; ++i) indicatorObj(self);
    // Destruction lands at the end of the frame, so the surplus is counted once.
    for (int i = 0; i < have - pageCount; ++i) self.Child(i).Destroy();
}

void SpriteSwapPageIndicator::UpdateUI(int page) {
    Node& self = GetNode();
    // Children count from 0 and pages from 1, so page 1 lights child 0.
    for (int i = 0; i < static_cast<int>(self.ChildCount()); ++i)
        if (Image* dot = self.Child(i).GetComponent<Image>()) dot->SetSprite(page == i + 1 ? current : other);
}

}  // namespace pk
