// The recharge lottery of a cost_lucky event: draws earned by recharging paid diamonds, and a few free ones a day, each
// lighting one of twelve prizes; and the rewards that a number of draws used can claim.
#include "client/activity/activity.h"
#include "client/activity/period.h"
#include "client/ibshop/windows.h"
#include "client/item/item.h"
#include "client/lottery/ui/draw_board.h"
#include "client/lottery/ui/screens.h"
#include "client/runtime/client.h"
#include "client/ui/constants.h"
#include "common/time.h"
#include "core/draw/draw.h"
#include "core/draw/protocol.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int MANY = 10;
constexpr int CELL_BUTTON = 1;
constexpr int CELL_ICON = 2;
constexpr int CELL_PROGRESS = 3;
constexpr Number FRAME_ICON_SCALE = 0.6;

enum class AccState { Below, Claimable, Claimed };

class CostLucky final : public DrawBoard {
 public:
  using DrawBoard::DrawBoard;

  bool OnOpen(const EventDrawArgs& args) {
    event_ = args.tbSetting;
    const std::optional<int> setId = event_.GetInt("set_id");
    setting_ = setId ? core.Get<core::Draw>().GetCostLuckySetting(*setId) : nullptr;
    // The event comes from the server: one that names no lottery of these settings is not shown.
    if (!setting_) {
      game.host.log.Warning(Text("没有对应ID为 ", setId.value_or(0), " 的抽奖配置"));
      return false;
    }
    SetTxt("TxtTime", Text("活动时间：", Period()));
    acc_ = setting_->acc_list;
    std::ranges::stable_sort(acc_, {}, &core::CostLuckyAccReward::count);
    Bind<Table>("TbvRewardList").Fill(Count(acc_), [this](const Cell& cell, int index) { DrawAcc(cell, index); });
    Bind<Table>("TbvRewardList").OnCellButton([this](int index, int tag) {
      if (tag == CELL_BUTTON) TouchAcc(index);
    });
    SetTxt("TxtTitle", event_.GetText("label").value_or(""));
    TakePrizes(setting_->reward_list);
    Rebuild();
    OnClick("BtnBuyOne", [this] { DrawCount(1); });
    OnClick("BtnBuyMult", [this] { DrawCount(MANY); });
    OnClick("BtnRecharge", [this] { game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2}); });
    BindClose();
    return true;
  }

 private:
  std::string Period() const {
    const auto day = [this](std::string_view field) -> std::optional<DayText> {
      const std::optional<std::string> text = event_.GetText(field);
      const auto date = text ? game.Get<Activity>().EscapeDateTime(*text) : std::nullopt;
      if (!date) return {};
      return DayText{date->first, date->second};
    };
    return JoinPeriod(day("begin_date"), day("end_date"), "游戏运营期间");
  }

  bool Owned(int cell) const override {
    const core::DrawPrizeSetting& prize = prizes_[cell - 1];
    if (prize.no_repeat && core.Get<core::Me>().GetCostLuckyInfo(setting_->id).tbGetRewardList.contains(prize.pos))
      return true;
    return DrawBoard::Owned(cell);
  }

  bool NeedsRebuild(const std::vector<core::DrawPrize>& reward) const override {
    for (const core::DrawPrize& prize : reward) {
      if (prize.extra) continue;
      if (DrawBoard::NeedsRebuild({prize})) return true;
      for (const core::DrawPrizeSetting& row : prizes_) {
        const bool same = prize.costume_id ? row.costume_id == prize.costume_id
                                           : row.item_id == prize.item_id && row.item_count == prize.item_count;
        if (same) {
          if (row.no_repeat) return true;
          break;
        }
      }
    }
    return false;
  }

  void Rebuild() override {
    DrawCells();
    shown_.reset();
    ShowCounts();
  }

  core::CostLuckyCount Counts() const { return core.Get<core::Draw>().GetCostLukcyCount(event_.id, game.Now()); }

  // Any recharge, or a new day's free draws, shows within a frame: the counts are asked for every frame.
  void OnRefresh() override { ShowCounts(); }

  void ShowCounts() {
    const core::CostLuckyCount counts = Counts();
    if (shown_ == counts) return;
    shown_ = counts;
    Bind<Label>("TxtNextTime")
        .RichTextSetText(Text("再充值[div color=#FF0000]", counts.rechargeToNext, "[/div]钻石可获得一次抽奖机会"));
    Bind<Label>("TxtCurTimes").RichTextSetText(Text("剩余抽奖机会：[div color=#008000]", counts.left, "[/div]次"));
    Bind<Table>("TbvRewardList").ReloadData();
    if (!Spinning()) SetButtons();
  }

  void OnResult() override { ShowCounts(); }

  void SetButtons() override {
    const int left = Counts().left;
    Bind<Button>("BtnBuyOne").SetEnabled(left >= 1);
    Bind<Button>("BtnBuyMult").SetEnabled(left >= MANY);
  }

  int UsedDraws() const { return core.Get<core::Me>().GetCostLuckyUseCount(setting_->id); }

  AccState StateOf(const core::CostLuckyAccReward& reward) const {
    if (UsedDraws() < reward.count) return AccState::Below;
    return core.Get<core::Me>().GetCostLuckyInfo(setting_->id).tbGetAccList.contains(reward.index)
               ? AccState::Claimed
               : AccState::Claimable;
  }

  void DrawAcc(const Cell& cell, int index) const {
    const core::CostLuckyAccReward& reward = acc_[index];
    cell.ClearObj();
    cell.SetBtnObj(CELL_BUTTON, WithHighlight("image/ui/common/cell_bg"));
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(reward.item_id);
    const bool frame = item && item->type == core::ITEM_TYPE_PHOTO_FRAME;
    cell.SetImageObj(CELL_ICON, game.Get<Item>().GetItemIcon(reward.item_id, 1),
                     {.scale = frame ? FRAME_ICON_SCALE : 1});
    const AccState state = StateOf(reward);
    const char* color = state == AccState::Below ? "#F8405F" : state == AccState::Claimed ? "#808080" : "#7CFC00";
    const int used = state == AccState::Below ? UsedDraws() : reward.count;
    cell.SetTextObj(CELL_PROGRESS, Text(used, "/", reward.count), {.color = color});
  }

  void TouchAcc(int index) {
    const core::CostLuckyAccReward& reward = acc_[index];
    if (StateOf(reward) != AccState::Claimable) {
      return void(game.Get<Ui>().OpenWindow(UI_EXHIBITION_DETAIL, {.goods = {core::GoodsKind::Item, reward.item_id}}));
    }
    if (!game.Get<Client>().PostSync(core::action::GET_COST_LUCKY_ACC,
                                     {.draw_id = setting_->id, .index = reward.index}))
      return;
    game.Get<Ui>().OpenWindow(UI_BONUS, {.tbList = {ItemBonus(reward.item_id, 1)}});
    Bind<Table>("TbvRewardList").ReloadData();
  }

  void DrawCount(int count) {
    if (Spinning()) return;
    if (Counts().left < count) {
      return game.Get<Ui>().Confirm("次数不足", "您当前可抽奖次数不足，充值钻石可获得次数！", {"去充值", "不了"},
                                    Keep([this] { game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2}); }));
    }
    const Callback send = [this, count] {
      game.Get<Activity>().CostLucky({.draw_id = setting_->id, .event_id = event_.id, .count = count});
    };
    if (count == 1) return send();
    AskMany("您是否愿意消耗10次机会进行10次抽奖", send);
  }

  core::EventSetting event_;
  const core::CostLuckySetting* setting_ = nullptr;
  std::vector<core::CostLuckyAccReward> acc_;
  std::optional<core::CostLuckyCount> shown_;
};

}  // namespace

void RegisterCostLucky(Ui& ui) { ui.AddClass<CostLucky>(UI_COST_LUCKY); }

}  // namespace perlan::client
