// What a celebrity needs to get out of its trouble: the item that it asks for and the up to four materials it is
// made of, with how many the player holds; from here to where a material comes from, or to the help itself.
#include "client/game.h"
#include "client/item/item.h"
#include "client/item/windows.h"
#include "client/npc/painters.h"
#include "client/scene/scene.h"
#include "client/star/star.h"
#include "client/star/ui/screens.h"
#include "client/star/ui/star_stage.h"
#include "client/star/windows.h"
#include "client/ui/screen.h"
#include "core/date/date.h"
#include "core/date/record.h"
#include "core/item/settings.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int SLOTS = 4;
constexpr char SHORT_COLOR[] = "#F8405F";
constexpr char ENOUGH_COLOR[] = "#55AD31";

class StarItem final : public CelebrityScreen {
 public:
  StarItem(Game& owner, std::shared_ptr<Frame> frame) : CelebrityScreen(owner, std::move(frame), "AvtStar") {}

  // False for a star that is no celebrity contact.
  bool OnOpen(const StarLoveRecordArgs& args) {
    if (!OpenFor(args.nStarId, args.fnCallback)) return false;
    ShowStarStage(game, *this, painter_, star_);
    UpdateUi();
    for (int slot = 1; slot <= SLOTS; ++slot) OnClick(Text("BtnGet", slot), [this, slot] { ShowSource(slot); });
    OnClick("BtnHelpIt", [this] {
      if (game.Get<Star>().HelpStar(star_.nStarId)) Close();
    });
    return true;
  }

 private:
  const core::DateTroubleSetting* Trouble() const {
    const core::DateTroubleRecord* record = core.Get<core::Me>().GetDateTrouble(star_.nStarId);
    return record ? core.Get<core::Date>().GetTroubleSetting(star_.nStarId, record->nTroubleNo) : nullptr;
  }

  // The counts are those of the opening.
  void UpdateUi() {
    for (int slot = 1; slot <= SLOTS; ++slot) Hide(Text("ImgBottom", slot));
    const core::DateTroubleSetting* trouble = Trouble();
    if (!trouble) return;
    if (const core::ItemSetting* item = game.Get<Item>().GetItemSetting(trouble->display_id)) {
      SetImage("ImgItemIcon", game.Get<Item>().GetItemIcon(trouble->display_id, 2));
      SetTxt("TxtItemName", item->name);
      SetTxt("TxtItemDesc", item->desc);
    }
    for (int slot = 1; slot <= SLOTS; ++slot) {
      const core::ItemStack* found = Material(*trouble, slot);
      if (!found || found->count <= 0) continue;
      const core::ItemStack& material = *found;
      const core::ItemSetting* item = game.Get<Item>().GetItemSetting(material.id);
      const int held = core.Get<core::Me>().GetItemCount(material.id);
      Show(Text("ImgBottom", slot));
      SetImage(Text("ImgNeedIcon", slot), game.Get<Item>().GetItemIcon(material.id, 1));
      SetTxt(Text("TxtNeedName", slot), item ? item->name : "");
      const Label count = Bind<Label>("TxtNeedCount", slot);
      count.SetTxt(Text(held, "/", material.count));
      count.SetColor(held < material.count ? SHORT_COLOR : ENOUGH_COLOR);
    }
  }

  // The material of a column of the trouble row: a slot whose column names none stays empty.
  static const core::ItemStack* Material(const core::DateTroubleSetting& trouble, int slot) {
    for (int index = 0; index < Count(trouble.materials) && index < Count(trouble.material_slots); ++index) {
      if (trouble.material_slots[index] == slot) return &trouble.materials[index];
    }
    return nullptr;
  }

  // The screen that a source leads to opens this one again, with fresh counts.
  void ShowSource(int slot) {
    const core::DateTroubleSetting* trouble = Trouble();
    const core::ItemStack* material = trouble ? Material(*trouble, slot) : nullptr;
    if (!material) return;
    const int star = star_.nStarId;
    game.Get<Ui>().OpenWindow(UI_ITEM_DETAIL, {.nItemId = material->id, .fnCallback = [&ui = game.Get<Ui>(), star] {
                                                 ui.OpenWindow(UI_STAR_ITEM, {.nStarId = star});
                                               }});
  }
};

}  // namespace

void RegisterStarItem(Ui& ui) { ui.AddClass<StarItem>(UI_STAR_ITEM); }

}  // namespace perlan::client
