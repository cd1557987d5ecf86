// The stock windows. `Ui` has short forms for the message box and the waiting overlay.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/number.h"
#include "client/ui/window_id.h"

namespace perlan::client {

// Where the feature menu's button goes while a right-hand window is open.
enum RightMenuStatus : int { RIGHTMENU_STATUS_MENUBTN_HIDE, RIGHTMENU_STATUS_MENUBTN_SHOW };

enum MsgBoxType { MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL, MB_ABORTRETRYIGNORE };

// One letter a button: orange or cyan.
enum MsgBoxColor {
  BTN_COLOR_O,
  BTN_COLOR_C,
  BTN_COLOR_OO,
  BTN_COLOR_OC,
  BTN_COLOR_CO,
  BTN_COLOR_CC,
  BTN_COLOR_OOO,
  BTN_COLOR_OOC,
  BTN_COLOR_OCO,
  BTN_COLOR_OCC,
  BTN_COLOR_COO,
  BTN_COLOR_COC,
  BTN_COLOR_CCO,
  BTN_COLOR_CCC,
};

// Buttons count from 1.
struct MsgBoxOption {
  MsgBoxType nType = MB_OK;
  std::vector<std::string> tbLabel;  // a missing or empty one leaves the button's own
  bool bShowClose = false;
  bool bNoSfx = false;
  std::optional<Number> nTime;  // seconds, counted down in place of "%time"
  std::optional<int> nGuideIndex;
  std::optional<MsgBoxColor> nBtnColor;
  std::function<void(int button)> fnCallback;  // after the box has closed; not for the close button
};

struct MsgBoxArgs {
  std::string sTitle;
  std::string sMsg;
  MsgBoxOption tbOption;
};
inline constexpr WindowId<MsgBoxArgs> UI_MSGBOX{"UI_MSGBOX"};

struct WaitingArgs {
  std::optional<std::string> sText;
};
inline constexpr WindowId<WaitingArgs> UI_WAITING{"UI_WAITING"};

struct LessonRuleArgs {
  std::string sTitle;
  std::vector<std::string> tbContent;  // one text a paragraph
};
inline constexpr WindowId<LessonRuleArgs> UI_LESSONRULE{"UI_LESSONRULE"};

struct LoadingArgs {
  bool bLogin = false;
};
inline constexpr WindowId<LoadingArgs> UI_LOADING{"UI_LOADING"};

}  // namespace perlan::client
