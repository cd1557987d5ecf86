// The monthly sign-in: the calendar, one day's reward, and the rules.
#include "client/avatar/avatar.h"
#include "client/player/player.h"
#include "client/reward/ui/screens.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/activity/constants.h"
#include "core/activity/protocol.h"
#include "core/avatar/avatar.h"
#include "core/daily_reward/daily_reward.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Lays out the month's sign-in rewards on a grid, opens a pop-up for the day that is touched, and
// shows the rules on request. The calendar copies the settings once, at opening, and derives each
// day's status from the signed record and today's date. The pop-up receives that day with its
// status and a callback. After a grant it opens the reward window, whose end closes the pop-up and
// redraws the calendar through the callback. The status only picks the button: the date and the
// record are checked again before anything is posted.
constexpr int CALENDAR_ROWS = 5;
constexpr int CALENDAR_COLUMNS = 7;
// Fractions of the screen: on the 1024 by 768 base used for COSTUME_BOX this comes to 100 by 100.
constexpr Size CELL_SIZE{0.09765625, 0.13020833};
constexpr Size COSTUME_BOX{140.0 / 1024, 200.0 / 768};
constexpr char TITLE[] = "每日签到";
constexpr Number DAY_SECONDS = 86400;

// One tag for each part of a cell. The reward kinds share TAG_REWARD and TAG_COUNT, so a cell has
// room for one reward.
enum CellTag { TAG_BG = 1, TAG_BACKGROUND, TAG_REWARD, TAG_COUNT, TAG_DAY, TAG_OUTLINE, TAG_MARK, TAG_VIP };

// Leaves status, fame and star_costume at their defaults; the status is filled in by
// DailySignin::Refresh.
SigninReward ToReward(const core::DailySigninSetting& row) {
  return {.day = row.day,
          .money1 = row.money1,
          .money2 = row.money2,
          .energy = row.energy,
          .item_id = row.item_id,
          .item_count = row.item_count,
          .costume = row.costume,
          .vip_double = row.vip_double};
}

// The days already signed this month, from a record of this month only.
std::set<int> SignedDays(const core::View& core, const CalendarTime& today) {
  // The record holds bare day numbers, so its time has to tell which month they belong to.
  const auto& record = core.Get<core::Me>().GetActivityInfo().tbSigninReward;
  if (!record) return {};
  const CalendarTime signedAt = Time::BuildTime(core.calendar, record->tbTime);
  // The year counts as well as the month: a record from May of last year must not mark days in
  // this May. An outdated record reads as nothing signed.
  if (signedAt.nYear != today.nYear || signedAt.nMon != today.nMon) return {};
  return record->tbDayRecord;
}

class DailySignin final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    const TimeStamp now = game.Now();
    const CalendarTime today = Time::BuildTime(core.calendar, now);
    rows_ = core.Get<core::DailyReward>().GetDailySigninSettingList(now);
    // Same order as rows_, and the grid index points straight into this list.
    for (const core::DailySigninSetting& row : rows_) days_.push_back(ToReward(row));
    CloseOn("BtnClose");
    OnClick("BtnExplain", [this] { game.Get<Ui>().OpenWindow(UI_SIGNIN_RULE); });
    SetTxt("TxtTitle", Text(today.nMon, "月签到奖励"));
    SetTxt("TxtChange", Text(DaysToNextMonth(today), "天后重置签到奖励"));
    grid_.OnTouch([this](int index) { OpenDay(index); });
    Refresh();
  }

 private:
  // Measures from midnight to midnight, so the hour of the day doesn't eat into the count. On 28
  // April the first of May is 259200 seconds away, which gives 3.
  int DaysToNextMonth(const CalendarTime& today) const {
    const CalendarTime midnight{.nYear = today.nYear, .nMon = today.nMon, .nDay = today.nDay};
    // December rolls over into January of the next year; on 31 December the count is 1.
    const CalendarTime first{.nYear = today.nMon == 12 ? today.nYear + 1 : today.nYear,
                             .nMon = today.nMon == 12 ? 1 : today.nMon + 1};
    const Number seconds =
        Time::CalcTimeStampDiff(Time::MakeTime(core.calendar, first), Time::MakeTime(core.calendar, midnight));
    return static_cast<int>(seconds / DAY_SECONDS);
  }

  // Reads the clock anew, so a redraw after a grant also follows a change of day.
  void Refresh() {
    const CalendarTime today = Time::BuildTime(core.calendar, game.Now());
    const std::set<int> signedDays = SignedDays(core, today);
    for (SigninReward& day : days_) {
      // Signed is tested before the date, or a day already signed would be offered again. On the
      // 10th with days 8 and 10 signed, 8 and 10 are done, 9 can be made up, and 11 keeps no
      // status.
      if (signedDays.contains(day.day)) {
        day.status = STATUS_ALREADYSIGNIN;
      } else if (day.day < today.nDay) {
        day.status = STATUS_CAN_REPLENISH;
      } else if (day.day == today.nDay) {
        day.status = STATUS_CAN_SIGNIN;
      }
    }
    // Five weeks of cells whatever the month: a short month leaves the last ones empty.
    grid_.FillRows(std::min(Count(days_), CALENDAR_ROWS * CALENDAR_COLUMNS), CALENDAR_ROWS, CALENDAR_COLUMNS,
                   [this](const Cell& cell, int index) { Draw(cell, days_[index]); });
  }

  void Draw(const Cell& cell, const SigninReward& day) const {
    cell.SetImageObj(TAG_BG, "image/ui/avatar/costume_bg_9sprite",
                     {.width = CELL_SIZE.width, .height = CELL_SIZE.height});
    // Looked up for the background picture, which SigninReward doesn't carry.
    const core::DailySigninSetting* row = Setting(day.day);
    if (row && row->background_path) cell.SetImageObj(TAG_BACKGROUND, *row->background_path);
    const auto reward = [&](std::string image, TextPiece count) {
      cell.SetImageObj(TAG_REWARD, image);
      cell.SetTextObj(TAG_COUNT, count);
    };
    if (day.money1 > 0) reward("image/ui/common/money1_reward_size_3", Text("×", day.money1));
    if (day.money2 > 0) reward("image/ui/common/money2_reward_size_3", Text("×", day.money2));
    if (day.energy > 0) reward("image/ui/common/energy_reward_size_3", Text("×", day.energy));
    // An id without a setting draws no reward instead of reading through null.
    if (const core::ItemSetting* item = day.item_id ? core.Get<core::Item>().GetItemSetting(*day.item_id) : nullptr) {
      reward(item->pic + "_size_1", Text("×", day.item_count));
    }
    if (day.costume) reward("image/ui/common/reward_avatar_icon_size_2", "×1");
    cell.SetTextObj(TAG_DAY, day.day);
    // The bright outline is for today's unsigned day alone. A day still to come has no status, so
    // it gets the gray outline and no mark.
    if (day.status == STATUS_CAN_SIGNIN) {
      cell.SetImageObj(TAG_OUTLINE, "image/ui/common/frame_outline_drawing_4");
      cell.SetImageObj(TAG_MARK, "image/ui/activity/daily_signin_icon");
    } else {
      cell.SetImageObj(TAG_OUTLINE, "image/ui/common/frame_outline_drawing_gray");
      if (day.status == STATUS_ALREADYSIGNIN) cell.SetImageObj(TAG_MARK, "image/ui/common/finish_get_icon");
      if (day.status == STATUS_CAN_REPLENISH) cell.SetImageObj(TAG_MARK, "image/ui/activity/add_signin_icon");
    }
    if (day.vip_double > 0) cell.SetImageObj(TAG_VIP, "image/ui/common/vip_double_icon");
  }

  const core::DailySigninSetting* Setting(int day) const { return FindBy(rows_, &core::DailySigninSetting::day, day); }

  void OpenDay(int index) {
    // The empty cells can be touched too: with 30 days, indices 30 to 34 have no entry behind
    // them.
    if (index >= Count(days_)) return;
    // The pop-up works with the status from the last Refresh, and its callback brings the calendar
    // up to date.
    game.Get<Ui>().OpenWindow(UI_SIGNIN_DETAIL, {days_[index], Keep([this] { Refresh(); })});
  }

  Grid grid_ = Bind<Grid>("GrdShowList");
  std::vector<SigninReward> days_;
  // Kept beside days_ for the fields that ToReward leaves out.
  std::vector<core::DailySigninSetting> rows_;
};

class SigninDetail final : public Window {
 public:
  using Window::Window;

  void OnOpen(const SigninDetailArgs& args) {
    reward_ = args.tbReward;
    done_ = args.fnCallBack;
    CloseOn("BtnClose");
    SetTxt("TxtCost", core::REPLENISH_SIGN_MONEY2);
    SetVisible("ImgVipDouble", reward_.vip_double > 0);
    // All three go first, then the status brings back the one that fits.
    Hide("BtnSignin", "BtnReplenish", "BtnSeeYou");
    if (reward_.status == STATUS_CAN_SIGNIN) Show("BtnSignin");
    // A signed day reuses the sign-in button as a plain label: the text says it was claimed, and
    // it is disabled.
    if (reward_.status == STATUS_ALREADYSIGNIN) {
      const auto button = Bind<Button>("BtnSignin");
      button.Show();
      button.SetLabel("已领取");
      button.SetEnabled(false);
    }
    if (reward_.status == STATUS_CAN_REPLENISH) Show("BtnReplenish");
    // No status means that the day is still to come; its button only explains when the reward can
    // be had.
    if (!reward_.status) Show("BtnSeeYou");
    ShowReward();

    OnClick("BtnSignin", [this] { Take(false); });
    OnClick("BtnReplenish", [this] { Take(true); });
    OnClick("BtnSeeYou", [this] {
      game.Get<Ui>().Notice(TITLE,
                            Text("这是", reward_.day, "号的签到奖励，需要", reward_.day, "号登录签到才能领取哦。"));
    });
  }

 private:
  // Writes the same four controls on each call, so the last kind described is the one that stays.
  void Describe(std::string_view name, TextPiece count, std::string_view picture, std::string_view desc) const {
    SetTxt("TxtTitle", name);
    SetTxt("TxtCount", count);
    SetImage("ImgIcon", picture);
    SetTxt("TxtDesc", desc);
  }

  void ShowReward() const {
    const SigninReward& r = reward_;
    if (r.money1 > 0) {
      Describe("现金", Text("×", r.money1), "image/ui/common/money1_reward_size_1", "现金让你美美滴享受购物乐趣！");
    }
    if (r.money2 > 0) {
      Describe("钻石", Text("×", r.money2), "image/ui/common/money2_reward_size_1", "闪亮亮的璀璨钻石，让人爱不释手！");
    }
    if (r.energy > 0) {
      Describe("体力", Text("×", r.energy), "image/ui/common/energy_reward_size_1",
               "帮你补充能量的神奇体力！玩家必备哦！");
    }
    if (r.fame > 0) Describe("名望", Text("×", r.fame), "image/ui/player/fame_size_2", "名望奖励");
    if (const core::ItemSetting* item = r.item_id ? core.Get<core::Item>().GetItemSetting(*r.item_id) : nullptr) {
      Describe(item->name, Text("×", r.item_count), item->pic + "_size_2", item->desc);
    }
    // A costume replaces the title and description but not the count or the icon; its picture goes
    // to a view of its own. An empty or unknown id is passed over.
    for (const std::optional<int>& costumeId : {r.costume, r.star_costume}) {
      const core::CostumeSetting* costume =
          costumeId ? core.Get<core::Avatar>().GetCostumeSetting(*costumeId) : nullptr;
      if (!costume) continue;
      SetTxt("TxtTitle", costume->name);
      SetTxt("TxtDesc", costume->desc);
      Bind<AvatarView>("AvtCostume").SetClipped(game.Get<Avatar>().GetCostumeIcon(costume->id, COSTUME_BOX));
    }
  }

  void Take(bool replenish) {
    const TimeStamp now = game.Now();
    const CalendarTime today = Time::BuildTime(core.calendar, now);
    // Checked against the clock at the press, as the window may have been open past midnight. On
    // the 10th, day 9 passes only as a make-up and day 10 only as a sign-in.
    if (replenish ? reward_.day >= today.nDay : reward_.day != today.nDay) return;
    // Asks the record again, since the status dates from when the calendar was drawn.
    if (SignedDays(core, today).contains(reward_.day)) return;
    std::optional<core::DailySigninSetting> granted;
    if (replenish) {
      // The cost is checked before posting; a failed check leaves the pop-up open and nothing
      // sent.
      if (!game.Get<Player>().CheckMoney(0, core::REPLENISH_SIGN_MONEY2)) return;
      // A make-up has to name its day, while the plain sign-in below sends none.
      granted = game.Get<Client>().PostSync(core::action::REWARD_REPLENISH, reward_.day);
    } else {
      granted = game.Get<Client>().PostSync(core::action::REWARD_SIGNIN);
    }
    // Without a grant the pop-up stays open and the calendar is not redrawn.
    if (!granted) return;
    // Built from the row that came back, not from reward_, so the player sees what was granted.
    // The count is set only along with an item.
    const RewardRecord shown{.nMoney1 = granted->money1,
                             .nMoney2 = granted->money2,
                             .nEnergy = granted->energy,
                             .nCostumeId = granted->costume,
                             .nItemId = granted->item_id,
                             .nItemCount = granted->item_id ? std::optional(granted->item_count) : std::nullopt};
    // This pop-up stays underneath until the reward window has run out, then closes and lets the
    // calendar redraw.
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {shown, Keep([this] {
                                                Close();
                                                if (done_) done_();
                                              })});
  }

  SigninReward reward_;
  // May be empty, so it is tested before the call.
  Callback done_;
};

class SigninRule final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    CloseOn("BtnClose");
    SetTxt("TxtDesc",
           "1、签到奖励每月1日更新。\n\n2、每日签到于北京时间早上8点（UTC 0点）刷新。\n\n3、"
           "当月未签到的日子可以花费钻石补签。");
  }
};

}  // namespace

void RegisterDailySignin(Ui& ui) {
  ui.AddClass<DailySignin>(UI_DAILY_SIGNIN);
  ui.AddClass<SigninDetail>(UI_SIGNIN_DETAIL);
  ui.AddClass<SigninRule>(UI_SIGNIN_RULE);
}

}  // namespace perlan::client
