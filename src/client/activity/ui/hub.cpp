// The event hub: the events with their pages beside the list, the VIP packs and the daily reading.
#include <algorithm>

#include "client/activity/activity.h"
#include "client/activity/pages.h"
#include "client/activity/plans.h"
#include "client/activity/ui/screens.h"
#include "client/activity/windows.h"
#include "client/game.h"
#include "client/ibshop/windows.h"
#include "client/return_back/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/activity/constants.h"
#include "core/avatar/avatar.h"
#include "core/me/me.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

// Drives the hub window with its three tabs for events, VIP packs and reading. RefreshEventList
// builds the entries from the event settings and their status, UpdateUnread writes the hints and
// badges, and the tables draw from entries_ and packs_ by row. A page of the chosen event opens
// beside the list and is closed when another tab is shown. Event pages reach back through
// ReloadEvent and the other overrides. Positions in current_ count from 1, table rows from 0.
enum HubTab { TAB_EVENTS, TAB_VIP, TAB_READ };

// The amount tags run on past the last name: the pairs for three amounts are 7 and 8, 9 and 10, 11
// and 12. A new tag placed after TAG_VIP_AMOUNT would collide with them.
enum VipCellTag {
  TAG_VIP_ICON = 1,
  TAG_VIP_TITLE,
  TAG_VIP_DESC,
  TAG_VIP_CLAIM,
  TAG_VIP_GOODS,
  TAG_VIP_GOODS_NAME,
  TAG_VIP_AMOUNT,  // and the tags after it, two for each amount
};

// Hot events first, then by id.
std::vector<const core::EventSetting*> InShowOrder(const core::EventSet& events) {
  // The pointers lead into the given set, so the result is good only while that set is unchanged.
  std::vector<const core::EventSetting*> sorted;
  for (const auto& [id, event] : events) sorted.push_back(&event);
  std::ranges::stable_sort(sorted, [](const core::EventSetting* a, const core::EventSetting* b) {
    // Hot events 7 and 3 with a plain event 1 come out as 3, 7, 1.
    return a->hot != b->hot ? a->hot : a->id < b->id;
  });
  return sorted;
}

// The lottery ranking opens on its rules.
int FirstPage(const EventEntry& entry) {
  return entry.nTypeName == "special_event" && entry.nId == core::SPECIAL_EVENT_LOTTERY_RANK ? 2 : 1;
}

class Hub final : public Window, public ActivityApi, public EventHub {
 public:
  using Window::Window;

  void OnOpen(const ActivityArgs& args) {
    game.Get<Ui>().CloseWindow(UI_RETURN);
    // Remembered so that OnRefresh can tell a new recharge from other changes.
    recharge_ = core.Get<core::Me>().GetBaseAttrib().nRecharge;
    entries_.clear();
    current_.reset();
    upgrade_ = args.upgrade;
    CloseOn("BtnClose");
    tabs_.OnPageActive([this](int tab) { OnPageActive(tab); });
    events_.OnCellButton([this](int row, int tag) {
      // The row counts from 0, while Select wants a position from 1.
      if (tag == EVENT_CELL_PLATE) Select(row + 1);
    });
    vip_.OnCellButton([this](int row, int tag) {
      if (tag == TAG_VIP_CLAIM) ClaimVipPack(row);
    });
    OnClick("BtnReadBook", [this] { Read(); });
    for (const char* button : {"BtnRecharge", "BtnRechargeBg"}) {
      OnClick(button, [this] {
        game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2});
        CloseHub();
      });
    }
    // Counted before the tab is chosen, because the choice depends on the counts.
    const Unread counts = UpdateUnread();
    HubTab tab = TAB_EVENTS;
    // Events come first, then VIP packs, then reading: with counts 0, 2 and 1 the VIP tab opens. A
    // request for the upgrade keeps the events tab whatever the counts.
    if (counts.events <= 0 && !upgrade_) {
      if (counts.vip > 0) {
        tab = TAB_VIP;
      } else if (counts.read > 0) {
        tab = TAB_READ;
      }
    }
    // Comes after the callbacks are set, as OnPageActive is what fills the tab.
    tabs_.SetActivePageIdx(tab);
  }

  // The entries built anew, and the list and the badges drawn from them: a claim, a draw or a finished jigsaw takes its
  // count off the tab as well as off its row. The page that is open stays.
  void ReloadEvent() override {
    // The entries must be new before UpdateUnread runs, since it writes the hints into them.
    RefreshEventList();
    UpdateUnread();
    events_.ReloadData();
  }
  void RefreshHub() override { ReloadEvent(); }
  // Lighter than ReloadEvent: the entries and their pages stay, and only hints and badges are
  // counted again.
  void RefreshHints() override {
    UpdateUnread();
    events_.ReloadData();
  }
  void CloseHub() override { Close(); }
  void ShowVipTab() override { tabs_.SetActivePageIdx(TAB_VIP); }
  std::shared_ptr<EventHub> Self() override { return std::dynamic_pointer_cast<EventHub>(shared_from_this()); }

 private:
  struct Unread {
    int events = 0;
    int vip = 0;
    int read = 0;
  };

  void OnClose() override {
    // The event page is a window of its own and would otherwise stay after the hub has gone.
    game.Get<Activity>().CloseEventWindow();
    // The entries' callbacks hold the hub.
    entries_.clear();
  }
  // Lets go of the entries on this way out too, for the same reason as in OnClose.
  void OnEnd() override { entries_.clear(); }

  void OnRefresh() override {
    const Number recharge = core.Get<core::Me>().GetBaseAttrib().nRecharge;
    // Other changes are ignored. The packs are drawn again only for a new recharge, on which the
    // claim buttons depend.
    if (recharge == recharge_) return;
    recharge_ = recharge;
    DrawVipPacks();
  }

  void OnPageActive(int tab) {
    if (tab == TAB_EVENTS) return UpdateEventList();
    // The event page belongs to the first tab only, so it goes before either of the others is
    // drawn.
    game.Get<Activity>().CloseEventWindow();
    if (tab == TAB_VIP) return RefreshVip();
    RefreshReadBook();
  }

  // Builds the entries in the order of the event types and returns the position to select when
  // none is chosen yet. That is 1, or the starter reward's position if the hub was opened for the
  // upgrade.
  int RefreshEventList() {
    entries_.clear();
    int byDefault = 1;
    const TimeStamp now = game.Now();
    // Weak, so that the entries do not keep the hub alive through their host.
    const std::weak_ptr<EventHost> host = std::dynamic_pointer_cast<EventHost>(shared_from_this());
    for (const core::EventTypeRow& row : core.Get<core::Activity>().GetEventOrder()) {
      const core::EventSet* events = game.Get<Activity>().GetEventSetting(row.type, row.name);
      if (!events) continue;
      std::shared_ptr<EventEntry> web;
      for (const core::EventSetting* event : InShowOrder(*events)) {
        const auto status = game.Get<Activity>().CheckEventStatus(row.type, row.name, event->id, now);
        // An event without a status or not meant to be shown gets no entry.
        if (!status || !status->shown) continue;
        if (row.name == "open_web_page") {
          // The web page events of one type row share a single entry. The first one shown gives it
          // its id, icon, hot mark and hint; later ones only add pages. It joins the list after
          // the loop.
          if (!web) {
            web = std::make_shared<EventEntry>(EventEntry{.nType = row.type,
                                                          .nId = event->id,
                                                          .sLabel = "限时精品",
                                                          .sIcon = event->GetText("icon"),
                                                          .bHot = event->hot && status->working,
                                                          .nHint = status->hint,
                                                          .host = host});
          }
          for (EventPage& page : plans_.MakeOpenWebPageEventPages(*web, *event))
            web->tbPages.push_back(std::move(page));
          continue;
        }
        auto entry =
            std::make_shared<EventEntry>(EventEntry{.nType = row.type,
                                                    .nId = event->id,
                                                    .sLabel = event->GetText("label").value_or(""),
                                                    .sIcon = event->GetText("icon"),
                                                    .bHot = event->hot && status->working,
                                                    .nHint = status->hint,
                                                    .bNew = game.Get<Activity>().IsNewActivity(row.type, event->id),
                                                    .nTypeName = row.name,
                                                    .host = host});
        // Each plan works on a copy of the event.
        const core::EventSetting copy = *event;
        // The entry exists before its pages because the plans are given it to work with.
        entry->tbPages = plans_.MakePages(row.name, *entry, copy);
        entries_.push_back(std::move(entry));
        if (row.name == "starter_reward" && upgrade_) {
          // Counted after the entry was added, so the count is its position from 1.
          byDefault = Count(entries_);
          // Used once; later rebuilds no longer pull the choice to the starter reward.
          upgrade_ = false;
        }
      }
      if (web) entries_.push_back(std::move(web));
    }
    // The time-limited reward's button follows the claim.
    if (const EventEntry* entry = Current(); entry && entry->nTypeName == "time_limited_reward")
      OpenEventPage(game, entries_[*current_ - 1], 1);
    return byDefault;
  }

  const EventEntry* Current() const {
    // A rebuild can shorten the list, so the position is checked on each use. One past the end
    // counts as no choice.
    if (!current_ || *current_ < 1 || *current_ > Count(entries_)) return nullptr;
    return entries_[*current_ - 1].get();
  }

  void UpdateEventList() {
    const int byDefault = RefreshEventList();
    // With nothing to show, the choice, the table and the open page are all cleared, and the steps
    // below may rely on an entry.
    if (entries_.empty()) {
      current_.reset();
      events_.Fill(0, {});
      return game.Get<Activity>().CloseEventWindow();
    }
    // A choice that is still in range survives the rebuild; otherwise the default takes its place.
    if (!Current()) current_ = byDefault;
    // Marked before the list is drawn, so the chosen row appears without its new mark.
    MarkViewed(*entries_[*current_ - 1]);
    DrawEvents();
    ShowCurrent();
  }

  void DrawEvents() {
    events_.Fill(Count(entries_), [this](const Cell& cell, int row) { DrawEvent(cell, row); });
  }

  // Page 1, or the rules of the lottery ranking; an entry without pages shows none.
  void ShowCurrent() {
    // The page that is open goes first, so that two never stand side by side. current_ must hold a
    // valid position here.
    game.Get<Activity>().CloseEventWindow();
    const int index = *current_ - 1;
    OpenEventPage(game, entries_[index], FirstPage(*entries_[index]));
  }

  void Select(int position) {
    // A press on the row already chosen does nothing, which leaves its page open as it is.
    if (position < 1 || position > Count(entries_) || position == current_) return;
    current_ = position;
    events_.ReloadData();
    ShowCurrent();
    // The rows were drawn before the mark was taken off, so they need a second drawing if it was.
    if (MarkViewed(*entries_[position - 1])) events_.ReloadData();
  }

  // Only the entry shown is marked.
  bool MarkViewed(EventEntry& entry) {
    // The shared web page entry carries no type name and is thus never marked.
    if (!entry.nTypeName || !game.Get<Activity>().IsNewActivity(entry.nType, entry.nId)) return false;
    game.Get<Activity>().SaveViewedActivityTable(entry.nType, entry.nId);
    // The entry read its mark when it was built, so saving the view alone would not change the
    // row.
    entry.bNew = false;
    UpdateUnread();
    return true;
  }

  void DrawEvent(const Cell& cell, int row) const {
    // A row beyond the entries is cleared rather than left with what the cell showed before.
    if (row < Count(entries_)) {
      DrawEventCell(cell, *entries_[row], current_ == row + 1);
    } else {
      cell.ClearObj();
    }
  }

  Unread UpdateUnread() {
    // The list holds the events that have something to claim: an entry that it leaves out has nothing left, such as
    // the one just claimed.
    const EventHints hints = game.Get<Activity>().EventHintNum();
    for (const auto& entry : entries_) {
      // Type and id are compared together, as the id alone need not be unique across types.
      const auto listed = std::ranges::find_if(
          hints.list, [&entry](const EventHint& hint) { return hint.nType == entry->nType && hint.nId == entry->nId; });
      entry->nHint = listed == hints.list.end() ? 0 : listed->nHint;
    }
    const Unread counts{hints.total, game.Get<Activity>().RewardVipNum(), game.Get<Activity>().RewardReadNum()};
    ShowBadge("ImgExActivityUnread", "TxtExActivityUnread", counts.events);
    ShowBadge("ImgVipUnread", "TxtVipUnread", counts.vip);
    ShowBadge("ImgBookUnread", "TxtBookUnread", counts.read);
    SetVisible("ImgExActivityNew", game.Get<Activity>().CheckUnViewedActivity());
    return counts;
  }

  void ShowBadge(std::string_view image, std::string_view text, int count) const {
    // At zero both the image and the number are hidden, and the old text is left unset.
    SetVisible(image, count > 0);
    SetVisible(text, count > 0);
    if (count > 0) SetTxt(text, count);
  }

  void RefreshVip() {
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    const bool recharged = base.nRecharge > 0;
    // A player who has never recharged sees the recharge button in place of the VIP frame.
    SetVisible("WndVipFrame", recharged);
    SetVisible("BtnRechargeBg", !recharged);
    if (recharged) {
      SetImage("ImgCurrentVip", game.Get<Scene>().GetVipImg(base.nVipLevel, 2));
      Number threshold = 0;
      // With 30 recharged and the next level at 100, the tip asks for 70 more, the text reads
      // 30/100 and the bar stands at 0.3. No setting for the next level means the top is reached.
      if (const core::VipLevelSetting* next = core.Get<core::Vip>().GetVipLevelSetting(base.nVipLevel + 1)) {
        threshold = next->recharge;
        Show("ImgNextVip");
        SetImage("ImgNextVip", game.Get<Scene>().GetVipImg(base.nVipLevel + 1, 2));
        SetTxt("TxtRechargeTip", Text("再充值", FloorToInt(threshold - base.nRecharge), "钻石，即获赠会员",
                                      base.nVipLevel + 1, "大礼包，成为："));
      } else {
        const core::VipLevelSetting* own = core.Get<core::Vip>().GetVipLevelSetting(base.nVipLevel);
        threshold = own ? own->recharge : base.nRecharge;
        Hide("ImgNextVip");
        SetTxt("TxtRechargeTip", "您的会员等级已达到最高，享受全部会员特权！");
      }
      SetTxt("TxtVipProgress", Text(base.nRecharge, "/", threshold));
      // A threshold of zero counts as reached and fills the bar, which also avoids the division.
      Bind<Progress>("PrgVipProgress").SetProgress(threshold > 0 ? base.nRecharge / threshold : 1);
    }
    DrawVipPacks();
  }

  void DrawVipPacks() {
    // Replaced before the table is filled, since drawing and claiming both look packs up by row.
    packs_ = game.Get<Activity>().GetVipActList();
    vip_.Fill(Count(packs_), [this](const Cell& cell, int row) { DrawVipPack(cell, row); });
  }

  void DrawVipPack(const Cell& cell, int row) const {
    if (row >= Count(packs_)) return;
    const VipAct& pack = packs_[row];
    cell.SetImageObj(TAG_VIP_ICON, game.Get<Scene>().GetVipImg(pack.nVipLevel, 2));
    cell.SetTextObj(TAG_VIP_TITLE, pack.nVipLevel == 0 ? "首充大礼包" : Text("会员", pack.nVipLevel, "大礼包"));
    cell.SetTextObj(TAG_VIP_DESC, pack.sDesc);
    // One kind of goods is drawn: the pet before the costume, and the amounts only if the pack has
    // neither.
    if (pack.nPetId) {
      cell.SetImageObj(TAG_VIP_GOODS, "image/ui/common/item_box_size_1");
      cell.SetTextObj(TAG_VIP_GOODS_NAME, "非洲鹦鹉");
    } else if (pack.nCostumeId) {
      const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(*pack.nCostumeId);
      cell.SetImageObj(TAG_VIP_GOODS, "image/ui/common/reward_avatar_icon_size_1");
      cell.SetTextObj(TAG_VIP_GOODS_NAME, costume ? costume->name : "");
    } else {
      const std::pair<std::string_view, Number> amounts[] = {{"image/ui/player/money2_size_2", pack.nMoney2},
                                                             {"image/ui/player/energy_size_2", pack.nEnergy},
                                                             {"image/ui/player/money1_size_2", pack.nMoney1}};
      // Counts only the amounts drawn, so no gap is left. With no money2, 5 energy and 100 money1,
      // energy takes tags 7 and 8 and money1 takes 9 and 10.
      int slot = 0;
      for (const auto& [icon, amount] : amounts) {
        if (amount <= 0) continue;
        cell.SetImageObj(TAG_VIP_AMOUNT + 2 * slot, icon);
        cell.SetTextObj(TAG_VIP_AMOUNT + 2 * slot + 1, amount);
        ++slot;
      }
    }
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    if (pack.bRewarded) {
      cell.SetBtnObj(TAG_VIP_CLAIM, {.normal = "image/ui/common/btn_size_4_disable_9sprite"}, "已领取");
    } else if (pack.nVipLevel > base.nVipLevel || (pack.nVipLevel == 0 && base.nRecharge <= 0)) {
      cell.SetBtnObj(TAG_VIP_CLAIM, {.normal = "image/ui/common/btn_size_4_9sprite"}, "领取");
    } else {
      cell.SetBtnObj(TAG_VIP_CLAIM, WithHighlight("image/ui/common/btn_size_6_9sprite"), "领取");
    }
  }

  void ClaimVipPack(int row) {
    if (row < 0 || row >= Count(packs_)) return;
    // A copy, because DrawVipPacks below replaces packs_ while the notice still needs this pack.
    const VipAct pack = packs_[row];
    if (pack.bRewarded) return;
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    // This test and the level 0 test below mirror those in DrawVipPack; change them together, or
    // the button's look and its effect part ways.
    if (pack.nVipLevel > base.nVipLevel) {
      return AskToRecharge("您未达到领取会员礼包条件，请充值提升会员等级领取大礼包！");
    }
    if (pack.nVipLevel == 0 && base.nRecharge <= 0) {
      return AskToRecharge("您还未充值，不能领取首充大礼包，请充值后领取大礼包！");
    }
    if (!game.Get<Activity>().RewardVipPack(pack.nVipLevel)) return;
    // A claimed level 0 pack leaves the list here, so the rows after it move up by one.
    DrawVipPacks();
    std::string text = Text("恭喜你获得了会员", pack.nVipLevel, "礼包！");
    if (pack.nCostumeId) {
      const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(*pack.nCostumeId);
      text = Text("恭喜你获得了", costume ? costume->name : "");
    }
    Callback then;
    if (pack.nPetId) then = [this] { game.Get<Ui>().Notice("领取成功", "快去上海的家中看看可爱的鹦鹉吧！"); };
    // Without a pet an empty callback is passed as it is, so nothing empty gets wrapped and called
    // later.
    game.Get<Ui>().Notice("领取成功", text, then ? Keep(std::move(then)) : Callback{});
    UpdateUnread();
  }

  void AskToRecharge(std::string text) {
    game.Get<Ui>().Confirm("提示", std::move(text), {"充值", "确定"}, Keep([this] {
                             game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2});
                             CloseHub();
                           }));
  }

  void RefreshReadBook() {
    SetTxt("TxtEnergy", core::ACT_READ_REWARD_ENERGY);
    SetTxt("TxtBookTip",
           Text("读书养性，让气质、性格、涵养都得以升华，使人温文尔雅。\n\n",
                "每日的阅读时间为12-14点和18-20点\n今天的读物是 ", game.Get<Activity>().GetBook().value_or("")));
    const Button read = Bind<Button>("BtnReadBook");
    // Only the look changes. The button can be pressed at other times too, and Read then explains
    // why not.
    if (game.Get<Activity>().CanRead()) {
      read.SetImages(WithHighlight("image/ui/common/btn_size_4_9sprite"));
    } else {
      read.SetImages({.normal = "image/ui/common/btn_size_4_uu_9sprite"});
    }
  }

  void Read() {
    if (!game.Get<Activity>().CanRead()) {
      const int hour = Time::BuildTime(core.calendar, game.Now()).nHour;
      // Taken as the day's last window, so READ_HOUR_LIST must be non-empty and in order of time.
      const core::ReadHours& last = core::READ_HOUR_LIST.back();
      std::string text = "每日中午12点至14点以及晚上18点至20点书屋开放，现在时间未到，请耐心等待";
      // The order of the tests picks the reason. With windows from 12 to 14 and 18 to 20, hour 21
      // is over for today, hour 13 has been read already, and hour 16 keeps the first text.
      if (hour >= last.start + last.length) {
        text = "非常抱歉今天的阅读时间已过，请明天再来！";
      } else if (std::ranges::any_of(core::READ_HOUR_LIST, [hour](const core::ReadHours& window) {
                   return hour >= window.start && hour < window.start + window.length;
                 })) {
        text = "您已经阅读过了，无法重复阅读，请在下次阅读时间再来！";
      }
      return game.Get<Ui>().Notice("提示", text);
    }
    if (game.Get<Activity>().ReadBook()) {
      game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nEnergy = core::ACT_READ_REWARD_ENERGY}});
      RefreshReadBook();
    }
    // Counts again after a failed reading as well, so the badge follows the present state.
    UpdateUnread();
  }

  // The plans keep their tie to this hub through the reference given here, so they cannot outlive
  // it.
  EventPlans plans_{game, *this};
  Pages tabs_ = Bind<Pages>("PageActivity");
  Table events_ = Bind<Table>("TbvEvent");
  Table vip_ = Bind<Table>("TbvVip");
  // Shared, since an open event page may hold an entry after a rebuild has dropped it from the
  // list.
  std::vector<std::shared_ptr<EventEntry>> entries_;
  std::optional<int> current_;  // from 1
  std::vector<VipAct> packs_;
  Number recharge_ = 0;
  bool upgrade_ = false;
};

}  // namespace

void RegisterHub(Ui& ui) { ui.AddClass<Hub>(UI_ACTIVITY); }

}  // namespace perlan::client
