// A fund: diamonds invested once, from a VIP level, and bound diamonds claimed row by row as the player's level
// reaches each row's.
#include "client/activity/pages/page_kit.h"
#include "client/activity/pages/screens.h"
#include "client/activity/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "core/activity/activity.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Lists the fund's rewards beside one of two buttons, depending on whether the player has
// invested. A single page callback settles both actions: investing calls it without a row,
// claiming with the chosen one. Investment and claimed marks are read again on each redraw, while
// the button colours come from canReward_, which must be filled before the first draw.
enum Tag { TAG_FRAME = 1, TAG_GIFT, TAG_AMOUNT, TAG_LEVEL, TAG_CLAIM = 7 };

class FundView final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const EventPageArgs& args) {
    entry_ = args.entry;
    page_ = entry_ ? PageOf<FundPage>(*entry_, args.page) : nullptr;
    if (!page_) return false;
    // Whether a row looks claimable is judged once, at opening.
    const bool invested = core.Get<core::Activity>().GetInvestStatus(page_->nFundId);
    for (const core::FundReward& row : page_->tbReward) {
      // One entry for each reward in the same order, since Draw uses one index for both. A row for
      // level 30 is true at level 30 exactly, and without an investment all are false.
      canReward_.push_back(invested && core.Get<core::Me>().GetBaseAttrib().nLevel >= row.cond_level);
    }
    SetTxt("TxtTitle", page_->sTitle);
    SetImage("ImgFundTitle", Text("image/ui/activity/", page_->sFundTitleImg));
    OnClick("BtnInvest", [this] { AskInvest(); });
    OnClick("BtnInvested", [this] { game.Get<Ui>().Notice("提示", "已经投资过此基金，不能重复投资！"); });
    rows_.OnCellButton([this](int index, int tag) {
      if (tag == TAG_CLAIM) Claim(index);
    });
    UpdateButtons();
    return true;
  }

 private:
  void UpdateButtons() {
    // Both are hidden first, so the method can run again after an investment and leave just one
    // showing.
    Hide("BtnInvest", "BtnInvested");
    if (core.Get<core::Activity>().GetInvestStatus(page_->nFundId)) {
      Show("BtnInvested");
    } else {
      Show("BtnInvest");
      SetTxt("TxtMoneyNum", page_->nInvestMoney2);
    }
    SetImage("ImgVip", game.Get<Scene>().GetVipImg(core.Get<core::Me>().GetBaseAttrib().nVipLevel, 2));
    rows_.Fill(Count(page_->tbReward), [this](const Cell& cell, int index) { Draw(cell, index); });
  }

  void Draw(const Cell& cell, int index) const {
    const core::FundReward& row = page_->tbReward[index];
    cell.SetImageObj(TAG_FRAME, "image/ui/common/frame_size_6_9sprite", {.x = 0.1});
    cell.SetImageObj(TAG_GIFT, "image/ui/item/portion_gift_icon_1_size_1", {.x = 0.1});
    cell.SetTextObj(TAG_AMOUNT, Text(row.reward_money2, "钻石"), {.color = "#BE7D17"}, {.x = 0.35});
    cell.SetTextObj(TAG_LEVEL, Text("等级需要达到", row.cond_level, "级"), {.color = "#BE7D17"}, {.x = 0.6});
    // The claimed mark is looked up by the row's own index field, not by its position in the
    // table.
    if (core.Get<core::Activity>().GetFundRewardStatus(page_->nFundId, row.index)) {
      cell.SetBtnObj(TAG_CLAIM, BTN_GREY, "已领取", {}, {.x = 0.88});
    } else {
      // The colour does not block the touch: an orange row reaches Claim as well, and the callback
      // decides.
      cell.SetBtnObj(TAG_CLAIM, canReward_[index] ? BTN_CYAN : BTN_ORANGE, "领取", {}, {.x = 0.88});
    }
  }

  void AskInvest() {
    game.Get<Ui>().Confirm("提示", Text("您确定要花费", page_->nInvestMoney2, "钻石投资此基金吗？"), Keep([this] {
                             const auto callback = page_->fnCallback;
                             // The empty first argument marks an investment. If the callback
                             // refuses, the page stays as it was and this method shows no message.
                             if (!callback || !callback(std::nullopt, page_->nNeedVip, page_->nInvestMoney2)) return;
                             game.Get<Ui>().Notice("提示", "投资成功！");
                             UpdateButtons();
                           }));
  }

  // A refused claim leaves the rows as they are, redrawn all the same.
  void Claim(int index) {
    if (index >= Count(page_->tbReward)) return;
    const core::FundReward row = page_->tbReward[index];
    const auto callback = page_->fnCallback;
    if (callback && callback(row, page_->nNeedVip, page_->nInvestMoney2)) {
      // Opened only after an accepted claim, with the amount taken from the row.
      game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nMoney2 = row.reward_money2}});
    }
    rows_.ReloadData();
  }

  // Holds the entry that page_ was obtained from, so the bare pointer stays usable while the
  // window lives.
  std::shared_ptr<const EventEntry> entry_;
  const FundPage* page_ = nullptr;
  std::vector<bool> canReward_;
  Table rows_ = Bind<Table>("TbvRewardList");
};

}  // namespace

void RegisterFundView(Ui& ui) { ui.AddClass<FundView>(UI_EVENTVIEW15); }

}  // namespace perlan::client
