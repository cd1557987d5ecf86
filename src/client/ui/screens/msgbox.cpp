#include <span>

#include "client/shared/countdown.h"
#include "client/ui/screen.h"
#include "client/ui/screens/screens.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int SLOW_HIGHLIGHT_GUIDE_STEP = 12;

std::vector<std::string_view> DefaultLabels(MsgBoxType type) {
  switch (type) {
    case MB_OK:
      return {"确定"};
    case MB_OKCANCEL:
      return {"确定", "取消"};
    case MB_YESNO:
      return {"是", "否"};
    case MB_YESNOCANCEL:
      return {"是", "否", "取消"};
    case MB_ABORTRETRYIGNORE:
      return {"退出", "重试", "忽略"};
  }
  Fail("unknown kind of message box");
}

// A button of the layout, and the guide's highlight over it.
struct Place {
  std::string_view button;
  std::string_view guide;
};
constexpr Place ONE_BUTTON[] = {{"BtnButton1", "ImgGuideFlicker1"}};
constexpr Place TWO_BUTTONS[] = {{"BtnButton2", "ImgGuideFlicker2"}, {"BtnButton3", "ImgGuideFlicker3"}};
constexpr Place THREE_BUTTONS[] = {
    {"BtnButton4", "ImgGuideFlicker4"}, {"BtnButton1", "ImgGuideFlicker1"}, {"BtnButton5", "ImgGuideFlicker5"}};

// Which of the layout's five buttons make a row of that many, from the left.
std::span<const Place> Places(int count) {
  if (count == 1) return ONE_BUTTON;
  if (count == 2) return TWO_BUTTONS;
  return THREE_BUTTONS;
}

// In the order of MsgBoxColor.
constexpr std::string_view COLOR_LETTERS[] = {"O",   "C",   "OO",  "OC",  "CO",  "CC",  "OOO",
                                              "OOC", "OCO", "OCC", "COO", "COC", "CCO", "CCC"};
constexpr MsgBoxColor DEFAULT_COLORS[] = {BTN_COLOR_O, BTN_COLOR_CO, BTN_COLOR_OOO};

class MsgBoxScreen final : public Window {
 public:
  using Window::Window;

  void OnOpen(const MsgBoxArgs& args) {
    const MsgBoxOption& option = args.tbOption;
    SetTxt("TxtTitle", args.sTitle);
    message_.SetTxt(args.sMsg);
    if (option.nTime) StartCountDown(args.sMsg, *option.nTime);
    if (option.bShowClose) {
      Hide("ImgTitleBg");
      Show("ImgCloseTitleBg", "BtnClose");
      CloseOn("BtnClose");
    }
    ShowButtons(option);
    if (!option.bNoSfx) PlaySfx("audio/sound/sound_false_hint");
  }

 private:
  void ShowButtons(const MsgBoxOption& option) {
    const auto labels = DefaultLabels(option.nType);
    Paint(option.nBtnColor.value_or(DEFAULT_COLORS[labels.size() - 1]));
    int index = 0;
    for (const Place& place : Places(Count(labels))) {
      const std::string* label = Nth(option.tbLabel, ++index);
      const auto button = Bind<Button>(place.button);
      button.SetLabel(label && !label->empty() ? std::string_view(*label) : labels[index - 1]);
      button.Show();
      button.OnClick([this, index, callback = option.fnCallback] {
        Close();
        if (callback) callback(index);
      });
      if (index == option.nGuideIndex) Highlight(place);
    }
  }

  void Paint(MsgBoxColor color) {
    const std::string_view* letters = Nth(COLOR_LETTERS, color + 1);
    if (!letters) return;
    const auto places = Places(Count(*letters));
    for (size_t i = 0; i < places.size(); ++i) {
      Bind<Button>(places[i].button).SetImages(WithHighlight((*letters)[i] == 'O' ? BTN_SIZE_4 : BTN_SIZE_6));
    }
  }

  void Highlight(const Place& place) {
    const bool slow = core.Get<core::Me>().GetPlayer() &&
                      core.Get<core::Me>().GetGuideInfo() == SLOW_HIGHLIGHT_GUIDE_STEP &&
                      core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE;
    SetTimer(slow ? 1 : 0.5, [this, guide = place.guide] { Bind(guide).Show(); });
  }

  void StartCountDown(const std::string& text, Number seconds) {
    text_ = text;
    secondsLeft_ = seconds;
    ShowCountDown();
    SetTimer(1, [this] { return OnCountDownTimeout(); });
  }

  bool OnCountDownTimeout() {
    if (secondsLeft_ <= 0) return false;
    secondsLeft_ = std::max<Number>(secondsLeft_ - 1, 0);
    ShowCountDown();
    return true;
  }

  void ShowCountDown() { message_.SetTxt(ReplaceAll(text_, "%time", GetTimeString(secondsLeft_))); }

  Label message_ = Bind<Label>("TxtMsg");
  std::string text_;
  Number secondsLeft_ = 0;
};

}  // namespace

void RegisterMsgBox(Ui& ui) { ui.AddClass<MsgBoxScreen>(UI_MSGBOX); }

}  // namespace perlan::client
