// The recruitment rewards with the recruiter's progress towards each, and the claim of those reached.
#include "client/item/item.h"
#include "client/recruit/recruit.h"
#include "client/recruit/ui/screens.h"
#include "client/recruit/windows.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "core/recruit/recruit.h"
#include "core/view.h"

namespace perlan::client {
namespace {

enum RowTag {
  TAG_PICTURE = 1,
  TAG_NAME,
  TAG_DESC,
  TAG_STAMP,
  TAG_BAR,
  TAG_PROGRESS,
  TAG_REWARD_TEXT,
  TAG_REWARD_ICON,
  TAG_CLAIM = 10,
  // Icons take tags 11 to 13 and amounts 14 to 16, so a row has room for three pairs; a fourth
  // icon would land on tag 14, the first amount.
  TAG_ICON_1 = 11,
  TAG_AMOUNT_1 = 14,
};

// Drawing and claiming both find a reward by its table row in rewards_, so that list and the table
// must change together, as UpdateRewardList does.
class RecruitReward final : public Window, public RecruitRewardApi {
 public:
  using Window::Window;

  void OnOpen() {
    table_.OnCellButton([this](int row, int tag) {
      if (tag == TAG_CLAIM) Claim(row);
    });
    OnClick("BtnClose", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_RECRUIT);
    });
    UpdateRewardList(true);
  }

  // With showReward the table scrolls to the first row whose CheckReward is true; without it, to
  // the row last claimed, if one is noted. Scrolling comes after Fill, because the rows have to
  // exist first.
  void UpdateRewardList(bool showReward) override {
    rewards_ = core.Get<core::Recruit>().GetRecruitRewardSetting();
    table_.Fill(Count(rewards_), [this](const Cell& cell, int row) { DrawRow(cell, row); });
    if (showReward) {
      for (int row = 0; row < Count(rewards_); ++row) {
        if (game.Get<Recruit>().CheckReward(rewards_[row].id) == true) {
          table_.ScrollTo(row);
          break;
        }
      }
    } else if (claimed_) {
      // The exchange empties claimed_, so one claim moves the table once and later updates leave
      // the position alone.
      table_.ScrollTo(*std::exchange(claimed_, std::nullopt));
    }
  }

 private:
  // Rows drawn before the relation was known are drawn again once it is.
  void OnRefresh() override {
    if (!drawnLoading_ || !game.Get<Recruit>().GetRecruitInfo()) return;
    // Cleared before the reload, so that a row drawn during it can set the flag again.
    drawnLoading_ = false;
    table_.ReloadData();
  }

  void DrawRow(const Cell& cell, int row) {
    const core::RecruitRewardSetting& reward = rewards_[row];
    cell.SetImageObj(TAG_PICTURE, reward.picture);
    cell.SetTextObj(TAG_NAME, reward.name);
    cell.SetTextObj(TAG_DESC, reward.desc);
    if (!game.Get<Recruit>().GetRecruitInfo()) {
      drawnLoading_ = true;
      cell.SetImageObj(TAG_PROGRESS, "image/ui/common/loading_size_2");
      return;
    }
    // CheckReward has three answers: false for a reward already claimed, true for one that can be
    // claimed, and empty for one not reached yet.
    const std::optional<bool> state = game.Get<Recruit>().CheckReward(reward.id);
    if (state == false) {
      cell.SetImageObj(TAG_STAMP, "image/ui/achievement/achievement_reach");
      return;
    }
    const std::optional<RecruitProgress> progress = game.Get<Recruit>().GetRewardProgress(reward.id);
    // With 5 of 5 the row gets the claim button; with 3 of 5 it gets a bar at 0.6 and the text
    // "3/5". A count of 0 with 0 needed also ends here, which keeps the division below from a zero
    // divisor.
    if (progress && progress->count >= progress->needed) {
      cell.SetBtnObj(TAG_CLAIM, WithHighlight("image/ui/common/btn_size_1"), "领取");
    } else if (progress) {
      cell.SetProgressObj(TAG_BAR, "image/ui/common/progress_bar",
                          static_cast<Number>(progress->count) / progress->needed);
      cell.SetTextObj(TAG_PROGRESS, Text(progress->count, "/", progress->needed));
    }
    DrawRewards(cell, reward);
  }

  // An item hides the currencies the row also grants; those show as a centred group of up to three.
  void DrawRewards(const Cell& cell, const core::RecruitRewardSetting& reward) const {
    if (reward.reward_item_id) {
      cell.SetTextObj(TAG_REWARD_TEXT, Text(ItemName(game, *reward.reward_item_id), "×", reward.reward_item_count));
      cell.SetImageObj(TAG_REWARD_ICON, game.Get<Item>().GetItemIcon(*reward.reward_item_id, 2), {.scale = 0.6});
      return;
    }
    std::vector<std::pair<std::string_view, Number>> amounts;
    if (reward.reward_money2 > 0) amounts.emplace_back("image/ui/player/money2_size_2", reward.reward_money2);
    if (reward.reward_energy > 0) amounts.emplace_back("image/ui/player/energy_size_2", reward.reward_energy);
    if (reward.reward_money1 > 0) amounts.emplace_back("image/ui/player/money1_size_2", reward.reward_money1);
    const Number step = 0.25;
    // Centres the group on 0.5: one amount sits at 0.5, two at 0.375 and 0.625, three at 0.25, 0.5
    // and 0.75. With none the loop does not run.
    const Number first = 0.5 - step * (Count(amounts) - 1) / 2;
    for (int i = 0; i < Count(amounts); ++i) {
      const Number x = first + step * i;
      // Icon and amount stand 0.05 to either side of their shared position.
      cell.SetImageObj(TAG_ICON_1 + i, amounts[i].first, {.x = x - 0.05, .y = 0.3});
      cell.SetTextObj(TAG_AMOUNT_1 + i, amounts[i].second, {}, {.x = x + 0.05, .y = 0.3});
    }
  }

  // The state is asked again at the press, since the button may have been drawn before it changed.
  void Claim(int row) {
    if (row < 0 || row >= Count(rewards_)) return;
    const core::RecruitRewardSetting& reward = rewards_[row];
    const std::optional<bool> state = game.Get<Recruit>().CheckReward(reward.id);
    if (state == false) return game.Get<Ui>().Notice("领取奖励", Text("您已经领取过了", reward.name, "！"));
    if (!state) return game.Get<Ui>().Notice("领取奖励", "条件未达成，请继续努力！");
    // Noted before the request goes out, so that the row is known when UpdateRewardList(false)
    // follows.
    claimed_ = row;
    game.Get<Recruit>().RecruitReward(reward.id);
  }

  Table table_ = Bind<Table>("TbvBase");
  std::vector<core::RecruitRewardSetting> rewards_;
  std::optional<int> claimed_;
  // Set while at least one row shows the loading picture; OnRefresh does nothing without it.
  bool drawnLoading_ = false;
};

}  // namespace

void RegisterRecruitReward(Ui& ui) { ui.AddClass<RecruitReward>(UI_RECRUIT_REWARD); }

}  // namespace perlan::client
