/*
 * Creates the painters for a window's figure views on first use and hides them together.
 */
#include "client/avatar/figure_views.h"

#include "base/lists.h"
#include "client/npc/painters.h"
#include "client/ui/window.h"

namespace perlan::client {
namespace {

constexpr std::string_view FIGURE_VIEWS[] = {"AvtTry", "AvtTryLeft", "AvtTryRight"};

}  // namespace

FigureViews::FigureViews(const Window& window) : window_(window) {}
FigureViews::~FigureViews() = default;

UiPaintNpc& FigureViews::operator[](FigureView view) {
  // Painters are made in order, so asking for view 2 first also makes 0 and 1. FIGURE_VIEWS names
  // three controls, so 2 is the highest view.
  while (Count(painters_) <= view) {
    const auto control = window_.Bind<AvatarView>(FIGURE_VIEWS[painters_.size()]);
    painters_.push_back(std::make_unique<UiPaintNpc>(window_.owner(), control));
  }
  return *painters_[view];
}

void FigureViews::HideAll() {
  for (const auto& painter : painters_) painter->Hide();
}

}  // namespace perlan::client
