// One prize or ware shown large: its name, its description, its level in stars and its picture, with the celebrity's
// badge and the limited badge where they apply. A tap anywhere closes it.
#include "client/avatar/avatar.h"
#include "client/lottery/ui/screens.h"
#include "client/lottery/windows.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/lottery/lottery.h"
#include "core/lottery/settings.h"
#include "core/present/present.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The box that a costume's icon is fitted into, as in the layout.
constexpr Size PICTURE_BOX{0.2, 0.4};

class ExhibitionDetail final : public Window {
 public:
  using Window::Window;

  void OnOpen(const ExhibitionGoods& goods) {
    CloseOn("BtnClose");
    Bind("BtnClose").SetSize({game.Get<Ui>().GetWidthFactor(), 1});
    Hide("ImgPerlan", "ImgLimit", "AvtCostume", "ImgItem", "ImgItemExtra");
    if (goods.nPresentId) return ShowPresent(*goods.nPresentId);
    if (goods.goods.kind == core::GoodsKind::Item) return ShowItem(goods.goods.id);
    ShowCostume(goods.goods);
  }

 private:
  void ShowTexts(const std::string& name, const std::string& desc, int level) const {
    SetTxt("TxtTitle", name);
    SetTxt("TxtDesc", desc);
    ShowLevelStars(*this, level);
  }

  void ShowCostume(core::Goods goods) const {
    const std::optional<core::CostumeSetting> costume = core::GetGoodsCostume(core, goods);
    if (!costume) return ShowTexts("", "", 0);
    ShowTexts(costume->name, costume->desc, costume->level);
    const auto avatar = Bind<AvatarView>("AvtCostume");
    avatar.SetClipped(game.Get<Avatar>().GetCostumeIcon(*costume, PICTURE_BOX));
    avatar.Show();
    SetVisible("ImgPerlan", costume->perlan_style == 1);
    SetVisible("ImgLimit", core.Get<core::Lottery>().IsRareCostume(core::LOTTERY_TYPE_MONEY2, costume->id));
  }

  void ShowItem(int itemId) const {
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(itemId);
    if (!item) return ShowTexts("", "", 0);
    ShowTexts(item->name, item->desc, item->level);
    Show("ImgItem");
    // A photo frame is shown as it would hang on the viewer's own rank badge.
    if (item->type == core::ITEM_TYPE_PHOTO_FRAME) {
      ShowPhotoFrame(*this, item->photo_frame.value_or(0), "ImgItem", "ImgItemExtra");
      Show("ImgItemExtra");
      return;
    }
    SetImage("ImgItem", item->pic + "_size_2");
    SetVisible("ImgLimit", core.Get<core::Lottery>().IsRareItem(core::LOTTERY_TYPE_MONEY2, itemId));
  }

  void ShowPresent(int presentId) const {
    const core::PresentSetting* present = core.Get<core::Present>().GetPresentSetting(presentId);
    if (!present) return ShowTexts("", "", 0);
    ShowTexts(present->name, present->desc, present->level);
    SetImage("ImgItem", present->icon);
    Show("ImgItem");
  }
};

}  // namespace

void RegisterExhibitionDetail(Ui& ui) { ui.AddClass<ExhibitionDetail>(UI_EXHIBITION_DETAIL); }

}  // namespace perlan::client
