// What the widget toolkit reports, through `OnMessage` of `Ui`. Nothing is reported for a frame that was unloaded.
#pragma once

#include <optional>
#include <string>

namespace perlan::host {

enum WidgetMessage {
  // The end of something timed; `id` is the one it was started under.
  HOST_MSG_WND_MOVETO_END,
  HOST_MSG_WND_SCALETO_END,
  HOST_MSG_WND_ROTATETO_END,
  HOST_MSG_WND_SPAWN_END,
  HOST_MSG_IMG_FADEIN_OVER,
  HOST_MSG_IMG_FADEOUT_OVER,
  HOST_MSG_IMG_ANIMATE_OVER,
  HOST_MSG_TXT_ADDNUM_OVER,
  HOST_MSG_PRG_SCROLL_OVER,
  HOST_MSG_STAR_OVER,

  HOST_MSG_BTN_CLICK,
  HOST_MSG_GUIDE_TOUCH,
  HOST_MSG_WND_OUT_OF_SCREEN,
  HOST_MSG_TXT_PAGE_NEXT,    // `rest`
  HOST_MSG_PAGE_ACTIVE,      // `id` is the page
  HOST_MSG_AVT_ACTION_OVER,  // `id` is the part

  // `id` is the cell.
  HOST_MSG_TBV_CELL_SIZE_UPDATE,
  HOST_MSG_TBV_CELL_REFRESH,
  HOST_MSG_TBV_CELL_TOUCHED,
  HOST_MSG_TBV_CELL_BTN_TOUCHED,   // and `tag`
  HOST_MSG_TBV_CELL_MORE_TOUCHED,  // and `load`
  HOST_MSG_GRD_REFRESH,
  HOST_MSG_GRD_TOUCHED,
  HOST_MSG_GRD_BTN_TOUCHED,  // and `tag`

  // A host may report these; no screen listens.
  HOST_MSG_TBV_CELL_CHANGE,
  HOST_MSG_TBV_CELL_PRG_SCROLL_OVER,
  HOST_MSG_AVT_TOUCH,
  HOST_MSG_WND_BLINK_COLOR,
  HOST_MSG_WND_SHAKE_END,
};

struct WidgetEvent {
  WidgetMessage message = HOST_MSG_BTN_CLICK;
  std::string window;
  std::string control;  // empty for the window as a whole
  int id = 0;
  int tag = 0;
  bool load = false;
  std::optional<std::string> rest = {};  // what did not fit the page; absent on the last
};

}  // namespace perlan::host
