// The unopened-zone message, and the notice list with its confirmation variant.
#include "client/login/ui/screens.h"
#include "client/login/windows.h"
#include "client/ui/cells.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int TITLE_FONT = 3;
constexpr int CONTENT_FONT = 1;
constexpr Number CONTENT_WIDTH = 0.693359375;
constexpr Number NO_WRAP = 0;
constexpr Number MARGIN = 0.01;
constexpr Number SPACING = 0.02;
constexpr char TEXT_COLOR[] = "#6B4A3A";

class NoOpenMsg final : public Window {
 public:
  using Window::Window;

  void OnOpen(const NoOpenMsgArgs& args) {
    SetTxt("TxtZone", Text(args.nZone, "区-", args.sName, "服"));
    // Through the stamp and back, so that the digits shown are those of the text.
    const std::optional<TimeStamp> open = Time::MakeTime(core.calendar, args.sOpenTime);
    if (open) {
      const CalendarTime at = Time::BuildTime(core.calendar, *open);
      Bind<Label>("TxtOpenTime")
          .RichTextSetText(Text("[div color=#D95A2E]", at.nMon, "月", at.nDay, "日", at.nHour, "时[/div]",
                                "，《珀岚学院》准时开讲！"));
    }
    CloseOn("BtnClose");
  }
};

// What both notice windows show.
class NoticeList : public Window {
 public:
  using Window::Window;

  void OnOpen(const NoticeArgs& args) {
    entries_ = args.tbList;
    if (args.sTitle) SetTxt("TxtTitle", *args.sTitle);
    Bind<Table>("TbvNoticeList")
        .Fill(
            Count(entries_), [this](const Cell& cell, int i) { Draw(cell, i); },
            [this](int i) { return Title(i).height + Content(i).height + 2 * MARGIN + SPACING; });
  }

 private:
  Size Title(int i) const { return game.Get<Ui>().CalcTextSize(TITLE_FONT, entries_[i].title, NO_WRAP); }
  Size Content(int i) const { return game.Get<Ui>().CalcTextSize(CONTENT_FONT, entries_[i].content, CONTENT_WIDTH); }

  void Draw(const Cell& cell, int i) const {
    const Size title = Title(i);
    const Size content = Content(i);
    const Number height = title.height + content.height + 2 * MARGIN + SPACING;
    // The title hangs a margin below the cell's top and the content stands a margin above its foot; places are
    // fractions of the cell.
    cell.SetTextObj(
        1, entries_[i].title, {TEXT_COLOR, TITLE_FONT},
        {.x = 0, .y = 1 - MARGIN / height, .anchorX = 0, .anchorY = 1, .width = title.width, .height = title.height});
    cell.SetTextObj(
        2, entries_[i].content, {TEXT_COLOR, CONTENT_FONT},
        {.x = 0, .y = MARGIN / height, .anchorX = 0, .anchorY = 0, .width = content.width, .height = content.height});
  }

  std::vector<NoticeEntry> entries_;
};

class Notice final : public NoticeList {
 public:
  using NoticeList::NoticeList;

  void OnOpen(const NoticeArgs& args) {
    NoticeList::OnOpen(args);
    CloseOn("BtnClose");
  }
};

// Whichever button the player taps, the policy counts as shown: the title screen noted that when it opened this.
class NoticeConfirm final : public NoticeList {
 public:
  using NoticeList::NoticeList;

  void OnOpen(const NoticeArgs& args) {
    NoticeList::OnOpen(args);
    CloseOn("BtnOk");
    CloseOn("BtnCancle");
    OnClick("BtnClose", [] {});
  }
};

}  // namespace

void RegisterNotices(Ui& ui) {
  ui.AddClass<NoOpenMsg>(UI_NOOPEN_MSG);
  ui.AddClass<Notice>(UI_NOTICE);
  ui.AddClass<NoticeConfirm>(UI_NOTICE_CONFIRM);
}

}  // namespace perlan::client
