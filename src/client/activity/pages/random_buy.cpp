// The closed boxes of a random buy, one for each goods of the event. A box is opened free while free draws remain and
// then for the event's price; the server decides what it held, and from then on it shows that goods.
#include "client/activity/activity.h"
#include "client/activity/pages/page_kit.h"
#include "client/activity/pages/screens.h"
#include "client/activity/windows.h"
#include "client/lottery/windows.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "core/activity/event_terms.h"
#include "core/draw/draw.h"
#include "core/item/item.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr Size CELL{0.14, 0.36};
constexpr char CHAT_MONEY2_URL[] = "image/ui/player/money2_size_1";

enum Tag {
  TAG_BG = 1,
  TAG_PICTURE,
  TAG_MASK,
  TAG_FRAME,
  TAG_NAME,
  TAG_CORNER,
  TAG_CORNER_TEXT,
  TAG_OPEN = 8,
  TAG_PRICE_TEXT,
  TAG_ICON,
  TAG_SEPARATOR,
  TAG_DIVIDER,
};

// Boxes are numbered from 1, and the number of goods sets the number of boxes. A box's number says
// nothing about its contents: what it held is looked up in the draw record. The window also
// implements RandomBuyApi, through which refreshPage can be called from outside.
class RandomBuyView final : public Window, public RandomBuyApi {
 public:
  using Window::Window;

  bool OnOpen(const EventPageArgs& args) {
    entry_ = args.entry;
    page_ = entry_ ? PageOf<RandomBuyPage>(*entry_, args.page) : nullptr;
    if (!page_) return false;
    // Points into the setting of the page, which entry_ keeps alive. It is set before the first
    // refreshPage, which reads it untested.
    shop_ = &page_->tbSetting.Terms<core::ShopTerms>();
    SetTxt("TxtTitle", entry_->sLabel);
    SetTxt("TxtTime", Text("活动时间：", page_->sTime));
    Bind<Label>("TxtContent").RichTextSetText(page_->sContent);
    const auto item = Bind<Button>("BtnItem");
    item.SetLabel("");
    item.SetEnabled(false);
    // The grid counts from 0 and the boxes from 1. The shift is made in these two handlers and in
    // refreshPage, and the methods below take box numbers.
    grid_.OnTouch([this](int index) { Look(index + 1); });
    grid_.OnCellButton([this](int index, int tag) {
      if (tag == TAG_OPEN) OpenBox(index + 1);
    });
    refreshPage();
    if (!page_->bHidePagger) OpenEventPager(game, entry_, args.page);
    OnClick("BtnDetail", [this] { BackToFirstPage(game, entry_); });
    OnClick("BtnItemShow", [this] { ShowGoods(); });
    // Another page type can use this window too; it then gets neither the button that lists the
    // goods nor the notice of a free draw.
    const bool randomBuy = page_->nType == "random_buy";
    SetVisible("BtnItemShow", randomBuy);
    if (randomBuy && IsFree()) game.Get<Ui>().Notice("提示", page_->tbSetting.GetText("free_desc").value_or(""));
    return true;
  }

  // Refills the whole grid and not one box, because using up the last free draw also changes the
  // price text and the button of the boxes still closed.
  void refreshPage() override {
    const int count = Count(shop_->goods);
    grid_.Fill(count, std::max(count, 1), [this](const Cell& cell, int index) { Draw(cell, index + 1); });
  }

 private:
  int EventId() const { return page_->tbSetting.id; }
  bool IsFree() const { return core.Get<core::Draw>().IsRandomBuyFree(EventId()).isFree; }

  // What an opened box held; null for a closed one, and for one whose goods left the event.
  const core::EventGoods* Found(int box) const {
    // The record holds the init_id of the goods and not a place in the list, so box 1 may well
    // hold the third goods.
    const std::optional<int> initId = core.Get<core::Draw>().GetRandomBuy(EventId(), box);
    return initId ? FindBy(shop_->goods, &core::EventGoods::init_id, *initId) : nullptr;
  }

  void Draw(const Cell& cell, int box) const {
    if (box > Count(shop_->goods)) return;
    const Placement whole{.width = CELL.width, .height = CELL.height};
    cell.SetImageObj(TAG_BG, "image/ui/avatar/costume_bg_9sprite", whole);
    if (box > 1) cell.SetImageObj(TAG_DIVIDER, "image/ui/common/line_upright_divide", {.x = 0});
    // Asks the record and not Found: a box whose goods have left the event still has to read as
    // opened, and would otherwise offer its button again.
    if (core.Get<core::Draw>().GetRandomBuy(EventId(), box)) return DrawOpened(cell, box, whole);
    cell.SetImageObj(TAG_PICTURE, page_->tbSetting.GetText("item_icon").value_or(""), {.y = 0.6});
    cell.SetImageObj(TAG_FRAME, "image/ui/avatar/costume_base_outline_9sprite", whole);
    const ButtonImages cyan{"image/ui/common/btn_corner_cyan_9sprite", "image/ui/common/btn_corner_cyan_hl_9sprite"};
    if (IsFree()) {
      cell.SetTextObj(TAG_PRICE_TEXT, "当前无需消耗钻石", {.align = Align::CENTER}, {.y = 0.25});
      cell.SetBtnObj(TAG_OPEN, cyan, "领取", {}, {.y = 0.1});
      return;
    }
    // An amount of money2 wins over money3. A money2 of 60 reads 需要消耗60钻石购买; with none and a
    // money3 of 30 it reads 需要消耗30付费钻石购买. OpenBox chooses its check by the same test, and the two
    // must agree or the player is asked for another currency than the one shown.
    const bool diamonds = shop_->money2 > 0;
    const Number price = diamonds ? shop_->money2 : shop_->money3;
    cell.SetTextObj(TAG_PRICE_TEXT, Text("需要消耗", price, diamonds ? "" : "付费", "钻石购买"),
                    {.align = Align::CENTER}, {.y = 0.25});
    cell.SetBtnObj(TAG_OPEN, cyan, Text(price, " 购买"), {}, {.y = 0.1});
    cell.SetImageObj(TAG_ICON, CHAT_MONEY2_URL, {.x = 0.3, .y = 0.1, .scale = 0.7});
    cell.SetImageObj(TAG_SEPARATOR, "image/ui/common/line_pink_btn", {.x = 0.55, .y = 0.1});
  }

  void DrawOpened(const Cell& cell, int box, const Placement& whole) const {
    const core::EventGoods* goods = Found(box);
    // Without known goods the picture and the name are left out, but the frame and the 已获得 strip
    // below are still drawn.
    if (goods) {
      if (goods->goods.kind == core::GoodsKind::Item) {
        const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(goods->goods.id);
        if (item) cell.SetImageObj(TAG_PICTURE, item->pic + "_size_2", {.y = 0.6});
      } else {
        cell.SetImageObj(TAG_PICTURE, FitCostumeIcon(game, goods->goods.id, Scaled(CELL, 0.6)), {.y = 0.6});
      }
      const std::string name = GoodsName(game, goods->goods);
      cell.SetTextObj(TAG_NAME, goods->item_count > 1 ? Text(name, "×", goods->item_count) : name,
                      {.align = Align::CENTER}, {.y = 0.3});
    }
    cell.SetImageObj(TAG_MASK, "image/ui/avatar/costume_outline_9sprite", whole);
    cell.SetImageObj(TAG_CORNER, "image/ui/common/btn_corner_gray_lock_9sprite", {.y = 0.1});
    cell.SetTextObj(TAG_CORNER_TEXT, "已获得", {.align = Align::CENTER}, {.y = 0.1});
  }

  // A closed box yields no goods from Found, so touching it opens nothing and gives nothing away.
  void Look(int box) {
    if (const core::EventGoods* goods = Found(box))
      game.Get<Ui>().OpenWindow(UI_EXHIBITION_DETAIL, {.goods = goods->goods});
  }

  // Tests the record again, since the button pressed belongs to the last drawing and the box may
  // have been opened since. Money is checked only when no free draw is left. The method redraws
  // nothing itself.
  void OpenBox(int box) {
    if (box > Count(shop_->goods) || core.Get<core::Draw>().GetRandomBuy(EventId(), box)) return;
    if (!IsFree()) {
      const bool enough = shop_->money2 > 0 ? game.Get<Player>().CheckMoney(0, shop_->money2)
                                            : game.Get<Player>().CheckMoney3(shop_->money3);
      if (!enough) return;
    }
    game.Get<Activity>().RandomBuy(EventId(), box);
  }

  // Lists the goods of the event whether their box is opened or not. An item count below 1 is
  // shown as 1, and a costume goes in without a count.
  void ShowGoods() {
    RewardShowArgs show;
    for (const core::EventGoods& goods : shop_->goods) {
      if (goods.goods.kind == core::GoodsKind::Item) {
        show.tbList.push_back({.item_id = goods.goods.id, .item_count = std::max(goods.item_count, 1)});
      } else {
        show.tbList.push_back({.costume_id = goods.goods.id});
      }
    }
    game.Get<Ui>().OpenWindow(UI_REWARD_SHOW, show);
  }

  std::shared_ptr<const EventEntry> entry_;
  const RandomBuyPage* page_ = nullptr;
  const core::ShopTerms* shop_ = nullptr;
  Grid grid_ = Bind<Grid>("GrdDetail");
};

}  // namespace

void RegisterRandomBuyView(Ui& ui) { ui.AddClass<RandomBuyView>(UI_EVENTVIEW18); }

}  // namespace perlan::client
