// The returning player's events, shown in the event page windows as the event hub shows the timed ones, and the
// welcome-back letter that leads to them.
#include <algorithm>

#include "client/activity/claims.h"
#include "client/activity/pages.h"
#include "client/activity/period.h"
#include "client/activity/windows.h"
#include "client/game.h"
#include "client/return_back/return_back.h"
#include "client/return_back/ui/screens.h"
#include "client/return_back/windows.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/return_back/return_back.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Keeps one entry per shown event, with its pages already built, and opens the chosen entry in a
// separate event window. That window reaches back through EventHost to have the list rebuilt after
// a claim.
class ReturnScreen final : public Window, public EventHost {
 public:
  using Window::Window;

  void OnOpen() {
    game.Get<Ui>().CloseWindow(UI_ACTIVITY);
    entries_.clear();
    current_.reset();
    CloseOn("BtnClose");
    Hide("BtnEvent");
    // Table rows count from 0 while positions in this class count from 1, hence the added one.
    list_.OnCellButton([this](int row, int tag) {
      if (tag == EVENT_CELL_PLATE) Select(row + 1);
    });
    // Page 0 holds the event list. Turning to another page closes the event window, which is not
    // part of this screen and would otherwise stay open.
    tabs_.OnPageActive([this](int page) {
      if (page == 0) return UpdateEventList();
      game.Get<Return>().CloseEventWindow();
    });
    tabs_.SetActivePageIdx(0);
  }

  // Rebuilds the entries and redraws the list, but leaves the choice and the open event page
  // alone. The number of rows given to the last Fill stays too, so the cell drawer has to cope
  // with a shorter list.
  void ReloadEvent() override {
    RefreshEventList();
    list_.ReloadData();
  }
  void RefreshHub() override { ReloadEvent(); }
  void RefreshHints() override { ReloadEvent(); }
  void CloseHub() override { Close(); }

 private:
  // The event window must be closed along with the screen. Emptying the entries also matters for
  // lifetime: claim callbacks inside their pages hold this screen through Pin, and the screen
  // holds the entries, so the cycle would keep both alive.
  void OnClose() override {
    game.Get<Return>().CloseEventWindow();
    entries_.clear();
  }

  // Builds every entry anew from the rules, so statuses, hints and new marks are as of one moment,
  // taken once before the loop.
  void RefreshEventList() {
    entries_.clear();
    const TimeStamp now = game.Now();
    // Weak because the screen owns the entries; a strong pointer here would be a cycle.
    const std::weak_ptr<EventHost> host = std::dynamic_pointer_cast<EventHost>(shared_from_this());
    for (const core::EventTypeRow& row : core.Get<core::Return>().events().GetEventOrder()) {
      std::vector<const core::EventSetting*> events;
      for (const auto& [id, event] : game.Get<Return>().GetEventSetting(row.type)) events.push_back(&event);
      // Within a type hot events come first, then lower ids: ids 1, 2 and a hot 3 end up as 3, 1,
      // 2. Types keep the order the rules give them, since each is sorted by itself.
      std::ranges::stable_sort(events, [](const core::EventSetting* a, const core::EventSetting* b) {
        return a->hot != b->hot ? a->hot : a->id < b->id;
      });
      for (const core::EventSetting* event : events) {
        const core::EventStatus status = game.Get<Return>().CheckEventStatus(row.type, row.name, event->id, now);
        if (!status.shown) continue;
        // An event that is shown but not working loses its hot mark here, though it was still
        // sorted among the hot ones.
        auto entry =
            std::make_shared<EventEntry>(EventEntry{.nType = row.type,
                                                    .nId = event->id,
                                                    .sLabel = event->GetText("label").value_or(""),
                                                    .sIcon = event->GetText("icon"),
                                                    .bHot = event->hot && status.working,
                                                    .nHint = status.hint,
                                                    .bNew = game.Get<Return>().IsNewActivity(row.type, event->id),
                                                    .nTypeName = row.name,
                                                    .host = host});
        // The page builders read the type and id from the entry, so it has to be filled in before
        // they run.
        entry->tbPages = MakePages(row.name, *entry, *event);
        entries_.push_back(std::move(entry));
      }
    }
  }

  // Runs whenever page 0 becomes active. With nothing to show it drops the choice, empties the
  // table and closes the event window.
  void UpdateEventList() {
    RefreshEventList();
    if (entries_.empty()) {
      current_.reset();
      list_.Fill(0, {});
      return game.Get<Return>().CloseEventWindow();
    }
    // The old position is kept while it still fits; position 5 in a list of 3 falls back to 1.
    if (!current_ || *current_ > Count(entries_)) current_ = 1;
    // Marked before the table is filled, so the chosen row is drawn without its new mark from the
    // start.
    MarkViewed(*entries_[*current_ - 1]);
    list_.Fill(Count(entries_), [this](const Cell& cell, int row) { RefreshEventCell(cell, row); });
    ShowCurrent();
  }

  // Needs current_ to be set and within the list, which both callers see to first. The previous
  // event window is closed before the next one opens.
  void ShowCurrent() {
    game.Get<Return>().CloseEventWindow();
    OpenEventPage(game, entries_[*current_ - 1], 1);
  }

  // Pressing the row already chosen does nothing. An empty current_ equals no position, so a first
  // choice passes the test.
  void Select(int position) {
    if (position < 1 || position > Count(entries_) || position == current_) return;
    current_ = position;
    list_.ReloadData();
    ShowCurrent();
    // The first reload moved the highlight; a second is needed only when the entry was new and has
    // just lost that mark.
    if (MarkViewed(*entries_[position - 1])) list_.ReloadData();
  }

  // True when the entry was new until now, which tells the caller that its row needs redrawing.
  bool MarkViewed(EventEntry& entry) {
    if (!game.Get<Return>().IsNewActivity(entry.nType, entry.nId)) return false;
    game.Get<Return>().SaveViewedActivityTable(entry.nType, entry.nId);
    entry.bNew = false;
    return true;
  }

  void RefreshEventCell(const Cell& cell, int row) const {
    // After a reload the table may ask for more rows than there are entries; those cells are
    // emptied.
    if (row < Count(entries_)) {
      DrawEventCell(cell, *entries_[row], current_ == row + 1);
    } else {
      cell.ClearObj();
    }
  }

  // The type's name picks the builder. A name not listed here gives no pages, yet its entry stays
  // in the list.
  std::vector<EventPage> MakePages(std::string_view type, const EventEntry& entry, const core::EventSetting& event) {
    if (type == "notice") return MakeNoticePages(entry, event);
    if (type == "pay_reward") return MakePayRewardPages(entry, event);
    if (type == "return_buy") return MakeReturnBuyPages(entry, event);
    if (type == "series_login") return MakeSeriesLoginPages(entry, event);
    return {};
  }

  DayText DateOf(std::optional<int> days) const {
    auto [text, time] = game.Get<Return>().EscapeDateTime(days);
    return {std::move(text), time};
  }

  // The setting gives both dates as days after the start of the player's own return period. With a
  // start on 5 March, a begin of 0 and an end of 2 become "3月5日" and "3月7日". A date the setting
  // lacks is passed on as missing, not as day 0.
  std::string Period(const core::EventSetting& event) const {
    const std::optional<int> begin = event.GetInt("begin_date");
    const std::optional<int> end = event.GetInt("end_date");
    return JoinPeriod(begin ? std::optional(DateOf(begin)) : std::nullopt,
                      end ? std::optional(DateOf(end)) : std::nullopt, "游戏运营期间");
  }

  std::string Escaped(const core::EventSetting& event, std::string_view field) const {
    return game.Get<Return>().EscapeDesc(event.GetText(field).value_or(""));
  }

  // A strong pointer for callbacks that may run after the page is built: whoever holds it keeps
  // the screen alive.
  std::shared_ptr<EventHost> Pin() { return std::dynamic_pointer_cast<EventHost>(shared_from_this()); }

  std::vector<EventPage> MakeNoticePages(const EventEntry&, const core::EventSetting& event) {
    return {TextPage{.sTime = Period(event), .sContent = Escaped(event, "content")}};
  }

  std::vector<EventPage> MakePayRewardPages(const EventEntry& entry, const core::EventSetting& event) {
    RechargeRewardPage page{.sTime = Period(event),
                            .sContent = Escaped(event, "desc"),
                            .sImage = event.GetText("picture").value_or(""),
                            .bShowBigImg = event.GetFlag("show_big_img")};
    // Copied out because the callback runs later, when a reload may already have replaced the
    // entry.
    const std::pair<int, int> keys{entry.nType, entry.nId};
    FillRechargeClaim(
        game, page, event.Terms<core::RechargePrize>(), core.Get<core::Return>().CountRecharge(event),
        [this, keys] { return game.Get<Return>().EventAction(keys.first, keys.second); }, Pin(),
        [host = Pin()] { host->ReloadEvent(); });
    return {page};
  }

  // Gives two pages: an introduction, which is a cover if the event has a picture and plain text
  // if not, and then the goods.
  std::vector<EventPage> MakeReturnBuyPages(const EventEntry& entry, const core::EventSetting& event) {
    std::vector<EventPage> pages;
    const std::string picture = event.GetText("picture").value_or("");
    if (!picture.empty()) {
      pages.push_back(CoverPage{.sImage = picture,
                                .bShowBigImg = event.GetFlag("show_big_img"),
                                .sContent = Escaped(event, "desc"),
                                .sBtnText = "去购买",
                                .bBtnEnable = true});
    } else {
      pages.push_back(TextPage{.sTime = Period(event),
                               .sContent = Escaped(event, "desc"),
                               .bShowBtn = true,
                               .sBtnBack = "去购买",
                               .bBtnEnable = true,
                               .bHidePagger = true});
    }
    const std::optional<int> begin = event.GetInt("begin_date");
    const std::optional<int> end = event.GetInt("end_date");
    // The end time needs both dates: with an end but no begin the goods page gets none. With 0 and
    // 6 it is the period's start plus six days.
    GoodsPage goods{.sTime = Period(event),
                    .tbGoods = event.Terms<core::ReturnSale>().goods,
                    .tbEndTime = begin && end ? std::optional(DateOf(end).time) : std::nullopt,
                    .sEventType = "time_limited_buy"};
    goods.fnCallback = [this, keys = std::pair{entry.nType, entry.nId}](const core::EventGoods& wanted) {
      // The goods are checked on the client first, and a failed check sends nothing.
      return CanBuyGoods(game, wanted) && game.Get<Return>().EventAction(keys.first, keys.second, Encode(wanted));
    };
    pages.push_back(std::move(goods));
    return pages;
  }

  std::vector<EventPage> MakeSeriesLoginPages(const EventEntry& entry, const core::EventSetting& event) {
    ClaimListPage claims{.nType = "series_login", .nId = event.id};
    // Checks in order that the row is a login day, that it is the day now due, that it is not yet
    // taken and that the player has logged in often enough. With day 3 due after 2 logins,
    // pressing day 2 fails on the wrong day and pressing day 3 on too few logins.
    claims.fnCallback = [this, host = Pin(), keys = std::pair{entry.nType, entry.nId}](const ClaimRow& row) {
      const auto* day = std::get_if<core::SeriesLoginRow>(&row);
      if (!day) return false;
      // Asked for at each press, not when the page is built, because the due day may have moved on
      // since.
      const core::SeriesLoginDay due = core.Get<core::Me>().GetSeriesLoginDay(keys.second, game.Now());
      if (day->day != due.day) {
        game.Get<Ui>().Notice("提示", "无法领取非对应的天数的奖励！");
        return false;
      }
      if (due.taken) {
        game.Get<Ui>().Notice("提示", "奖励已经领取！");
        return false;
      }
      if (due.day > due.loginDays) {
        game.Get<Ui>().Notice("提示", "登录天数不足！");
        return false;
      }
      // The rules may still refuse; then the list is not reloaded and the claim counts as failed.
      if (!game.Get<Return>().EventAction(keys.first, keys.second, Encode(*day))) return false;
      host->ReloadEvent();
      return true;
    };
    const std::string picture = event.GetText("picture").value_or("");
    return {BannerPage{.nType = "series_login",
                       .sImage = picture,
                       .bShowBigImg = event.GetFlag("show_big_img"),
                       .sBtnAction = "去领奖"},
            TextPage{.nType = "series_login",
                     .sTime = Period(event),
                     .sContent = Escaped(event, "content"),
                     .bShowBtn = true,
                     .sBtnBack = "去领奖",
                     .bBtnEnable = true},
            std::move(claims)};
  }

  Pages tabs_ = Bind<Pages>("PageActivity");
  Table list_ = Bind<Table>("TbvEvent");
  // Shared because an entry is also handed to the event page when it is opened.
  std::vector<std::shared_ptr<EventEntry>> entries_;
  // Position in entries_ counted from 1; empty while nothing is chosen.
  std::optional<int> current_;
};

class ReturnMail final : public Window {
 public:
  using Window::Window;

  bool OnOpen() {
    // Asks again whether a period runs, and answers false before the guide record is saved or the
    // button is set up.
    if (core.Get<core::Me>().GetReturnLeaveDay(game.Now()).days <= 0) return false;
    game.Get<Ui>().SaveGuideRecord("return_mail");
    OnClick("BtnReturn", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_RETURN);
    });
    return true;
  }
};

}  // namespace

void RegisterReturnWindows(Ui& ui) {
  ui.AddClass<ReturnScreen>(UI_RETURN);
  ui.AddClass<ReturnMail>(UI_RETURN_MAIL);
}

}  // namespace perlan::client
