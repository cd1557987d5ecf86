// The seven days of the login reward, and the button that takes today's.
#include "client/reward/ui/screens.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "core/activity/protocol.h"
#include "core/daily_reward/daily_reward.h"
#include "core/gift/gift.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Draws each row of the login reward with its picture and amount, marks the days before the due
// one as taken and highlights the due one. Control names are built from the day number, so the
// rows must match the days in the layout. Pressing either button posts for the reward, and the
// gains dropped come from the answer, not from the rows drawn at opening.
struct DayLook {
  std::string large;
  std::optional<std::string> small;
};

// A day shows the one kind that its row sets.
std::optional<DayLook> LookOf(const core::LoginRewardSetting& row) {
  // A gift comes before money and fame, and its box has no small picture beside it.
  if (row.giftid) {
    return DayLook{Text("image/ui/achievement/giftbox_lv", *row.giftid, "_size_2"), std::nullopt};
  }
  if (row.reward_money1 > 0) return DayLook{"image/ui/common/money1_reward_size_1", "image/ui/player/money1_size_2"};
  if (row.reward_money2 > 0) return DayLook{"image/ui/common/money2_reward_size_1", "image/ui/player/money2_size_2"};
  if (row.fame > 0) return DayLook{"image/ui/common/fame_reward_size_1", "image/ui/player/fame_size_2"};
  return {};
}

// Tests in the same order as LookOf, so that the number belongs to the picture. A row with no kind
// set gives its fame, zero or not.
Number AmountOf(const core::LoginRewardSetting& row) {
  if (row.reward_money1 > 0) return row.reward_money1;
  if (row.reward_money2 > 0) return row.reward_money2;
  return row.fame;
}

class DailyReward final : public Window {
 public:
  using Window::Window;

  void OnOpen(const DailyRewardArgs& args) {
    // With nDay at 3, days 1 and 2 count as taken and day 3 doesn't.
    for (const auto& [day, row] : core.Get<core::DailyReward>().GetLoginRewardSetting()) ShowDay(row, day < args.nDay);
    SetImage(Text("ImgDay", args.nDay, "FrameBgHl"), "image/ui/activity/login_reward_bg_hl");
    Show(Text("ImgDay", args.nDay, "FrameBgHl"));
    // The close button takes the reward as well, so leaving the pop-up doesn't forfeit it.
    for (const char* button : {"BtnGet", "BtnClose"}) OnClick(button, [this] { Take(); });
  }

 private:
  void ShowDay(const core::LoginRewardSetting& row, bool taken) const {
    const std::string day = Text("ImgDay", row.day);
    if (const std::optional<DayLook> look = LookOf(row)) {
      SetImage(day + "Reward", look->large);
      if (look->small) {
        SetImage(day + "RewardSmall", *look->small);
      } else {
        Hide(day + "RewardSmall");
      }
    }
    const core::GiftSetting* gift = row.giftid ? core.Get<core::Gift>().GetGiftSetting(*row.giftid) : nullptr;
    if (gift) {
      // A gift shows its name in a control of its own: TxtDay3Gift, against TxtDay3Reward for an
      // amount.
      SetTxt(Text("TxtDay", row.day, "Gift"), gift->name);
    } else {
      SetTxt(Text("TxtDay", row.day, "Reward"), AmountOf(row));
    }
    SetVisible(day + "FrameBgLucency", taken);
    SetVisible(day + "AlreadyGet", taken);
  }

  // The day due is asked again: it may have turned while the pop-up was open.
  void Take() {
    const std::optional<core::LoginRewardSetting> row = game.Get<Client>().PostSync(core::action::REWARD_LOGIN);
    // No row means that nothing was granted: the window closes without drops.
    if (!row) return Close();
    game.Get<Scene>().DropObj(core::PLAYER_DROP_MONEY1, row->reward_money1);
    game.Get<Scene>().DropObj(core::PLAYER_DROP_MONEY2, row->reward_money2);
    game.Get<Scene>().DropObj(core::PLAYER_DROP_FAME, row->fame);
    // A gift's diamonds are shown in the reward pop-up instead of being dropped here.
    if (row->giftid) game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nMoney2 = row->gift_money2}});
    Close();
  }
};

}  // namespace

void RegisterDailyReward(Ui& ui) { ui.AddClass<DailyReward>(UI_DAILYREWARD); }

}  // namespace perlan::client
