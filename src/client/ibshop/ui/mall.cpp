// The mall, with its diamond, cash and energy pages, and the diamond page alone that takes its place in the new
// store-review build. Both follow the recharge total while they are open.
#include "client/ibshop/ibshop.h"
#include "client/ibshop/ui/screens.h"
#include "client/ibshop/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "core/activity/constants.h"
#include "core/ibshop/ibshop.h"
#include "core/me/me.h"
#include "core/money_history/money_history.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

// Tags of the parts of a goods cell, counted from 1. TAG_TAG is the badge's picture and
// TAG_TAG_TEXT the words on it.
enum CellTag { TAG_BG = 1, TAG_PICTURE, TAG_FRAME, TAG_DIAMOND, TAG_REWARD, TAG_PRICE, TAG_TAG, TAG_TAG_TEXT };

// Chooses artwork and badges in DrawGoodsCell. Review is the diamond page of the Mall window under
// IsNixaAudit; ReviewBuild is the separate MallForReview window.
enum class Look { Mall, Review, ReviewBuild };

constexpr char BUTTON[] = "image/ui/common/btn_size_2_9sprite";
constexpr char BUTTON_HL[] = "image/ui/common/btn_size_2_hl_9sprite";
constexpr char BUTTON_GREY[] = "image/ui/common/btn_size_2_uu_9sprite";

// Two rows, filled column by column.
int CellToGoods(int index, int columns) {
  // The grid counts its cells along the rows, while the goods run down the columns. Five goods
  // make 3 columns: cells 0, 1, 2 show goods 0, 2, 4, and cells 3, 4, 5 map to 1, 3, 5, where 5 is
  // past the end and the caller must cope with it. The number of columns must be above 0, since it
  // divides.
  const int column = index % columns;
  const int row = index / columns;
  return 2 * column + row;
}

void DrawGoodsCell(Game& game, const Cell& cell, const core::RechargeGoods& goods, Look look) {
  const TimeStamp now = game.Now();
  const bool review = game.Get<Client>().IsNixaAudit();
  cell.SetImageObj(TAG_BG, "image/ui/common/normal_prop_bg_base");
  std::string picture = look == Look::Mall ? goods.picture : goods.pic_audit;
  // Look::Mall and the review flag can meet: a mall opened on the cash or energy page keeps
  // Look::Mall, and its diamond page still lists the ids from 900 on.
  if (look == Look::Mall && review && goods.id >= 900) picture = "image/ui/ibshop/buy_money2_icon_1";
  cell.SetImageObj(TAG_PICTURE, picture);
  if (look != Look::ReviewBuild) cell.SetImageObj(TAG_FRAME, "image/ui/common/frame_size_6_9sprite");
  cell.SetImageObj(TAG_DIAMOND, "image/ui/player/money2_size_2");
  cell.SetTextObj(TAG_REWARD, review && goods.id >= 900 ? Text(10) : Text(goods.reward_money3));
  const std::optional<core::RechargeFreeInfo> free =
      game.core.Get<core::RechargeBonus>().GetRechargeFreeInfo(goods.id, now);
  // Only Look::Mall shows that the next order is free; the other two looks show the price even
  // then.
  if (look == Look::Mall && free && free->IsNextFree()) {
    cell.SetImageObj(TAG_PRICE, "image/ui/ibshop/luckyfree");
  } else {
    cell.SetTextObj(TAG_PRICE, Text("￥", goods.price));
  }
  const core::RechargeDouble twice = game.core.Get<core::RechargeBonus>().GetRechargeDouble(now, goods.id);
  const bool firstOpen =
      goods.first_money2 > 0 && game.core.Get<core::MoneyHistory>().CheckFirstRecharge(goods.id, now);
  const auto circle = [&](const std::string& lines) {
    cell.SetImageObj(TAG_TAG, "image/ui/ibshop/circle_tips");
    cell.SetTextObj(TAG_TAG_TEXT, lines);
  };
  // At most one badge is drawn, and the first case that fits wins: the activity's bonus, the first
  // recharge, the standing bonus, the month card. With reward_money3 at 60 and times at 2 the
  // badge says 120, even if a first-recharge bonus is open as well.
  if (twice.times > 0 && twice.active_id) {
    circle(Text("活动\n", Format("送%d钻", goods.reward_money3 * twice.times), "\n限1次"));
  } else if (firstOpen && look == Look::ReviewBuild) {
    cell.SetImageObj(TAG_TAG, "image/ui/ibshop/rechagre_double_tag");
  } else if (firstOpen) {
    // The standing bonus is counted in with the first-time one: return_money2 of 5 and
    // first_money2 of 60 show as 65. Once the first recharge is used up, the next case shows the 5
    // alone.
    circle(Text("送\n", Format("%d钻", goods.return_money2 + goods.first_money2), "\n限1次"));
  } else if (goods.return_money2 > 0) {
    cell.SetImageObj(TAG_TAG, "image/ui/ibshop/tips");
    cell.SetTextObj(TAG_TAG_TEXT, Format("送%d", goods.return_money2));
  } else if (goods.IsMonthCard() && !review) {
    cell.SetImageObj(TAG_TAG, "image/ui/ibshop/tips");
    cell.SetTextObj(TAG_TAG_TEXT, "月卡");
  }
}

// A month card that runs long yet is refused here; a first recharge with its bonus is asked about.
void TapGoods(Game& game, const core::RechargeGoods& goods) {
  const TimeStamp now = game.Now();
  if (!game.core.Get<core::IbShop>().CanRenew(goods, now)) {
    game.Get<Ui>().Notice("月卡购买", Text(goods.id == 1 ? "贵宾卡" : "钻石卡",
                                           "剩余领取天数还很长哦~学弟学妹不要心急哟~小于60天时再来点我吧！"));
    return;
  }
  // Goods whose first recharge is still open go on to the confirmation below; the rest ask for the
  // bill at once.
  if (!game.core.Get<core::MoneyHistory>().CheckFirstRecharge(goods.id, now))
    return game.Get<IbShop>().Recharge(goods.id);
  // Uses the same moment as the check above. If there is no result the total reads 0, and the
  // dialog opens all the same.
  const std::optional<core::RechargeResult> result = game.core.Get<core::IbShop>().CalcRechargeReward(goods.id, 1, now);
  const Number total = result ? result->nMoney2 + result->nMoney3 : 0;
  // The handler gets the id and not the goods reference, since it may run after this function has
  // returned.
  const int id = goods.id;
  game.Get<Ui>().Confirm("充值福利", Text("您本次充值可以获得额外赠送的钻石哦！（本次充值将获得", total, "钻石）"),
                         {"充值", "取消"}, [&game, id] { game.Get<IbShop>().Recharge(id); });
}

// What both malls share: the goods, their grid, and the callback on closing.
class MallBase : public Window {
 public:
  using Window::Window;

 protected:
  // Has to run before FillGrid and TotalChanged, which read the goods, the look, the grid and the
  // total set here. The grid is bound only now because its control's name depends on the look.
  void Start(const IbShopArgs& args, std::string_view gridName, Look look) {
    args_ = args;
    look_ = look;
    goods_ = ListMallGoods(game);
    grid_ = Bind<Grid>(gridName);
    grid_->OnTouch([this](int index) {
      // Nth counts from 1, hence the + 1. With an odd number of goods the last cell has none, and
      // a tap on it does nothing.
      if (const core::RechargeGoods* const* goods = Nth(goods_, CellToGoods(index, columns()) + 1))
        TapGoods(game, **goods);
    });
    // The starting point for TotalChanged, so that only a change after opening leads to a redraw.
    shownTotal_ = core.Get<core::Me>().GetBaseAttrib().nRecharge;
  }

  // Half the goods, rounded up: 7 goods need 4 columns, which leaves one of the 8 cells empty.
  int columns() const { return (Count(goods_) + 1) / 2; }

  void FillGrid() {
    // With no goods columns() is 0, so the grid gets no cells and none of them can make
    // CellToGoods divide by zero; the second argument is still held at 1 or more.
    grid_->Fill(columns() * 2, std::max(columns(), 1), [this](const Cell& cell, int index) {
      if (const core::RechargeGoods* const* goods = Nth(goods_, CellToGoods(index, columns()) + 1)) {
        DrawGoodsCell(game, cell, **goods, look_);
      }
    });
  }

  // True when a payment was credited since the last look. After a logout there is nobody to look at.
  bool TotalChanged() {
    if (!core.Get<core::Me>().GetPlayer()) return false;
    const Number total = core.Get<core::Me>().GetBaseAttrib().nRecharge;
    if (total == shownTotal_) return false;
    // Storing the total makes each change count once: the next refresh gets false until the total
    // moves again.
    shownTotal_ = total;
    return true;
  }

  void OnClose() override {
    if (args_.fnCallback) args_.fnCallback();
  }

  IbShopArgs args_;
  Look look_ = Look::Mall;
  std::vector<const core::RechargeGoods*> goods_;
  std::optional<Grid> grid_;
  Number shownTotal_ = 0;
};

// The pages go by index: 0 for diamonds, 1 for cash, 2 for energy. Activate redraws a page as it
// comes up, so its goods or purchase counts are read afresh.
class Mall final : public MallBase {
 public:
  using MallBase::MallBase;

  bool OnOpen(const IbShopArgs& args) {
    // Leaves before Start has stored the args, so fnCallback travels with the window that opens
    // instead and this one holds no copy to run.
    if (game.Get<Client>().IsNewMakerAudit()) {
      game.Get<Ui>().OpenWindow(UI_IBSHOP_SP, args);
      return false;
    }
    // The review look needs both the flag and a mall opened on the diamond page; opened on cash or
    // energy, the window keeps its usual look.
    const bool review = game.Get<Client>().IsNixaAudit() && args.nPage == IBSHOP_MONEY2;
    Start(args, review ? "GridMoney2Test" : "GridMoney2", review ? Look::Review : Look::Mall);
    CloseOn("BtnClose");
    OnClick("BtnVip", [this] { game.Get<Ui>().OpenWindow(UI_VIPTIPS); });
    OnClick("BtnMoney2", [this] { pages_.SetActivePageIdx(0); });
    OnClick("BtnMoney1", [this] { pages_.SetActivePageIdx(1); });
    OnClick("BtnEnergy", [this] { pages_.SetActivePageIdx(2); });
    const std::pair<const char*, int> energy[] = {{"BtnEnergyBuy1", 1}, {"BtnEnergyBuy5", 5}, {"BtnEnergyBuy10", 10}};
    const std::pair<const char*, int> cash[] = {{"BtnMoney1Buy1", 1}, {"BtnMoney1Buy5", 5}, {"BtnMoney1Buy10", 10}};
    // The units are copied into each handler by name, since a reference to the loop's binding
    // would dangle once the loop is over.
    for (const auto& [button, units] : energy)
      OnClick(button, [this, units = units] { Buy(core::IBSHOP_BUY_ENERGY, units); });
    for (const auto& [button, units] : cash)
      OnClick(button, [this, units = units] { Buy(core::IBSHOP_BUY_MONEY1, units); });
    ShowVip();
    if (review) {
      Hide("GridMoney2", "BtnMoney2", "BtnMoney1", "BtnEnergy", "BtnVip", "ImgTableViewBg1", "ImgNowVipBg",
           "ImgNextVipBg", "ImgRechargeFree");
    } else {
      Hide("GridMoney2Test", "ImgFrameTest");
    }
    // The handler is set before the page is chosen, so that Activate draws the first page too.
    pages_.OnPageActive([this](int page) { Activate(page); });
    pages_.SetActivePageIdx(args.nPage == IBSHOP_MONEY1 ? 1 : args.nPage == IBSHOP_ENERGY ? 2 : 0);
    return true;
  }

 private:
  void OnRefresh() override {
    // Cash and energy purchases don't pass through here: Buy redraws their counts itself, and this
    // reacts to the recharge total alone.
    if (!TotalChanged()) return;
    ShowVip();
    FillGrid();
  }

  void Activate(int page) {
    // Hidden first on every page change, so that only the diamond page can bring it back.
    Hide("ImgRechargeFree");
    if (page == 0) {
      FillGrid();
      bool freeOrder = false;
      // One goods with a free-order record is enough for the banner. It needn't be free at the
      // next order, which is what IsNextFree decides for the single cell.
      for (const core::RechargeGoods* goods : goods_) {
        freeOrder = freeOrder || core.Get<core::RechargeBonus>().GetRechargeFreeInfo(goods->id, game.Now()).has_value();
      }
      SetVisible("ImgRechargeFree", freeOrder && look_ == Look::Mall);
      if (look_ == Look::Review) Hide("ImgNextVipBg", "BtnVip");
    } else {
      DrawPurchases(page == 1 ? core::IBSHOP_BUY_MONEY1 : core::IBSHOP_BUY_ENERGY);
    }
  }

  void ShowVip() {
    // The VIP panels are hidden in this look, so there is nothing to fill in.
    if (look_ == Look::Review) return;
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    SetImage("ImgNowVip", game.Get<Scene>().GetVipImg(base.nVipLevel, 2));
    const Progress bar = Bind<Progress>("PrgVip");
    if (base.nVipLevel < core::ACT_MAX_VIP_LV) {
      const core::VipLevelSetting* next = core.Get<core::Vip>().GetVipLevelSetting(base.nVipLevel + 1);
      const Number target = next ? next->recharge : 0;
      SetTxt("TxtVip", Text("再充值", target - base.nRecharge, "钻石就能成为："));
      Show("ImgNextVip");
      SetImage("ImgNextVip", game.Get<Scene>().GetVipImg(base.nVipLevel + 1, 2));
      // A level without a settings row leaves the target at 0; the test keeps that from being a
      // divisor and shows a full bar. A total of 300 against a target of 500 gives 0.6.
      bar.SetProgress(target > 0 ? base.nRecharge / target : 1);
      SetTxt("TxtPrg", Text(base.nRecharge, "/", target));
      return;
    }
    const core::VipLevelSetting* top = core.Get<core::Vip>().GetVipLevelSetting(core::ACT_MAX_VIP_LV);
    SetTxt("TxtVip", "会员等级已达最高，享受全部特权");
    Hide("ImgNextVip");
    bar.SetProgress(1);
    SetTxt("TxtPrg", Text(base.nRecharge, "/", top ? top->recharge : 0));
  }

  int LeftToday(int goodsId) const {
    const TodayBuyInfo info = goodsId == core::IBSHOP_BUY_ENERGY ? game.Get<IbShop>().GetTodayBuyEnergyInfo()
                                                                 : game.Get<IbShop>().GetTodayBuyMoney1Info();
    return info.nMaxNum - info.nNum;
  }

  void DrawPurchases(int goodsId) {
    const bool energy = goodsId == core::IBSHOP_BUY_ENERGY;
    const TodayBuyInfo info =
        energy ? game.Get<IbShop>().GetTodayBuyEnergyInfo() : game.Get<IbShop>().GetTodayBuyMoney1Info();
    const int left = info.nMaxNum - info.nNum;
    SetTxt(energy ? "TxtEnergyNum" : "TxtMoney1Num",
           Text(energy ? "今日可购买体力次数：" : "今日可购买现金次数：", left, " / ", info.nMaxNum));
    for (int units : {1, 5, 10}) {
      // The prefix and the units make up the names that OnOpen listens to, such as BtnEnergyBuy5.
      const Button button = Bind<Button>(energy ? "BtnEnergyBuy" : "BtnMoney1Buy", units);
      // With 7 purchases left, the buttons for 1 and 5 stay lit and the one for 10 turns grey.
      // Only the pictures change here: a grey button keeps its click handler, and Buy answers the
      // tap.
      if (units > left) {
        button.SetImages({BUTTON_GREY, BUTTON_GREY, BUTTON_GREY, BUTTON_GREY});
      } else {
        button.SetImages({BUTTON, BUTTON_HL, BUTTON_HL});
      }
    }
  }

  void Buy(int goodsId, int units) {
    const bool energy = goodsId == core::IBSHOP_BUY_ENERGY;
    // The count is read again at the tap. Asking for 10 with 7 left buys nothing and offers the
    // diamond page instead.
    if (units > LeftToday(goodsId)) {
      // The handler below holds the Ui and not this window, so it doesn't depend on the window's
      // members.
      Ui& ui = game.Get<Ui>();
      game.Get<Ui>().Confirm(
          "提示",
          energy ? "购买体力次数不足，充值提升会员等级继续购买！" : "购买现金次数不足，充值提升会员等级继续购买！",
          {"充值", "取消"}, [&ui] { ui.OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2}); });
      return;
    }
    const core::IbGoods* goods = core.Get<core::IbShop>().GetIbGoodsSetting(goodsId);
    if (!goods) return;
    // The settings give amounts for one unit, so 5 units at a price2 of 20 cost 100, and the gain
    // grows in the same way.
    const Number gain = (energy ? goods->reward_energy : goods->reward_money1) * units;
    const Number price = goods->price2 * units;
    game.Get<Ui>().Confirm("购买信息", Text("您确认要花费", price, "钻石购买", gain, energy ? "体力吗？" : "现金吗？"),
                           {"购买", "取消"}, Keep([this, goodsId, units, energy, gain] {
                             // The counts and the notice follow only a purchase that BuyIbGoods
                             // reports as done; on false nothing is redrawn.
                             if (!game.Get<IbShop>().BuyIbGoods(goodsId, units)) return;
                             DrawPurchases(goodsId);
                             if (energy) return game.Get<Ui>().Notice("体力恢复", Text("您已经恢复", gain, "点体力。"));
                             game.Get<Ui>().Notice("兑换成功", Text("您成功兑换得到", gain, "现金。"));
                           }));
  }

  Pages pages_ = Bind<Pages>("PageIbShop");
};

// The goods grid alone, with no pages, VIP panel or purchases of cash and energy. Mall::OnOpen
// sends the player here, and the grid, taps and closing callback come from MallBase.
class MallForReview final : public MallBase {
 public:
  using MallBase::MallBase;

  void OnOpen(const IbShopArgs& args) {
    Start(args, "GridMoney2", Look::ReviewBuild);
    CloseOn("BtnClose");
    FillGrid();
  }

 private:
  void OnRefresh() override {
    if (TotalChanged()) FillGrid();
  }
};

}  // namespace

void RegisterMall(Ui& ui) { ui.AddClass<Mall>(UI_IBSHOP); }
// Mall::OnOpen opens this window by its id, so the two registrations belong together.
void RegisterMallForReview(Ui& ui) { ui.AddClass<MallForReview>(UI_IBSHOP_SP); }

}  // namespace perlan::client
