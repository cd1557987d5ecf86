/*
 * Arrows, typed page numbers and callers all go through Show, which settles the page before the
 * callback draws it.
 */
#include "client/shared/pager.h"

#include <algorithm>

#include "client/ui/window.h"

namespace perlan::client {
namespace {

constexpr int PAGE_DIGITS = 3;

}  // namespace

Pager::Pager(Window& window, int perPage, Callback turned, const PagerControls& controls)
    : perPage_(perPage),
      turned_(std::move(turned)),
      previous_(window.Bind<Button>(controls.previous)),
      next_(window.Bind<Button>(controls.next)),
      label_(window.Bind<Label>(controls.label)),
      input_(window) {
  previous_.OnClick([this] { Show(count_, page_ - 1); });
  next_.OnClick([this] { Show(count_, page_ + 1); });
  if (controls.typed.empty()) return;
  window.OnClick(controls.typed, [this] {
    // A text that is no number stays on the current page.
    input_.AskNumber(page_, PAGE_DIGITS, [this](std::optional<int> page) { Show(count_, page.value_or(page_)); });
  });
}

void Pager::Show(int count, int page) {
  count_ = count;
  // 23 entries at 10 a page make 3 pages, so page 5 becomes 3. An empty list keeps page 1, so that
  // first() stays 0.
  page_ = std::clamp(page, 1, std::max(pages(), 1));
  label_.SetTxt(Text(std::min(page_, pages()), "/", pages()));
  previous_.SetVisible(page_ > 1);
  next_.SetVisible(page_ < pages());
  // Last, as the callback reads the new first() and shown().
  turned_();
}

int Pager::shown() const { return std::min(perPage_, count_ - first()); }

}  // namespace perlan::client
