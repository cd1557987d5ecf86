// Choosing a gift box for another player: the scene effects and the presents lead to their own screens, the boxes
// are sent from here, free ones a few a day and the others for paid diamonds.
#include "client/game.h"
#include "client/gift/gift.h"
#include "client/gift/ui/screens.h"
#include "client/gift/windows.h"
#include "client/ibshop/windows.h"
#include "client/player/player.h"
#include "client/present/windows.h"
#include "client/relation/relation.h"
#include "client/runtime/client.h"
#include "client/ui/screen.h"
#include "core/gift/gift.h"
#include "core/me/me.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

// DrawRow reaches the parts of a cell by these numbers, which run on from 1 to 9, so a tag put in
// the middle renumbers those after it.
enum RowTag {
  TAG_BG = 1,
  TAG_PICTURE,
  TAG_NAME,
  TAG_TEXT,
  TAG_BADGE_ICON,
  TAG_BADGE,
  TAG_PRICE_ICON,
  TAG_PRICE,
  TAG_BTN
};

// Rows before the boxes.
constexpr int SCENE_EFFECT_ROW = 0;
constexpr int PRESENT_ROW = 1;
// Row 2 shows gifts_[0]; DrawRow and Press both subtract this to get from a table row to a box.
constexpr int FIRST_BOX_ROW = 2;

// The icon is a view and owns nothing, so it has to point at text that outlives the badge, as the
// literals in BadgeOf do.
struct Badge {
  std::string_view icon;
  Number amount = 0;
};

// The first of energy, cash and diamonds that the box grants; a box that gives only an item shows none.
std::optional<Badge> BadgeOf(const core::GiftSetting& gift) {
  // The order of the tests decides: a box with 10 energy and 5 diamonds shows the energy alone.
  if (gift.reward_energy > 0) return Badge{"image/ui/player/energy_size_2", gift.reward_energy};
  if (gift.reward_money1 > 0) return Badge{"image/ui/player/money1_size_2", gift.reward_money1};
  if (gift.reward_money2 > 0) return Badge{"image/ui/player/money2_size_2", gift.reward_money2};
  return {};
}

class GiftScreen final : public Window {
 public:
  using Window::Window;

  void OnOpen(const GiftArgs& args) {
    args_ = args;
    std::vector<const core::GiftSetting*> rows;
    for (const auto& [id, gift] : core.Get<core::Gift>().GetGiftSetting()) rows.push_back(&gift);
    // Stable, so boxes with the same index keep the order in which the settings list them.
    std::ranges::stable_sort(rows, {}, &core::GiftSetting::index);
    const bool review = game.Get<Client>().IsNixaOem() && game.Get<Client>().IsNixaAudit();
    for (const core::GiftSetting* gift : rows) {
      // Ids are kept, not pointers, and each use looks the setting up again. Under review the paid
      // boxes drop out here, so no row exists for them to be drawn or pressed.
      if (gift->is_show && (!review || gift->IsFree())) gifts_.push_back(gift->id);
    }
    ShowMoney();
    EachFrame([this] {
      // Without a player there are no attributes to compare. Otherwise the texts are rewritten
      // only when the sum differs from the one last shown, not on each frame.
      if (!core.Get<core::Me>().GetPlayer()) return;
      const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
      if (base.nMoney2 + base.nMoney3 != shownMoney_) ShowMoney();
    });
    OnClick("BtnClose", [this] {
      if (args_.fnCallback) args_.fnCallback();
      Close();
    });
    list_.OnCellButton([this](int row, int) { Press(row); });
    Reload();
  }

 private:
  void Reload() {
    // Three boxes make five rows; with none, the two fixed rows remain.
    list_.Fill(Count(gifts_) + FIRST_BOX_ROW, [this](const Cell& cell, int row) { DrawRow(cell, row); });
  }

  void ShowMoney() {
    if (!core.Get<core::Me>().GetPlayer()) return;
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    shownMoney_ = base.nMoney2 + base.nMoney3;
    // The total comes first, then the paid part (nMoney3) and the free part (nMoney2): 20 paid and
    // 30 free diamonds read as 50, 20, 30.
    SetTxt("TxtMoney", Text(shownMoney_, "（", base.nMoney3, "付费钻石，", base.nMoney2, "免费钻石）"));
    const bool review = game.Get<Client>().IsNixaOem() && game.Get<Client>().IsNixaAudit();
    SetVisible("TxtDesc", review);
    // The opposite of TxtDesc above: either that text shows or these four controls do, never both.
    for (const char* control : {"TxtDesc1", "ImgMoney", "TxtMoney", "TxtDesc3"}) SetVisible(control, !review);
  }

  void DrawRow(const Cell& cell, int row) const {
    cell.SetImageObj(TAG_BG, "image/ui/common/frame_size_6_9sprite");
    // The fixed rows must return before gifts_ is indexed, since row 0 would give the index -2.
    if (row == SCENE_EFFECT_ROW || row == PRESENT_ROW) {
      const bool effect = row == SCENE_EFFECT_ROW;
      cell.SetImageObj(TAG_PICTURE,
                       effect ? "image/ui/chat/img_scene_ani_1_size_2" : "image/ui/item/portion_gift_icon_8_size_1");
      cell.SetTextObj(TAG_NAME, effect ? "梦幻意境" : "赠送礼物");
      cell.SetTextObj(TAG_TEXT, effect ? "可以购买梦幻意境赠送给好友" : "可以购买礼物送给好友");
      cell.SetBtnObj(TAG_BTN, WithHighlight("image/ui/common/btn_size_4_9sprite"), "赠送");
      return;
    }
    const core::GiftSetting* gift = core.Get<core::Gift>().GetGiftSetting(gifts_[row - FIRST_BOX_ROW]);
    // An id whose setting is not found leaves the cell with its background only.
    if (!gift) return;
    cell.SetImageObj(TAG_PICTURE, gift->picture);
    cell.SetTextObj(TAG_NAME, gift->name);
    if (const std::optional<Badge> badge = BadgeOf(*gift)) {
      cell.SetImageObj(TAG_BADGE_ICON, badge->icon);
      cell.SetTextObj(TAG_BADGE, badge->amount);
    }
    if (gift->IsFree()) {
      // Without a daily limit there is no count to show.
      const int limit = core.Get<core::Vip>().GetOwnVipSetting().max_send_gift;
      // With a limit of 5 and 2 sent the text counts 3 left; the maximum keeps it at 0 if more
      // were sent than the limit now allows.
      cell.SetTextObj(TAG_TEXT, limit > 0 ? Text("今日可免费赠送个数：",
                                                 std::max(0, limit - game.Get<Gift>().GetGiftTodayInfo(gift->id).nSent))
                                          : gift->desc);
      cell.SetBtnObj(TAG_BTN, WithHighlight("image/ui/common/btn_size_4_9sprite"), "免费赠送");
      return;
    }
    cell.SetTextObj(TAG_TEXT, gift->desc.empty() ? "只能用付费钻石购买" : gift->desc);
    cell.SetImageObj(TAG_PRICE_ICON, "image/ui/player/money2_size_2");
    cell.SetTextObj(TAG_PRICE, gift->price3);
    cell.SetBtnObj(TAG_BTN, WithHighlight("image/ui/common/btn_size_4_9sprite"), "赠送");
  }

  // The two fixed rows open their own windows, or an upgrade message in the starter edition. A box
  // row goes through the checks and a confirmation before anything is sent.
  void Press(int row) {
    const bool starter = game.Get<Client>().IsStarterEdition();
    const PresentArgs player{.account = args_.sAccount, .name = args_.sName};
    if (row == SCENE_EFFECT_ROW) {
      if (starter) return game.Get<Ui>().ShowUpgradeMsg("赠送场景");
      return void(
          game.Get<Ui>().OpenWindow(UI_SCENE_EFFECT, {.tbFriend = EffectReceiver{args_.sAccount, args_.sName}}));
    }
    if (row == PRESENT_ROW) {
      if (starter) return game.Get<Ui>().ShowUpgradeMsg("赠送特殊礼物");
      return void(game.Get<Ui>().OpenWindow(UI_PRESENT, player));
    }
    // Nth counts from one, hence the + 1: row 2 asks for the first box, the same one that DrawRow
    // reads as gifts_[0]. A row past the end gives null and ends at the check below.
    const int* id = Nth(gifts_, row - FIRST_BOX_ROW + 1);
    const core::GiftSetting* gift = id ? core.Get<core::Gift>().GetGiftSetting(*id) : nullptr;
    // Tested from left to right, and the first refusal ends the press: the setting must exist
    // before it is dereferenced, and the daily limit comes before the money.
    if (!gift || !game.Get<Gift>().CheckSendLimit(*gift) || !game.Get<Player>().CheckMoney3(gift->price3)) return;
    // The confirmation is answered later, so it takes the id by value rather than the pointer to
    // the setting.
    const int giftId = gift->id;
    game.Get<Ui>().Confirm("赠送信息", Text("你要赠送", gift->name, "给", args_.sName, "吗？"), Keep([this, giftId] {
                             // Only a send that was accepted reloads the list, as the count of
                             // free boxes left may have changed; after a refusal the rows stay as
                             // they are.
                             if (game.Get<Gift>().SendGift(args_.sAccount, args_.sName, giftId)) list_.ReloadData();
                           }));
  }

  GiftArgs args_;
  // In the order shown, filled once by OnOpen.
  std::vector<int> gifts_;
  Number shownMoney_ = 0;
  Table list_ = Bind<Table>("TbvGift");
};

}  // namespace

void RegisterGiftScreens(Ui& ui) { ui.AddClass<GiftScreen>(UI_GIFT); }

}  // namespace perlan::client
