#include "client/avatar/costume_search.h"

#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr Number OUT_OF_VIEW = 1.5;  // screen heights below

}  // namespace

Point OutOfView(Point place) { return {place.x, place.y - OUT_OF_VIEW}; }

void ShowSearchGrid(const Window& window, const Control& tabs, Point tabsPlace, const Control& search,
                    Point searchPlace, bool searching) {
  tabs.SetPosition(searching ? OutOfView(tabsPlace) : tabsPlace);
  search.SetPosition(searching ? searchPlace : OutOfView(searchPlace));
  // The shops hide the grid at opening, where the wardrobe only moves it away.
  search.SetVisible(searching);
  window.SetVisible("BtnShowPart", !searching && !window.owner().core.Get<core::Me>().IsAuditor());
}

}  // namespace perlan::client
