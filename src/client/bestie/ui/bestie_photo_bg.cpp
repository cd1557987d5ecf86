// The photo backgrounds: each one looked at, bought for the pair with bestie coins or diamonds once the tree is tall
// enough, and an owned one handed back to the preview.
#include "client/bestie/bestie.h"
#include "client/bestie/ui/screens.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "core/bestie/bestie.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// TAG_BUY and TAG_USE are the values the button handler tests. TAG_PRICE has two uses: a price in
// a row for sale, the required tree level in a locked one.
enum RowTag {
  TAG_ICON = 1,
  TAG_LOCK,
  TAG_LEVEL_ICON,
  TAG_PRICE_STRIP,
  TAG_BUY = 5,
  TAG_PRICE_ICON,
  TAG_PRICE,
  TAG_USE = 8,
  TAG_FRAME
};

// A touch or a button press first goes through UpdateBgCell, which moves the selection and redraws
// the table; DrawRow then works out each row's state anew from the pair's data. Nothing about
// ownership is stored here, so a reload is enough to turn a bought row's button from buying to
// using.
class BestiePhotoBg final : public Window, public BestiePhotoBgApi {
 public:
  using Window::Window;

  void OnOpen(const BestiePhotoBgArgs& args) {
    callback_ = args.fnCallback;
    table_.OnTouch([this](int row) { UpdateBgCell(row); });
    table_.OnCellButton([this](int row, int tag) {
      UpdateBgCell(row);
      const core::BestiePhotoBgSetting* background = Row(row);
      // A row index without a setting ends here, before the reference is taken.
      if (!background) return;
      if (tag == TAG_BUY) return Buy(*background);
      if (tag == TAG_USE && game.Get<Bestie>().GetBestiePhotoBg(background->id)) Use(background->id);
    });
    CloseOn("BtnClose");
    UpdateBgList();
    if (Rows().empty()) {
      Hide("ImgEffectBg");
    } else {
      // Selecting the first row fills the large picture and the description and redraws the list
      // with its button.
      UpdateBgCell(0);
    }
  }

  void RefreshData() override { table_.ReloadData(); }

 private:
  void UpdateBgList() {
    table_.Fill(Count(Rows()), [this](const Cell& cell, int row) { DrawRow(cell, row); });
  }

  const std::vector<core::BestiePhotoBgSetting>& Rows() const {
    return core.Get<core::Bestie>().GetBestiePhotoBgSetting();
  }
  // Null for an index outside the list, so callers must test the result before use.
  const core::BestiePhotoBgSetting* Row(int row) const {
    return row >= 0 && row < Count(Rows()) ? &Rows()[row] : nullptr;
  }

  void DrawRow(const Cell& cell, int row) const {
    const core::BestiePhotoBgSetting& background = Rows()[row];
    // While nothing is selected the optional is empty and equals no row, not even row 0.
    const bool selected = selected_ == row;
    cell.SetImageObj(TAG_ICON, background.icon.value_or(""));
    // Ownership is tested before the level, so an owned background stays usable even where the
    // tree is below its bestie_level.
    if (game.Get<Bestie>().GetBestiePhotoBg(background.id)) {
      if (selected) cell.SetBtnObj(TAG_USE, WithHighlight("image/ui/common/btn_size_1"), "使用");
    } else if (game.Get<Bestie>().GetBestieTreeLevel().level < background.bestie_level) {
      cell.SetImageObj(TAG_LOCK, "image/ui/common/lock");
      cell.SetImageObj(TAG_LEVEL_ICON, "image/ui/player/lv_size_2");
      cell.SetTextObj(TAG_PRICE, background.bestie_level);
    } else {
      // With money2 at 30 the row shows the diamond icon and 30; with money2 at 0 it shows the
      // coin icon and bestie_coin.
      const bool diamonds = background.money2 > 0;
      cell.SetImageObj(TAG_PRICE_STRIP, "image/ui/common/price_strip_9sprite");
      cell.SetImageObj(TAG_PRICE_ICON,
                       diamonds ? "image/ui/player/money2_size_2" : "image/ui/close_friend/bestie_coin_size_2");
      cell.SetTextObj(TAG_PRICE, diamonds ? background.money2 : background.bestie_coin);
      if (selected) cell.SetBtnObj(TAG_BUY, WithHighlight("image/ui/common/btn_size_1"), "购买");
    }
    cell.SetImageObj(TAG_FRAME, selected ? CELL_SELECTED : "image/ui/avatar/costume_outline_9sprite");
  }

  void UpdateBgCell(int row) {
    const core::BestiePhotoBgSetting* background = Row(row);
    if (!background) return;
    // Set before ReloadData, because DrawRow reads it to place the button and the selected frame.
    selected_ = row;
    SetImage("ImgEffectBg", background->img);
    Show("ImgEffectBg");
    SetTxt("TxtDesc", background->desc);
    table_.ReloadData();
  }

  void Buy(const core::BestiePhotoBgSetting& background) {
    // Tests the level at the moment of the press, not of the last drawing: at tree level 4 a
    // background of level 5 stops here, at level 5 it goes on.
    if (game.Get<Bestie>().GetBestieTreeLevel().level < background.bestie_level) {
      return game.Get<Ui>().Notice(
          "提示", Text("等级不足！闺蜜树等级需要达到", background.bestie_level, "级才能购买", background.name, "！"));
    }
    const std::string coin = ItemName(game, core::BESTIE_COIN_ITEM);
    const std::string text = background.bestie_coin > 0
                                 ? Text("确定要花费", background.bestie_coin, coin, "购买", background.name, "？")
                                 : Text("确定要花费", background.money2, "钻石购买", background.name, "？");
    // The answer comes later, so the callback takes id, prices and coin name by value and doesn't
    // lean on the setting's reference.
    game.Get<Ui>().Confirm(
        "提示", text, {"确定", "取消"},
        Keep([this, id = background.id, money2 = background.money2, coins = background.bestie_coin, coin] {
          if (!game.Get<Player>().CheckMoney(0, money2)) return;
          // The coins are counted when the player confirms, as the number may have changed while
          // the dialog was open. A price of 0 coins passes.
          if (core.Get<core::Me>().GetItemCount(core::BESTIE_COIN_ITEM) < coins) {
            return game.Get<Ui>().Notice("提示", Text("当前", coin, "不足！"));
          }
          // The waiting display comes up only after a successful send; a failed one returns with a
          // notice and leaves nothing waiting.
          if (!game.Get<Client>().PostSync(core::action::BUY_BESTIE_PHOTO_BG, {.id = id}, Send::Now)) {
            return game.Get<Ui>().Notice("提示", "操作失败！");
          }
          game.Get<Ui>().ShowWaiting();
        }));
  }

  void Use(int id) {
    // The callback is copied to a local so that the call after Close() reads no member of the
    // closed window.
    const auto callback = callback_;
    Close();
    if (callback) callback(id);
  }

  Table table_ = Bind<Table>("TbvEffectList");
  std::function<void(int)> callback_;
  std::optional<int> selected_;
};

}  // namespace

void RegisterBestiePhotoBg(Ui& ui) { ui.AddClass<BestiePhotoBg>(UI_BESTIE_PHOTO_BG); }

}  // namespace perlan::client
