// A list of reward rows, each with up to four prizes, a line of progress and a claim button: the daily VIP welfare,
// the days of a consecutive recharge and the days of a returning player's login series.
#include "client/activity/pages/page_kit.h"
#include "client/activity/pages/screens.h"
#include "client/activity/windows.h"
#include "client/avatar/avatar.h"
#include "client/ibshop/windows.h"
#include "client/item/item.h"
#include "client/reward/windows.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/me/me.h"
#include "core/money_history/money_history.h"
#include "core/return_back/return_back.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

// Copies the rows of one of three settings tables at opening, and from then on picks the path for
// a row by the type its variant holds. Kind and event id must be set before LoadRows, which
// chooses the table by them. Drawing asks for the player's progress anew each time; a touch on the
// claim button goes through Press, which checks that progress again, to ClaimRowOf, where the
// page's callback decides. An accepted claim redraws the grid and opens the reward window.
constexpr int SLOTS = 4;
// A slot's button has tag 6 + 4 * slot, so the buttons are 6, 10, 14 and 18, with the picture at
// the button's tag minus 3 and the amount at minus 2. Together they stay within 3 to 18, between
// TAG_PROGRESS and TAG_CLAIM; a fifth slot would put its picture on 19, the claim button's tag.
constexpr int FIRST_SLOT_TAG = 6;
constexpr int SLOT_TAG_STEP = 4;
constexpr Size SLOT{0.08, 0.1};

enum Tag { TAG_FRAME = 1, TAG_PROGRESS = 2, TAG_CLAIM = 19 };

enum class Kind { VipWelfare, SeriesRecharge, SeriesLogin };

// A type that matches neither name, an empty one included, gives the VIP welfare list instead of
// an error.
Kind KindOf(std::string_view type) {
  if (type == "series_recharge") return Kind::SeriesRecharge;
  if (type == "series_login") return Kind::SeriesLogin;
  return Kind::VipWelfare;
}

// The login row names its prize list differently from the other two, so the branch has to be
// settled at compile time for each type. The result refers into the row and must not outlive it.
const std::vector<core::RewardEntry>& RewardsOf(const ClaimRow& row) {
  return std::visit(
      [](const auto& setting) -> const std::vector<core::RewardEntry>& {
        if constexpr (std::is_same_v<std::decay_t<decltype(setting)>, core::SeriesLoginRow>) {
          return setting.rewards;
        } else {
          return setting.reward;
        }
      },
      row);
}

class ClaimListView final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const EventPageArgs& args) {
    entry_ = args.entry;
    page_ = entry_ ? PageOf<ClaimListPage>(*entry_, args.page) : nullptr;
    if (!page_) return false;
    kind_ = KindOf(page_->nType);
    eventId_ = page_->nId.value_or(0);
    LoadRows();
    SetTxt("TxtTitle", entry_->sLabel);
    grid_.OnCellButton([this](int index, int tag) { Touch(index, tag); });
    Reload();
    return true;
  }

 private:
  // Appends without clearing, so a second call would show each row twice. Rows keep the order of
  // their table.
  void LoadRows() {
    switch (kind_) {
      case Kind::VipWelfare:
        for (const auto& [id, row] : core.Get<core::Vip>().GetVipWelfareSetting()) rows_.emplace_back(row);
        return;
      case Kind::SeriesRecharge:
        // An event without a recharge table leaves the list empty, and the page still opens.
        if (const auto* days = core.Get<core::Activity>().GetSeriesRechargeSetting(eventId_)) {
          for (const auto& [day, row] : *days) rows_.emplace_back(row);
        }
        return;
      case Kind::SeriesLogin:
        for (const core::SeriesLoginRow& row : core.Get<core::Return>().GetSeriesLoginSetting(eventId_))
          rows_.emplace_back(row);
        return;
    }
  }

  // Fills the grid from the rows already loaded. The buttons and progress change all the same,
  // because the draw methods ask for the player's state themselves.
  void Reload() {
    grid_.Fill(Count(rows_), 1, [this](const Cell& cell, int index) { Draw(cell, index); });
  }

  // Drawing.

  void Draw(const Cell& cell, int index) const {
    const ClaimRow& row = rows_[index];
    cell.SetImageObj(TAG_FRAME, "image/ui/common/frame_size_17_9sprite");
    const std::vector<core::RewardEntry>& rewards = RewardsOf(row);
    // Prizes past the fourth get no slot here, though ClaimRowOf still goes through the whole
    // list.
    for (int slot = 0; slot < std::min(Count(rewards), SLOTS); ++slot) DrawPrize(cell, slot, rewards[slot]);
    if (const auto* day = std::get_if<core::SeriesRechargeSetting>(&row)) return DrawRechargeDay(cell, *day);
    if (const auto* day = std::get_if<core::SeriesLoginRow>(&row)) return DrawLoginDay(cell, *day);
    DrawWelfare(cell, std::get<core::VipWelfareSetting>(row));
  }

  // Shows one thing for each prize, the first that is set in the order costume, star costume,
  // item, diamonds, energy, cash. An entry with both an item and diamonds shows just the item, and
  // one with nothing set leaves an empty frame.
  void DrawPrize(const Cell& cell, int slot, const core::RewardEntry& prize) const {
    const int tag = FIRST_SLOT_TAG + slot * SLOT_TAG_STEP;
    const Placement place{.x = 0.1 + 0.12 * slot, .y = 0.45};
    cell.SetBtnObj(tag, {"image/ui/common/frame_size_6_9sprite"}, "", {}, place);
    const std::optional<int> costume = prize.costume ? prize.costume : prize.star_costume;
    if (costume) return cell.SetImageObj(tag - 3, FitCostumeIcon(game, *costume, SLOT), place);
    const auto amount = [&](std::string_view image, auto value) {
      cell.SetImageObj(tag - 3, image, place);
      cell.SetTextObj(tag - 2, Text("×", value), {}, {.x = place.x, .y = 0.2});
    };
    if (prize.item_id) return amount(game.Get<Item>().GetItemIcon(*prize.item_id, 2), prize.item_count);
    if (prize.money2 > 0) return amount("image/ui/common/money2_reward_size_3", prize.money2);
    if (prize.energy > 0) return amount("image/ui/common/energy_reward_size_3", prize.energy);
    if (prize.money1 > 0) amount("image/ui/common/money1_reward_size_3", prize.money1);
  }

  void Claim(const Cell& cell, const ButtonImages& look, std::string_view label) const {
    cell.SetBtnObj(TAG_CLAIM, look, label, {}, {.x = 0.88});
  }

  void Line(const Cell& cell, const std::string& text) const {
    cell.SetTextObj(TAG_PROGRESS, text, {.color = "#BE7D17"}, {.x = 0.1, .y = 0.85, .anchorX = 0});
  }

  // The paid diamonds recharged on the row's day, counted from today as the current day.
  Number Recharged(const core::SeriesRechargeSetting& row, const core::SeriesRechargeDay& now) const {
    // Earlier days are shown as met in full without asking the history.
    if (row.day < now.day) return row.need_recharge;
    // The row's date is found by shifting today: with day 3 current, the row of day 5 looks at the
    // day that starts two days from now.
    const TimeStamp day =
        Time::GetDayStartTime(Time::AddTime(game.Now(), {.days = static_cast<Number>(row.day - now.day)}));
    const Number amount = core.Get<core::MoneyHistory>().CountRechargeRecord(day, day);
    // Capped for display, so 500 recharged against a need of 300 reads 300/300.
    return std::min(amount, row.need_recharge);
  }

  void DrawRechargeDay(const Cell& cell, const core::SeriesRechargeSetting& row) const {
    const core::SeriesRechargeDay now = core.Get<core::Me>().GetSeriesRechargeDay(eventId_, game.Now());
    Line(cell, Text("累计第", row.day, "天充值", row.need_recharge, "钻石可获得（", Recharged(row, now), "/",
                    row.need_recharge, "）"));
    // With day 3 current and not yet taken, row 2 is grey as claimed, row 4 is grey as not open,
    // and row 3 alone goes on to the checks below. Once day 3 is taken its row turns grey as well.
    if (row.day != now.day || now.taken) return Claim(cell, BTN_GREY, row.day <= now.day ? "已领取" : "未开启");
    if (!now.canTake) return Claim(cell, BTN_ORANGE, "充值");
    Claim(cell, BTN_CYAN, "领取");
  }

  void DrawLoginDay(const Cell& cell, const core::SeriesLoginRow& row) const {
    const core::SeriesLoginDay now = core.Get<core::Me>().GetSeriesLoginDay(eventId_, game.Now());
    Line(cell, Text("累计登录", row.day, "天可获得（已累计登录", now.loginDays, "天）"));
    if (row.day < now.day || now.taken) return Claim(cell, BTN_GREY, "已领取");
    // The row in turn also needs its login: with row 3 in turn and 2 days logged in, row 3 stays
    // closed until the third login day.
    if (row.day > now.day || now.day > now.loginDays) return Claim(cell, BTN_GREY, "未开启");
    Claim(cell, BTN_CYAN, "领取");
  }

  void DrawWelfare(const Cell& cell, const core::VipWelfareSetting& row) const {
    Line(cell, Text("会员等级达到", row.req_vip, "级，每日可领取！"));
    if (core.Get<core::Me>().IsGetVipWelfare(game.Now(), row.id)) return Claim(cell, BTN_GREY, "已领取");
    // Orange marks a VIP level that is too low. The button can still be touched, and Press then
    // offers a recharge.
    Claim(cell, core.Get<core::Me>().GetBaseAttrib().nVipLevel < row.req_vip ? BTN_ORANGE : BTN_CYAN, "领取");
  }

  // Touches.

  void Touch(int index, int tag) {
    if (index < 0 || index >= Count(rows_)) return;
    if (tag == TAG_CLAIM) return Press(rows_[index]);
    // Undoes the tag layout: tag 10 gives slot 1 with no remainder, while tag 11 leaves 1 and is
    // dropped. The test for a negative slot is needed too, since tag 2 gives slot -1 with
    // remainder 0.
    const int slot = (tag - FIRST_SLOT_TAG) / SLOT_TAG_STEP;
    const std::vector<core::RewardEntry>& rewards = RewardsOf(rows_[index]);
    if ((tag - FIRST_SLOT_TAG) % SLOT_TAG_STEP != 0 || slot < 0 || slot >= std::min(Count(rewards), SLOTS)) return;
    const core::RewardEntry& prize = rewards[slot];
    game.Get<Ui>().OpenWindow(UI_SIGNIN_DETAIL, {.tbReward = {.money1 = prize.money1,
                                                              .money2 = prize.money2,
                                                              .energy = prize.energy,
                                                              .item_id = prize.item_id,
                                                              .item_count = prize.item_count,
                                                              .costume = prize.costume,
                                                              .star_costume = prize.star_costume,
                                                              .status = STATUS_VIP_WELFARE}});
  }

  void Press(const ClaimRow& row) {
    if (const auto* day = std::get_if<core::SeriesRechargeSetting>(&row)) {
      const core::SeriesRechargeDay now = core.Get<core::Me>().GetSeriesRechargeDay(eventId_, game.Now());
      // Grey recharge rows are ignored in silence, unlike those of the other two kinds, which
      // answer with a notice.
      if (day->day != now.day || now.taken) return;
      if (!now.canTake) return OpenMall();
      return ClaimRowOf(row);
    }
    if (const auto* day = std::get_if<core::SeriesLoginRow>(&row)) {
      const core::SeriesLoginDay now = core.Get<core::Me>().GetSeriesLoginDay(eventId_, game.Now());
      // The order of the tests picks the message. With 4 login days and row 3 in turn, row 5 lacks
      // login days, row 4 is told to wait its turn, and row 2 is already claimed.
      if (day->day > now.loginDays) return game.Get<Ui>().Notice("提示", "登录天数不足！");
      if (day->day > now.day) return game.Get<Ui>().Notice("提示", "请先按顺序领取奖励！");
      if (day->day < now.day || now.taken) return game.Get<Ui>().Notice("提示", "奖励已经领取！");
      return ClaimRowOf(row);
    }
    const auto& welfare = std::get<core::VipWelfareSetting>(row);
    if (core.Get<core::Me>().IsGetVipWelfare(game.Now(), welfare.id)) {
      return game.Get<Ui>().Notice("提示", "当前奖励已领取，请不要重复领取！");
    }
    if (core.Get<core::Me>().GetBaseAttrib().nVipLevel < welfare.req_vip) {
      return game.Get<Ui>().Confirm("提示", "您未达到领取会员礼包条件，请充值提升会员等级领取大礼包！",
                                    {"充值", "确定"}, Keep([this] { OpenMall(); }));
    }
    ClaimRowOf(row);
  }

  void OpenMall() {
    // The callback redraws the grid, so that a recharge made in the mall can show in the progress
    // and the buttons.
    game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2, .fnCallback = Keep([this] { Reload(); })});
  }

  // Without a callback, or when it refuses, nothing is redrawn and no reward is shown. The row
  // refers into rows_ and is read again after Reload, so Reload must not rebuild that vector.
  void ClaimRowOf(const ClaimRow& row) {
    const auto callback = page_->fnCallback;
    if (!callback || !callback(row)) return;
    Reload();
    RewardRecord reward;
    const bool welfare = kind_ == Kind::VipWelfare;
    for (const core::RewardEntry& prize : RewardsOf(row)) {
      if (prize.costume) reward.tbCostumeList.push_back(*prize.costume);
      if (prize.star_costume && !welfare) reward.tbCostumeList.push_back(*prize.star_costume);
      if (prize.item_id && prize.item_count > 0) reward.tbItemList.push_back({*prize.item_id, prize.item_count});
      // Amounts are added up over the entries: two prizes of 50 and 100 diamonds are shown as 150.
      if (welfare) {
        reward.nMoney1 += prize.money1;
        reward.nMoney2 += prize.money2;
        reward.nEnergy += prize.energy;
      }
    }
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = reward});
  }

  // Kept for as long as the window, because page_ is a bare pointer obtained from this entry.
  std::shared_ptr<const EventEntry> entry_;
  const ClaimListPage* page_ = nullptr;
  Kind kind_ = Kind::VipWelfare;
  int eventId_ = 0;
  std::vector<ClaimRow> rows_;
  Grid grid_ = Bind<Grid>("GrdContent");
};

}  // namespace

void RegisterClaimListView(Ui& ui) { ui.AddClass<ClaimListView>(UI_EVENTVIEW19); }

}  // namespace perlan::client
