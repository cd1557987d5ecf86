// The contest's vote record: the votes the player cast, and those she received, newest first.
#include <algorithm>

#include "client/dress/dress.h"
#include "client/dress/ui/screens.h"
#include "client/dress/windows.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Builds two lists of vote records, cast and received, and shows one of them in a table. Opening
// asks Dress for the records; once both are there, a refresh turns them into rows and draws the
// chosen page. The buttons only change page_ and draw again, so the rows are built once per
// opening.
constexpr int PAGE_CAST = 1;
constexpr int PAGE_RECEIVED = 2;
constexpr int RECEIVED_SHOWN = 300;
constexpr Number DESC_WIDTH = 0.546875;
constexpr Number ROW_SPACING = 0.02;
constexpr int TAG_DIVIDER = 1;
constexpr int TAG_TIME = 2;
constexpr int TAG_DESC = 3;

struct RecordRow {
  TimeStamp time;
  std::string datetime;
  std::string desc;
};

class DressRecord final : public Window {
 public:
  using Window::Window;

  void OnOpen(int page) {
    // Without this, OnRefresh would return at once and keep the rows of the last opening.
    pages_.reset();
    game.Get<Dress>().QueryDressVoteRecord(false);
    Hide("TxtNoData");
    OnClick("BtnOne", [this] { Select(PAGE_CAST); });
    OnClick("BtnTwo", [this] { Select(PAGE_RECEIVED); });
    CloseOn("BtnClose");
    Select(page == PAGE_RECEIVED ? PAGE_RECEIVED : PAGE_CAST);
  }

 protected:
  void OnRefresh() override {
    if (pages_) return;
    const auto& cast = game.Get<Dress>().GetDressVoteRecord();
    const auto& received = game.Get<Dress>().GetDressVotedRecord();
    // A record that is present but empty passes; a missing one makes both pages wait for a later
    // refresh.
    if (!cast || !received) return;
    pages_.emplace();
    (*pages_)[0] = Rows(*cast, [](const std::string& name) {
      return Text("我对", name, "本次搭配的衣着赞不绝口，并投出了宝贵的一票");
    });
    (*pages_)[1] =
        Rows(*received, [](const std::string& name) { return Text(name, "对我本次搭配的衣着投出了宝贵的一票"); });
    // The rows are already sorted, so the cut drops the oldest: of 305 the last 5 go. The votes
    // cast have no such limit.
    if (Count((*pages_)[1]) > RECEIVED_SHOWN) (*pages_)[1].resize(RECEIVED_SHOWN);
    ShowPage();
    Hide("ImgGuildLoading");
  }

 private:
  template <class Describe>
  std::vector<RecordRow> Rows(const std::vector<core::DressVoteNote>& notes, Describe describe) const {
    std::vector<RecordRow> rows;
    for (const core::DressVoteNote& note : notes) {
      rows.push_back({note.time, Time::FormatTimeZone8(core.calendar, note.time), describe(note.name)});
    }
    // Votes of the same time keep the order of the notes.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RecordRow& a, const RecordRow& b) { return Time::CompareTimeStamp(a.time, b.time) > 0; });
    return rows;
  }

  void Select(int page) {
    page_ = page;
    // Before the records are there the choice is only remembered, and OnRefresh draws it.
    if (pages_) ShowPage();
  }

  void ShowPage() {
    Bind<Button>("BtnOne").SetEnabled(page_ != PAGE_CAST);
    Bind<Button>("BtnTwo").SetEnabled(page_ != PAGE_RECEIVED);
    Show("ImgRecordBg");
    Hide("ImgRecordBg1");
    // Pages count from 1, the array from 0.
    const std::vector<RecordRow>& rows = (*pages_)[page_ - 1];
    SetVisible("TxtNoData", rows.empty());
    list_.Fill(
        Count(rows),
        [&rows](const Cell& cell, int index) {
          const RecordRow& row = rows[index];
          if (index > 0) cell.SetImageObj(TAG_DIVIDER, "image/ui/common/line_divide");
          cell.SetTextObj(TAG_TIME, row.datetime);
          cell.SetTextObj(TAG_DESC, row.desc, {}, {.width = DESC_WIDTH});
        },
        [this, &rows](int index) {
          // Both texts are measured at the width the description is drawn with, so that a wrapped
          // text gets its full height. Heights of 0.03 and 0.06 make 0.09, and the spacing brings
          // the row to 0.11.
          const Number lines = game.Get<Ui>().CalcTextSize(1, rows[index].datetime, DESC_WIDTH).height +
                               game.Get<Ui>().CalcTextSize(1, rows[index].desc, DESC_WIDTH).height;
          return lines + ROW_SPACING;
        });
  }

  Table list_ = Bind<Table>("TbvRecordList");
  std::optional<std::array<std::vector<RecordRow>, 2>> pages_;
  int page_ = PAGE_CAST;
};

}  // namespace

void RegisterDressRecord(Ui& ui) { ui.AddClass<DressRecord>(UI_DRESS_RECORD); }

}  // namespace perlan::client
