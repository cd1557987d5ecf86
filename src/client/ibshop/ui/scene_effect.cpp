// The shop of scene effects: bought with paid diamonds for oneself or as a gift to a friend.
#include "core/scene_effect/scene_effect.h"
#include "client/channel/windows.h"
#include "client/ibshop/ui/screens.h"
#include "client/ibshop/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/shared/countdown.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/activity/protocol.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int BTN_BUY_CELL = 5;
// In seconds, 259200. Above this the time left is written in days and hours instead of as a clock.
constexpr Number THREE_DAYS = 72 * 3600;

// TAG_BUY is tied to BTN_BUY_CELL, and the two after it count on from there as 6 and 7.
enum CellTag { TAG_OUTLINE = 1, TAG_ICON, TAG_BACKING, TAG_LOCK, TAG_BUY = BTN_BUY_CELL, TAG_BADGE, TAG_VALUE };

// Selecting a row drives the preview and a countdown of one second a step. Buying tests level,
// rank and paid diamonds in that order, asks, and then posts the order from Send. A friend in
// args_ turns the purchase into a gift and switches the countdown off.
class SceneEffect final : public Window {
 public:
  using Window::Window;

  void OnOpen(const SceneEffectArgs& args) {
    args_ = args;
    effects_ = core.Get<core::SceneEffect>().GetSceneEffectSetting();
    const std::string title =
        args.tbFriend
            ? Text("赠送给", game.Get<Relation>().GetFriendRemark(args.tbFriend->account, args.tbFriend->name),
                   "梦幻意境")
            : "梦幻意境";
    SetTxt("TxtTitle", title);
    OnClick("BtnClose", [this] { Leave(); });
    list_.OnTouch([this](int index) { Select(index); });
    list_.OnCellButton([this](int index, int) { Buy(index); });
    EachFrame([this] { ShowBalance(); });
    // Written once at opening as well, so that the balance doesn't wait for the first frame.
    ShowBalance();
    list_.Fill(Count(effects_), [this](const Cell& cell, int index) { DrawRow(cell, index); });
    // Comes after the filling, because Select reloads the table to mark the chosen row and then
    // starts the countdown.
    if (!effects_.empty()) Select(0);
  }

 private:
  void ShowBalance() {
    // This runs each frame, so it tests for a player before reading the attributes.
    if (!core.Get<core::Me>().GetPlayer()) return;
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    SetTxt("TxtMoney", Text("你拥有", base.nMoney2 + base.nMoney3, "钻石。(其中付费钻石", base.nMoney3, "个，免费钻石",
                            base.nMoney2, "个，需要付费钻石才能购买特效，付费钻石只能通过充值渠道获得)"));
  }

  void DrawRow(const Cell& cell, int index) {
    const core::SceneEffectSetting& effect = effects_[index];
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    cell.SetImageObj(TAG_OUTLINE, index == selected_ ? "image/ui/share/share_click_outline_9sprit"
                                                     : "image/ui/common/frame_size_6_9sprite");
    cell.SetImageObj(TAG_ICON, effect.icon);
    // Level comes before rank, as in Buy. A row that fails both shows only the level: at level 15
    // with 20 needed, it has the lock and the number 20, whatever the rank.
    if (base.nLevel < effect.need_level) {
      cell.SetImageObj(TAG_LOCK, "image/ui/share/share_lock_icon");
      cell.SetImageObj(TAG_BADGE, "image/ui/player/lv_size_2");
      cell.SetTextObj(TAG_VALUE, effect.need_level);
    } else if (base.nRank < effect.need_rank) {
      cell.SetImageObj(TAG_LOCK, "image/ui/share/share_lock_icon");
      cell.SetImageObj(TAG_BADGE, game.Get<Scene>().GetRankImg(effect.need_rank, 2));
    } else {
      cell.SetImageObj(TAG_BACKING, "image/ui/common/shade_base_9sprite");
      cell.SetImageObj(TAG_BADGE, "image/ui/player/money2_size_2");
      cell.SetTextObj(TAG_VALUE, effect.money3);
      // Only the chosen row, once unlocked, carries the buy button, so a row has to be selected
      // before it can be bought.
      if (index == selected_) {
        cell.SetBtnObj(TAG_BUY, {"image/ui/avatar/buy_costume_btn", "image/ui/avatar/buy_costume_btn_hl"}, "购买");
      }
    }
  }

  void Select(int index) {
    // An index outside the list leaves the selection, the preview and the running timer as they
    // were.
    if (index < 0 || index >= Count(effects_)) return;
    // Set before the reload, since DrawRow compares each index with it.
    selected_ = index;
    list_.ReloadData();
    const core::SceneEffectSetting& effect = effects_[index];
    SetImage("ImgShowBg", effect.show_bg);
    SetImage("ImgShowEffect", effect.show_effect);
    SetVisible("ImgShowShade", effect.show_shade.has_value());
    if (effect.show_shade) SetImage("ImgShowShade", *effect.show_shade);
    SetTxt("TxtDesc", effect.desc);
    // Whole days, rounded down: 60 hours read as 2 days.
    SetTxt("TxtDuration", Text("单次购买可持续", FloorToInt(effect.show_hour / 24), "天"));
    // The old countdown ends first, or each selection would add another timer. The call in the
    // condition shows the time at once, and a new timer starts only if some time is left.
    EndTimer(timer_);
    if (ShowTimeLeft()) timer_ = SetTimer(1, [this] { return ShowTimeLeft(); });
  }

  // False when there is nothing to count down.
  bool ShowTimeLeft() {
    if (!core.Get<core::Me>().GetPlayer()) return false;
    const core::SceneEffects owned = core.Get<core::SceneEffect>().GetSceneEffect(game.Now());
    // The list holds the player's own effects, so a gift shows no time. No entry gives 0, which
    // hides the picture and ends the countdown.
    const TimeStamp* end = args_.tbFriend ? nullptr : Find(owned.tbList, effects_[selected_].id);
    const Number left = end ? Time::CalcTimeStampDiff(*end, game.Now()) : 0;
    SetVisible("ImgTimeLeft", left > 0);
    if (left <= 0) return false;
    const int hours = FloorToInt(left / 3600);
    std::string text = ClockText(left);
    // 270000 seconds are 75 hours and read as 3 days and 3 hours; 345600 seconds are 96 hours and
    // read as 4 days, with no hours part. Exactly three days still show as a clock.
    if (left > THREE_DAYS) text = Text(hours / 24, "天", hours % 24 > 0 ? Text(hours % 24, "小时") : "");
    SetTxt("TxtTimeLeft", text + " 后效果消失");
    return true;
  }

  void Buy(int index) {
    Select(index);
    const core::SceneEffectSetting effect = effects_[index];
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    if (base.nLevel < effect.need_level) {
      return game.Get<Ui>().Notice(
          "提示", Text("等级不足！角色等级需要达到", effect.need_level, "级才能购买", effect.name, "！"));
    }
    if (base.nRank < effect.need_rank) {
      const core::RankSetting* rank = core.Get<core::Player>().GetRankSetting(effect.need_rank);
      return game.Get<Ui>().Notice(
          "提示", Text("名望不足！名望需要达到", rank ? rank->name : "", "才能购买", effect.name, "！"));
    }
    if (!game.Get<Player>().CheckMoney3(effect.money3)) return;
    // The handler takes copies of the effect and the receiver, so selecting another row can't
    // change what an open confirmation buys.
    const std::optional<EffectReceiver> receiver = args_.tbFriend;
    game.Get<Ui>().Confirm(
        "提示",
        Text("确定要花费", effect.money3, "付费钻石购买", effect.name, receiver ? Text("并送给", receiver->name) : "",
             "？(当前拥有", base.nMoney3, "付费钻石)"),
        Keep([this, effect, receiver] { Send(effect, receiver); }));
    const core::SceneEffects owned = core.Get<core::SceneEffect>().GetSceneEffect(game.Now());
    const int* worn = Find(owned.tbWear, effect.scene);
    // Apart from the purchase, tapping buy on an owned effect also asks to wear it, unless its
    // scene wears it already. If the scene wears effect 3 and the player owns 5, a tap on 5 posts
    // the request for 5.
    if (owned.tbList.contains(effect.id) && (!worn || *worn != effect.id)) {
      game.Get<Client>().PostSync(core::action::WEAR_SCENE_EFFECT, effect.id);
    }
  }

  void Send(const core::SceneEffectSetting& effect, const std::optional<EffectReceiver>& receiver) {
    core::SceneEffectOrder order{.id = effect.id};
    // For the player's own purchase the account and name keep their defaults; only a gift fills
    // them in.
    if (receiver) {
      order.account = receiver->account;
      order.name = receiver->name;
    }
    // If the post fails the window stays open, so the player can try again.
    if (!game.Get<Client>().PostSync(core::action::BUY_SCENE_EFFECT, order, Send::Now))
      return game.Get<Ui>().Notice("提示", "操作失败！");
    if (receiver) {
      game.Get<Ui>().Notice("提示", Text("成功赠送", effect.name));
    } else {
      const SceneSetting* scene = game.Get<Scene>().GetSceneSetting(effect.scene);
      game.Get<Ui>().Notice("提示",
                            Text("您成功购买了“", effect.name, "”前往“", scene ? scene->scenedesc : "", "”查看"));
    }
    Close();
  }

  void Leave() {
    // The args and the Ui are taken out before Close, so that nothing after it reads this window's
    // members.
    const SceneEffectArgs args = args_;
    Ui& ui = game.Get<Ui>();
    Close();
    if (args.fnCallback) args.fnCallback();
    if (args.nPageActive) ui.OpenWindow(UI_CHANNELCHAT, args.nPageActive);
  }

  SceneEffectArgs args_;
  std::vector<core::SceneEffectSetting> effects_;
  int selected_ = 0;
  TimerId timer_;
  Table list_ = Bind<Table>("TbvEffect");
};

}  // namespace

void RegisterSceneEffect(Ui& ui) { ui.AddClass<SceneEffect>(UI_SCENE_EFFECT); }

}  // namespace perlan::client
