// The pair's album: its slots, three to a row, each locked until the tree's level, for sale past the free ones, or open
// for a photo; a saved photo opens in the view, and an open slot asks for its edit lock to take one.
#include "client/bestie/bestie.h"
#include "client/bestie/ui/screens.h"
#include "client/player/player.h"
#include "client/ui/screen.h"
#include "core/bestie/bestie.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Draws the album as a grid of slots and turns touches into viewing, buying or asking to edit.
// Grid indexes start at 0 and slots at 1, so the grid callbacks add one. What a slot offers
// follows from its setting, the tree's level and the pair's photo record, which are read afresh at
// each draw and touch. UpdateList fills the grid again after a change.
constexpr int COLUMNS = 3;
// The tags without a number count on from 1, so TAG_NAME is 7. Touch tells the buttons apart by
// TAG_FRAME and TAG_BUY.
enum CellTag {
  TAG_PICTURE = 1,
  TAG_SHADE,
  TAG_LOCK_TEXT,
  TAG_DIAMOND,
  TAG_PRICE,
  TAG_NAME_PLATE,
  TAG_NAME,
  TAG_FRAME = 10,
  TAG_BUY = 11
};

constexpr char EMPTY_FRAME[] = "image/ui/close_friend/photo_empty";

const std::vector<std::string> NOTES{
    "闺蜜相册惊喜登场！\n"
    "1."
    "相册共有12个相片位，玩家开启相册后，可免费获得3个相片位。其余9个相片位需要庄园等级解锁并消耗钻石购买（只需闺蜜关系"
    "中其中一位购买即可）。\n"
    "2."
    "点击空白相册位即可拍照。进入拍照模式后，上方可修改名字（默认名字为背景名），点击左侧按钮可选择照片背景（背景通过蜜"
    "柚币购买，一方购买即可）和选择拍照成员（包含自己与闺蜜、双方的宝宝）。\n"
    "3.点击【拍照】，照片即可保存到相册中，可在相册列表中查看拍摄的相片。\n"
    "4.拍摄的照片可进行预览和编辑，美美的照片还能通过分享至聊天公屏（照片不支持同时编辑）。"};

class BestiePhoto final : public Window, public BestiePhotoApi {
 public:
  using Window::Window;

  void OnOpen() {
    grid_.OnCellButton([this](int index, int tag) { Touch(index + 1, tag); });
    grid_.OnTouch([this](int index) { Touch(index + 1, TAG_FRAME); });
    CloseOn("BtnClose");
    OnClick("BtnGuide",
            [this] { game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "相册说明", .tbContent = NOTES}); });
    UpdateList();
  }

  // The number of slots is the highest count in the settings: rows ending at 3, 6 and 12 would
  // give 12. Starting from 0 each time keeps an earlier total from lingering.
  void UpdateList() override {
    slots_ = 0;
    for (const core::BestiePhotoSlots& row : core::BESTIE_PHOTO_OPEN_COUNT) slots_ = std::max(slots_, row.count);
    grid_.Fill(slots_, COLUMNS, [this](const Cell& cell, int index) { DrawSlot(cell, index + 1); });
  }

 private:
  void DrawSlot(const Cell& cell, int slot) const {
    const core::BestiePhotoSlots* row = core::Bestie::GetBestiePhotoSlotSetting(slot);
    if (!row) return;
    const BestiePhotoRef photo = game.Get<Bestie>().GetBestiePhoto(slot);
    const int level = game.Get<Bestie>().GetBestieTreeLevel().level;
    // Stays null without a photo, without a background or without a setting for it; an open slot
    // then shows the empty frame.
    const core::BestiePhotoBgSetting* background =
        photo && photo->bg ? core.Get<core::Bestie>().GetBestiePhotoBgSetting(*photo->bg) : nullptr;
    // The level is tested first, so a slot that is both too high and unpaid shows the level it
    // needs and no price.
    if (level < row->level) {
      cell.SetImageObj(TAG_PICTURE, EMPTY_FRAME);
      cell.SetImageObj(TAG_SHADE, "image/ui/common/dark_shade_9sprite");
      cell.SetTextObj(TAG_LOCK_TEXT, Text("庄园等级达到", row->level, "级解锁"));
    } else if (!photo && slot > row->free_count) {
      cell.SetImageObj(TAG_PICTURE, EMPTY_FRAME);
      cell.SetImageObj(TAG_SHADE, "image/ui/common/dark_shade_9sprite");
      cell.SetBtnObj(TAG_BUY, WithHighlight("image/ui/close_friend/unlock_btn"), "解锁");
      cell.SetImageObj(TAG_DIAMOND, "image/ui/player/money2_size_2");
      cell.SetTextObj(TAG_PRICE, row->money2);
    } else {
      cell.SetImageObj(TAG_PICTURE, background ? background->img : std::string(EMPTY_FRAME));
    }
    // Drawn for locked and unsold slots too, so that touching them can move the highlight.
    cell.SetBtnObj(TAG_FRAME,
                   {current_ == slot ? "image/ui/close_friend/photo_frame_hl" : "image/ui/close_friend/photo_frame"});
    cell.SetImageObj(TAG_NAME_PLATE, "image/ui/close_friend/name_plate");
    cell.SetTextObj(TAG_NAME, photo && photo->name ? *photo->name : std::string());
  }

  // Moves the highlight to the slot, then acts by tag. A touch on the cell itself arrives as
  // TAG_FRAME, the same as one on its frame.
  void Touch(int slot, int tag) {
    const core::BestiePhotoSlots* row = core::Bestie::GetBestiePhotoSlotSetting(slot);
    if (!row || slot > slots_) return;
    current_ = slot;
    grid_.ReloadData();
    const BestiePhotoRef photo = game.Get<Bestie>().GetBestiePhoto(slot);
    if (tag == TAG_BUY) return Buy(slot, *row);
    if (tag != TAG_FRAME) return;
    if (photo && photo->bg) {
      game.Get<Ui>().OpenWindow(UI_BESTIE_VIEW, {.photo = photo});
    } else if (slot <= row->free_count || photo) {
      // Asks to mark the slot busy and passes the photo to edit along; a free slot without a
      // record gets a new one that carries only its position.
      game.Get<Bestie>().UpdateBestiePhoto(
          {.pos = slot, .busy = true},
          photo ? photo : std::make_shared<core::BestiePhoto>(core::BestiePhoto{.pos = slot}));
    }
  }

  // Asks before buying. The price is copied, so the question and the money check use the same
  // number, and the check runs on the answer, when the balance may have changed.
  void Buy(int slot, const core::BestiePhotoSlots& row) {
    const Number price = row.money2;
    game.Get<Ui>().Confirm("提示", Text("您确定花费", price, "钻石解锁相册位置吗？"), {"解锁", "取消"},
                           Keep([this, slot, price] {
                             if (!game.Get<Player>().CheckMoney(0, price)) return;
                             game.Get<Bestie>().BuyBestiePhotoPos({.pos = slot});
                           }));
  }

  Grid grid_ = Bind<Grid>("GridList");
  int slots_ = 0;
  std::optional<int> current_;
};

}  // namespace

void RegisterBestiePhoto(Ui& ui) { ui.AddClass<BestiePhoto>(UI_BESTIE_PHOTO); }

}  // namespace perlan::client
