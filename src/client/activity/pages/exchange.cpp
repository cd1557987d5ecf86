// The goods of an exchange event, paid in the event's own item: once each in a limited-time exchange, within daily
// limits in a daily one. The page shows the stock of the event item and the time left.
#include <algorithm>

#include "client/activity/pages/page_kit.h"
#include "client/activity/pages/screens.h"
#include "client/activity/windows.h"
#include "client/item/exchange_window.h"
#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Copies the event's goods into rows at opening, puts those already got last, and keeps that order
// while the page is open. A touch opens the detail window or goes to Trade, which refuses what is
// owned or used up, sends daily items to a dialog with a count, and asks a plain confirmation for
// the rest. Both ways end in Done, where the page's callback decides and the reward is shown.
// IsGot serves the sorting, the drawing and most refusals, so a change to it reaches all three.
constexpr int COLUMNS = 2;
constexpr Size CELL{0.16, 0.36};

// The explicit 6 and 11 equal the running count. A name added before either of them without moving
// these numbers would give two parts of a cell the same tag.
enum Tag {
  TAG_BG = 1,
  TAG_PICTURE,
  TAG_PICTURE_EXTRA,
  TAG_PERLAN,
  TAG_TICK,
  TAG_DETAIL = 6,
  TAG_NAME,
  TAG_COST_ICON,
  TAG_COST,
  TAG_LIMIT_SHADE,
  TAG_EXCHANGE = 11,
  TAG_LIMIT,
};

class ExchangeView final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const EventPageArgs& args) {
    entry_ = args.entry;
    page_ = entry_ ? PageOf<ExchangePage>(*entry_, args.page) : nullptr;
    if (!page_) return false;
    SetTxt("TxtTitle", entry_->sLabel);
    for (int i = 0; i < Count(page_->tbGoods); ++i) {
      // IsGot reads page_, which must be set by now. The number from 1 keeps the event's own order
      // for the sort.
      rows_.push_back({.goods = page_->tbGoods[i], .nSort = i + 1, .bGet = IsGot(page_->tbGoods[i])});
    }
    // Goods not yet got come first, each group in the event's order: with goods 1, 2, 3 and the
    // first already got, the page shows 2, 3, 1. This has to precede the fill, as cells find their
    // goods by index.
    std::ranges::stable_sort(rows_,
                             [](const Row& a, const Row& b) { return a.bGet != b.bGet ? !a.bGet : a.nSort < b.nSort; });
    grid_.OnCellButton([this](int index, int tag) { Touch(index, tag); });
    grid_.Fill(Count(rows_), COLUMNS, [this](const Cell& cell, int index) { Draw(cell, index); });
    RunCountdown(*this, "TxtLeftTime", page_->tbEndTime, EXCHANGE_COUNTDOWN);
    SetImage("ImgEventItem", Text("image/ui/item/", page_->sItemIcon, "_size_1"));
    OnClick("BtnRule", [this] { BackToFirstPage(game, entry_); });
    return true;
  }

 private:
  struct Row {
    core::EventGoods goods;
    int nSort = 0;
    bool bGet = false;  // at opening, for the order
  };

  // The stock of the event item is written here alone; neither OnOpen nor Done sets it.
  void OnRefresh() override {
    SetTxt("TxtEventItem", Text("×", core.Get<core::Me>().GetItemCount(page_->nEventItemID)));
  }

  // Energy is counted under its amount and other goods under their id, so an offer of 60 energy
  // asks for key 60.
  int TodayCount(const core::EventGoods& goods) const {
    const int key = goods.kind == core::OfferKind::Energy ? goods.energy : goods.goods.id;
    return core.Get<core::Me>().CheckDailyExchangeItem(key, game.Now());
  }

  // Tells whether a goods can't be exchanged now. Energy is done after one exchange a day, in
  // either kind of event. Costumes, and items of a limited-time exchange, go by ownership. A daily
  // item goes by its limit: with a limit of 3 it is open after two exchanges and done after the
  // third, while a limit of 0 sets no bound.
  bool IsGot(const core::EventGoods& goods) const {
    if (goods.kind == core::OfferKind::Energy) return TodayCount(goods) > 0;
    if (goods.goods.kind != core::GoodsKind::Item || !page_->bDailyExchange) return core::OwnsGoods(core, goods.goods);
    if (goods.limit_count > 0 && TodayCount(goods) >= goods.limit_count) return true;
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(goods.goods.id);
    // An item that can be held only once is done as soon as it is owned, whatever its limit. An
    // item without a setting counts as not got.
    return item && item->unique && core::OwnsGoods(core, goods.goods);
  }

  void Draw(const Cell& cell, int index) const {
    if (index >= Count(rows_)) return;
    const core::EventGoods& goods = rows_[index].goods;
    cell.SetImageObj(TAG_BG, "image/ui/avatar/costume_bg_9sprite", {.width = CELL.width, .height = CELL.height});
    DrawPicture(cell, goods);
    // Asked anew instead of reading the row's bGet, so the tick appears on the redraw after an
    // exchange while the goods keeps its place.
    const bool got = IsGot(goods);
    if (got) {
      cell.SetImageObj(TAG_TICK, "image/ui/common/complete_label", {.x = 0.8, .y = 0.8});
      // Grey is only a look: the touch still arrives, and Trade answers it with the reason.
      cell.SetBtnObj(TAG_EXCHANGE, BTN_GREY, "兑换", {}, {.y = 0.07});
    } else {
      cell.SetBtnObj(TAG_EXCHANGE, BTN_CYAN, "兑换", {}, {.y = 0.07});
      if (goods.kind == core::OfferKind::Energy) {
        DrawLimit(cell, "每日限兑1个");
      } else if (page_->bDailyExchange && goods.limit_count > 0) {
        DrawLimit(cell, Text("每日限兑", goods.limit_count, "个"));
      }
    }
    cell.SetBtnObj(TAG_DETAIL, {"image/ui/avatar/costume_base_outline_9sprite"}, "", {},
                   {.y = 0.6, .width = CELL.width, .height = CELL.height * 0.6});
    cell.SetTextObj(TAG_NAME, GoodsName(game, goods.goods), {.align = Align::CENTER}, {.y = 0.3});
    const core::ItemSetting* material = core.Get<core::Item>().GetItemSetting(page_->nEventItemID);
    // Without a setting for the event item the icon is left out and the bare number is still
    // drawn.
    if (material) cell.SetImageObj(TAG_COST_ICON, material->pic + "_size_1", {.x = 0.3, .y = 0.18, .scale = 0.6});
    cell.SetTextObj(TAG_COST, goods.require_count, {.color = "#BE7D17"}, {.x = 0.5, .y = 0.18});
  }

  void DrawPicture(const Cell& cell, const core::EventGoods& goods) const {
    const Placement picture{.y = 0.6};
    if (goods.goods.kind != core::GoodsKind::Item) {
      cell.SetImageObj(TAG_PICTURE, FitCostumeIcon(game, goods.goods.id, Scaled(CELL, 0.6)), picture);
      const std::optional<core::CostumeSetting> costume = core::GetGoodsCostume(core, goods.goods);
      if (costume && costume->perlan_style == 1) {
        cell.SetImageObj(TAG_PERLAN, "image/ui/avatar/avatar_perlan_icon", {.x = 0.2, .y = 0.85});
      }
      return;
    }
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(goods.goods.id);
    if (!item) return;
    // A photo frame is shown around the player's own rank picture, so the preview changes with the
    // rank. If the frame's setting is missing, the rank picture stands alone.
    if (goods.kind != core::OfferKind::Energy && item->type == core::ITEM_TYPE_PHOTO_FRAME) {
      cell.SetImageObj(TAG_PICTURE,
                       Text("image/ui/player/round_rank_", core.Get<core::Me>().GetBaseAttrib().nRank, "_size_1"),
                       picture);
      const core::PhotoFrameSetting* frame =
          core.Get<core::Player>().GetPhotoFrameSetting(item->photo_frame.value_or(0));
      if (frame) cell.SetImageObj(TAG_PICTURE_EXTRA, frame->picture + "_size_1", picture);
      return;
    }
    cell.SetImageObj(TAG_PICTURE, item->pic + "_size_2", picture);
  }

  static void DrawLimit(const Cell& cell, const std::string& text) {
    cell.SetImageObj(TAG_LIMIT_SHADE, "image/ui/common/shade_base_9sprite", {.y = 0.45, .width = CELL.width});
    cell.SetTextObj(TAG_LIMIT, text, {.align = Align::CENTER}, {.y = 0.45});
  }

  void Touch(int index, int tag) {
    if (index >= Count(rows_)) return;
    const core::EventGoods goods = rows_[index].goods;
    if (tag == TAG_DETAIL) {
      game.Get<Ui>().OpenWindow(UI_EXHIBITION_DETAIL, {.goods = goods.goods});
    } else if (tag == TAG_EXCHANGE) {
      Trade(goods);
    }
  }

  // Refusals come first, each with the message for its kind of goods. Only then is the way of
  // paying chosen, so a daily item whose limit is used up never opens the dialog.
  void Trade(const core::EventGoods& goods) {
    const bool energy = goods.kind == core::OfferKind::Energy;
    const core::GoodsKind kind = goods.goods.kind;
    if (!energy && kind == core::GoodsKind::Costume && core::OwnsGoods(core, goods.goods)) {
      return Tell("您已经拥有此件服饰了，可在衣帽间换上。");
    }
    if (!energy && kind == core::GoodsKind::Item && IsGot(goods)) {
      return Tell(page_->bDailyExchange ? "此物品已经兑换完了，明天再来吧！"
                                        : "您已经兑换过此件物品了，无法重复兑换。");
    }
    if (kind == core::GoodsKind::StarCostume && core::OwnsGoods(core, goods.goods)) {
      return Tell("您已经拥有此件服饰了，可在明星妆扮间换上。");
    }
    if (kind == core::GoodsKind::BabyCostume && core::OwnsGoods(core, goods.goods)) {
      return Tell("您已经拥有此件服饰了，可在宝宝妆扮间换上。");
    }
    if (energy && IsGot(goods)) return Tell("您已经兑换过此档体力了，无法重复兑换。");
    // Leaves before the stock check below, which covers the price of a single piece, whereas the
    // dialog lets the player choose a count.
    if (!energy && kind == core::GoodsKind::Item && page_->bDailyExchange) return ExchangeDaily(goods);

    const core::ItemSetting* material = core.Get<core::Item>().GetItemSetting(page_->nEventItemID);
    // An event item without a setting ends the trade without a message, since its name is needed
    // for both texts below.
    if (!material) return;
    if (core.Get<core::Me>().GetItemCount(page_->nEventItemID) < goods.require_count) {
      return Tell(Text("您的", material->name, "不足"));
    }
    // Only items get the count in front; costumes and energy are named alone.
    const std::string what = Text(kind == core::GoodsKind::Item && !energy ? "1件" : "", GoodsName(game, goods.goods));
    // The goods is captured by value, because the reference belongs to a local of Touch that is
    // gone when the player answers.
    game.Get<Ui>().Confirm("兑换信息", Text("是否愿意花费", goods.require_count, "个", material->name, "兑换", what),
                           Keep([this, goods] { Done(goods, 1); }));
  }

  void Tell(const std::string& text) { game.Get<Ui>().Notice("兑换信息", text); }

  // The dialog shows today's count against the limit and confirms the cost itself.
  void ExchangeDaily(const core::EventGoods& goods) {
    // The dialog is given the price of one piece, and the count it returns goes to Done.
    game.Get<Ui>().OpenWindow(
        UI_ITEM_EXCHANGE,
        {.goods = goods.goods,
         .terms = client::Exchange<TYPE_DAILY_EXCHANGE>{.cost_item = {page_->nEventItemID, goods.require_count},
                                                        .fnCallback =
                                                            Keep([this, goods](int count) { Done(goods, count); })},
         .daily = goods.limit_count});
  }

  // Takes its own copy, so that setting buy_count leaves the row untouched. The count is set for
  // daily items alone.
  void Done(core::EventGoods goods, int count) {
    const bool dailyItem = page_->bDailyExchange && goods.kind != core::OfferKind::Energy;
    if (dailyItem) goods.buy_count = count;
    const auto callback = page_->fnCallback;
    // A missing or refusing callback ends here, with no redraw and no reward window.
    if (!callback || !callback(goods, page_->nEventItemID)) return;
    grid_.ReloadData();
    RewardRecord reward;
    // The offer's kind is tested before the goods' kind, as an energy offer has a goods kind too
    // and would otherwise be shown as that.
    if (goods.kind == core::OfferKind::Energy) {
      reward.nEnergy = goods.energy;
    } else if (goods.goods.kind == core::GoodsKind::Item) {
      reward.nItemId = goods.goods.id;
      // Three pieces of a daily item are shown as 3; elsewhere an exchange is for one piece.
      reward.nItemCount = dailyItem ? count : 1;
    } else if (goods.goods.kind == core::GoodsKind::Costume) {
      reward.nCostumeId = goods.goods.id;
    } else if (goods.goods.kind == core::GoodsKind::StarCostume) {
      reward.nStarCostumeId = goods.goods.id;
    } else {
      // The last branch takes whatever kind is left, so a new kind of goods would be shown as a
      // baby costume until it gets a branch of its own.
      reward.nBabyCostumeId = goods.goods.id;
    }
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = reward});
  }

  // Shares ownership of the entry while the window lives, since page_ is a bare pointer obtained
  // from it.
  std::shared_ptr<const EventEntry> entry_;
  const ExchangePage* page_ = nullptr;
  std::vector<Row> rows_;
  Grid grid_ = Bind<Grid>("GrdGoodsList");
};

}  // namespace

void RegisterExchangeView(Ui& ui) { ui.AddClass<ExchangeView>(UI_EVENTVIEW12); }

}  // namespace perlan::client
