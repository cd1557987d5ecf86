// The outfit viewer: what another player and her children wear, and where each piece can be had. It only looks.
#include "client/avatar/avatar.h"
#include "client/avatar/ui/screens.h"
#include "client/avatar/windows.h"
#include "client/item/item.h"
#include "client/npc/painters.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "core/achievement/achievement.h"
#include "core/avatar/avatar.h"
#include "core/baby/baby.h"
#include "core/date/date.h"
#include "core/guild/guild.h"
#include "core/item/item.h"
#include "core/lottery/lottery.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/shop/shop.h"
#include "core/star/star.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

// Says whose piece a grid cell shows; RefreshCell picks the corner icon by it.
enum CostumeOwner { COSTUME_OWNER_PLAYER = 1, COSTUME_OWNER_BOY, COSTUME_OWNER_GIRL };

// Parts of the figure itself, which the grid leaves out. Children's classes are numbered apart by
// CHILD_CLASS_OFFSET, so eyes and mouth must be listed a second time with the offset to be left
// out for a child too.
constexpr int NOT_SHOW_CLASS_LIST[] = {core::CLASS_BODY,
                                       core::CLASS_FACE,
                                       core::CLASS_EYES,
                                       core::CLASS_MOUTH,
                                       core::CLASS_EYES + core::CHILD_CLASS_OFFSET,
                                       core::CLASS_MOUTH + core::CHILD_CLASS_OFFSET};
// Serves twice: as the number of the button's place in the cell, and as the tag that comes back to
// the OnCellButton handler. Both must stay equal, or a press on the button does nothing but
// select.
constexpr int CELL_BTN_RESOURCE = 6;
constexpr Size ICON_BOX{0.13671875, 0.26041666666666666};

// The setting is borrowed, not owned. Only pieces with a setting enter WearingList, which is why
// the cell code reads it without a null test.
struct WornPiece {
  const core::CostumeSetting* setting = nullptr;
  CostumeOwner owner = COSTUME_OWNER_PLAYER;
};

class Wearing final : public Window {
 public:
  using Window::Window;

  void OnOpen(const WearingArgs& args) {
    args_ = args;
    if (args_.sLastUI && game.Get<Ui>().WindowVisible(*args_.sLastUI)) game.Get<Ui>().CloseWindow(*args_.sLastUI);
    // Undone by OnClose, so the characters of the scene stay hidden just as long as the viewer is
    // open.
    game.Get<Scene>().HideAllNpc();
    grid_.OnTouch([this](int cell) { Select(cell); });
    // The cell is selected first because GetSource reads SelectedPos and not the cell that was
    // pressed.
    grid_.OnCellButton([this](int cell, int tag) {
      Select(cell);
      if (tag == CELL_BTN_RESOURCE) GetSource();
    });
    // The earlier window comes back from this button and not from OnClose, so closing the viewer
    // in another way doesn't reopen it. It needs both the key and the callback.
    OnClick("BtnClose", [this] {
      Close();
      if (args_.sLastUI && args_.fnReopen) args_.fnReopen();
    });
    GetWearingList();
    DisplayAvatar();
  }

 private:
  void OnClose() override {
    game.Get<Scene>().ShowAllNpc();
    for (UiPaintNpc& painter : painters_) painter.Hide();
  }

  // Both the list and the figures ask this, so they agree: in the starter edition the children are
  // left out of both, even when the arguments carry them.
  bool Babies() const { return !args_.baby.empty() && !game.Get<Client>().IsStarterEdition(); }

  // Fills the list in cell order, the adult's pieces first and then those of each child in turn. A
  // cell's index is therefore its place in this list.
  void GetWearingList() {
    // An id without a setting is dropped silently, as is a piece of a hidden class. Equal ids
    // aren't merged, so two children in the same dress give two cells, each with its owner.
    const auto add = [this](const core::CostumeSetting* costume, CostumeOwner owner) {
      if (costume && !Contains(NOT_SHOW_CLASS_LIST, costume->classid)) WearingList.push_back({costume, owner});
    };
    for (const int id : args_.wearing) add(core.Get<core::Avatar>().GetCostumeSetting(id), COSTUME_OWNER_PLAYER);
    if (Babies()) {
      for (const WearingBaby& baby : args_.baby) {
        const CostumeOwner owner = baby.sex == core::PLAYER_FEMALE ? COSTUME_OWNER_GIRL : COSTUME_OWNER_BOY;
        for (const int id : baby.wearing) add(core.Get<core::Baby>().GetBabyCostumeSetting(id), owner);
      }
    }
    grid_.Fill(Count(WearingList), 3, [this](const Cell& cell, int index) { RefreshCell(cell, index); });
  }

  // The adult takes the viewer's own sex: the profile doesn't say.
  void DisplayAvatar() {
    // Clears the three figures, then shows those that the family needs: the adult alone in the
    // middle, the adult left and one child right, or the adult between two children.
    for (UiPaintNpc& painter : painters_) painter.Hide();
    const core::Sex sex = core.Get<core::Me>().GetPlayerSex();
    // Underwear is added for the figure only. The grid is built from the ids in the arguments, so
    // these added pieces don't appear there as something the player wears.
    const core::WornList adult = game.Get<Avatar>().WithUnderwear(args_.wearing, sex);
    const auto show = [](UiPaintNpc& painter, core::Sex figureSex, const core::WornList& worn) {
      painter.Show(figureSex, worn, Shadow::None);
    };
    const auto child = [this](const WearingBaby& baby) {
      return game.Get<Avatar>().WithUnderwear(baby.wearing, baby.sex, core::CHILD);
    };
    Hide("AvtLeft", "AvtMiddle", "AvtRight");
    if (!Babies()) {
      Show("AvtMiddle");
      return show(painters_[1], sex, adult);
    }
    if (args_.baby.size() == 1) {
      Show("AvtLeft", "AvtRight");
      show(painters_[0], sex, adult);
      return show(painters_[2], args_.baby[0].sex, child(args_.baby[0]));
    }
    Show("AvtLeft", "AvtMiddle", "AvtRight");
    show(painters_[1], sex, adult);
    // A girl goes to the left and a boy to the right, whatever their order: for boy then girl,
    // firstIsGirl is false, so left is entry 1, the girl, and right is entry 0, the boy. Only the
    // first two entries get a figure.
    const bool firstIsGirl = args_.baby[0].sex == core::PLAYER_FEMALE;
    const WearingBaby& left = firstIsGirl ? args_.baby[0] : args_.baby[1];
    const WearingBaby& right = firstIsGirl ? args_.baby[1] : args_.baby[0];
    show(painters_[0], left.sex, child(left));
    show(painters_[2], right.sex, child(right));
  }

  void RefreshCell(const Cell& cell, int index) {
    // The grid counts cells from 0 and Nth counts from 1, hence the added one. It gives null
    // outside the list, and the cell then stays empty.
    const WornPiece* piece = Nth(WearingList, index + 1);
    if (!piece) return;
    cell.SetImageObj(1, "image/ui/avatar/costume_bg_9sprite");
    cell.SetImageObj(2, game.Get<Avatar>().GetCostumeIcon(piece->setting->id, ICON_BOX));
    cell.SetImageObj(3, "image/ui/avatar/costume_outline_9sprite");
    cell.SetImageObj(4, "image/ui/avatar/costume_base_outline_9sprite");
    // The outline and the source button belong to the selected cell alone. Before the first touch
    // SelectedPos is empty, which equals no index.
    if (SelectedPos == index) {
      cell.SetImageObj(5, "image/ui/avatar/click_outline");
      cell.SetBtnObj(CELL_BTN_RESOURCE, {"image/ui/common/btn_size_6_9sprite", "image/ui/common/btn_size_6_hl_9sprite"},
                     "出处");
    }
    const Placement corner{.x = 0.85, .y = 0.85};
    // The three cases exclude one another, so place 7 gets at most one icon. A child's piece shows
    // its owner even when its perlan_style is 1.
    if (piece->owner == COSTUME_OWNER_BOY) cell.SetImageObj(7, "image/ui/avatar/avatar_boy_baby_icon", corner);
    if (piece->owner == COSTUME_OWNER_GIRL) cell.SetImageObj(7, "image/ui/avatar/avatar_girl_baby_icon", corner);
    if (piece->owner == COSTUME_OWNER_PLAYER && piece->setting->perlan_style == 1) {
      cell.SetImageObj(7, "image/ui/avatar/avatar_perlan_icon", corner);
    }
  }

  // The position must be stored before the reload, because RefreshCell compares against it to move
  // the outline and the button to the new cell.
  void Select(int cell) {
    SelectedPos = cell;
    if (const WornPiece* piece = Nth(WearingList, cell + 1)) SetTxt("TxtName", piece->setting->name);
    grid_.ReloadData();
  }

  void GetSource() {
    // Tests whether there is a selection, not its value: cell 0 is a valid choice.
    const WornPiece* piece = SelectedPos ? Nth(WearingList, *SelectedPos + 1) : nullptr;
    if (piece) game.Get<Ui>().Notice(piece->setting->name, SourceOf(*piece->setting));
  }

  // Tries the sources in a fixed order and names the first that fits. A costume both on sale in
  // the wardrobe and in a VIP pack is reported as the wardrobe's. Moving a test changes what
  // players are told.
  std::string SourceOf(const core::CostumeSetting& costume) const {
    const int id = costume.id;
    if (core.Get<core::Avatar>().GetBuyableList(id)) return "可以在衣帽间购买";
    // Only a row whose first costume is this one counts; toned rows and those that can't be bought
    // are passed over.
    for (const auto& [rowId, row] : core.Get<core::Avatar>().GetDiyList(costume.classid)) {
      if (!row.toned && row.costume.front() == id && !row.non_buyable) return "可以在化妆间购买";
    }
    // The piece may belong to either sex, so both lists are searched. Child hair is sold in the
    // children's make-up room, the other classes in their wardrobe.
    for (const core::Sex sex : {core::PLAYER_FEMALE, core::PLAYER_MALE}) {
      const std::span<const int> list = core.Get<core::Baby>().GetBabyCostumeList(sex);
      const core::CostumeSetting* baby = core.Get<core::Baby>().GetBabyCostumeSetting(id);
      if (Contains(list, id) && baby && !baby->non_buy) {
        return costume.classid == core::CLASS_HAIR + core::CHILD_CLASS_OFFSET ? "可以在宝宝的化妆间购买"
                                                                              : "可以在宝宝的衣帽间购买";
      }
    }
    if (std::optional<std::string> shop = ShopSource(id)) return *shop;
    if (std::optional<std::string> wish = WishSource(id)) return *wish;
    if (std::optional<std::string> academy = AcademySource(id)) return *academy;
    for (const auto& [achieveId, levels] : core.Get<core::Achievement>().GetAchievementSetting()) {
      for (const auto& [level, row] : levels) {
        if (row.costumeid == id) return "可以通过成就获得";
      }
    }
    for (const auto& [level, pack] : core.Get<core::Vip>().GetVipPackSetting()) {
      if (pack.costume_id == id) return "可以通过会员大礼包获得";
    }
    if (std::optional<std::string> trouble = TroubleSource(id)) return *trouble;
    // The answer when nothing above matched. It is also given when a source was found but its shop
    // scene, lottery title or star name couldn't be resolved.
    return "可以通过活动获得";
  }

  // A shop that sells the piece but has no known scene can't be described, so the search goes on
  // with the next shop.
  std::optional<std::string> ShopSource(int id) const {
    for (const auto& [shopId, goods] : core.Get<core::Shop>().GetShopSetting()) {
      if (!Contains(goods, id)) continue;
      const core::ShopInfo* shop = Nth(core.Get<core::Shop>().GetShopInfo(), shopId);
      const SceneSetting* scene = shop ? game.Get<Scene>().GetSceneSetting(shop->scene) : nullptr;
      if (scene) return Text("可以在", scene->citydesc, "·", scene->scenedesc, "的商店购买");
    }
    return std::nullopt;
  }

  // A design map is goods of its own with its own id, so the costume is matched through the item
  // that the goods stand for.
  bool IsDesignMapOf(const core::ShopGoods& goods, int id) const {
    return goods.goods_type == core::ITEM_TYPE_DESIGN_MAP && goods.item && goods.item->costume == id;
  }

  // Four passes: exchange for the piece, exchange for its design map, then the same two for the
  // exhibited goods. Each pass covers all lotteries before the next starts, so the piece itself in
  // a later lottery wins over its map in an earlier one.
  std::optional<std::string> WishSource(int id) const {
    // Null for an unknown lottery and for one without a title. The callers then keep searching,
    // since their text needs the title.
    const auto title = [this](int lotteryType) -> const std::string* {
      const core::LotterySetting* lottery = core.Get<core::Lottery>().GetLotterySetting(lotteryType);
      return lottery && lottery->title ? &*lottery->title : nullptr;
    };
    const auto exchange = core.Get<core::Item>().GetExchangeItemSetting();
    for (const auto& [type, lists] : exchange) {
      const auto* costumes = Find(lists, core::ITEM_EXCHANGE_COSTUME);
      const bool found =
          costumes && FindIf(*costumes, [id](const core::LotteryExchangeGoods& goods) { return goods.id == id; });
      if (found && title(type)) return Text("可以在星愿兑换获得（", *title(type), "）");
    }
    for (const auto& [type, lists] : exchange) {
      const auto* maps = Find(lists, core::ITEM_TYPE_DESIGN_MAP);
      const bool found =
          maps && FindIf(*maps, [&](const core::LotteryExchangeGoods& goods) { return IsDesignMapOf(goods, id); });
      if (found && title(type)) return Text("可以在星愿兑换获得图纸制作（", *title(type), "）");
    }
    for (const auto& [type, shown] : game.Get<Item>().GetExhibitionList()) {
      const std::vector<int>* costumes = Find(shown, TYPE_COSTUME);
      if (costumes && Contains(*costumes, id) && title(type)) return Text("可以在星愿购买获得（", *title(type), "）");
    }
    for (const auto& [type, shown] : game.Get<Item>().GetExhibitionList()) {
      const std::vector<int>* maps = Find(shown, TYPE_DRAWING);
      // The exhibition lists hold bare item ids, so each must be looked up to learn which costume
      // it makes.
      const bool found = maps && FindIf(*maps, [&](int itemId) {
                           const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(itemId);
                           return item && item->costume == id;
                         });
      if (found && title(type)) return Text("可以在星愿购买获得图纸制作（", *title(type), "）");
    }
    return std::nullopt;
  }

  std::optional<std::string> AcademySource(int id) const {
    std::vector<core::ItemType> groups = {core::ITEM_EXCHANGE_COSTUME, core::ITEM_EXCHANGE_BABY_COSTUME};
    // Walks the item types by number, so it covers whatever type is numbered between these two
    // ends.
    for (int type = core::ITEM_TYPE_STUFF_ITEM; type <= core::ITEM_TYPE_PUZZLE_ITEM; ++type)
      groups.push_back(core::ItemType(type));
    for (const core::ItemType type : groups) {
      for (const core::GuildGoods& goods : core.Get<core::Guild>().GetExchangeItemSetting(type)) {
        if (goods.id == id) return "可以在学院商店购买";
      }
    }
    // The goods paid with an item are on pages of their own.
    for (const auto& [costItem, page] : core.Get<core::Guild>().GetCostItemExchangeSetting()) {
      if (FindIf(page, [id](const core::GuildGoods& goods) { return goods.id == id; })) return "可以在学院商店购买";
    }
    // Runs last, so a piece sold directly is never reported as one to be made from a map.
    for (const core::GuildGoods& goods : core.Get<core::Guild>().GetExchangeItemSetting(core::ITEM_TYPE_DESIGN_MAP)) {
      if (IsDesignMapOf(goods, id)) return "可以在学院商店购买图纸制作";
    }
    return std::nullopt;
  }

  // Rewards that are the costume itself are searched over all stars first, and only then rewards
  // whose item is its design map. A star without a known character is skipped, as the text needs a
  // name.
  std::optional<std::string> TroubleSource(int id) const {
    const auto npcName = [this](int starId) -> const std::string* {
      const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(starId);
      const core::NpcSetting* npc = star ? core.Get<core::Npc>().GetNpcSetting(star->npcid) : nullptr;
      return npc ? &npc->name : nullptr;
    };
    for (const auto& [starId, troubles] : core.Get<core::Date>().GetTroubleSetting()) {
      const bool found =
          FindIf(troubles, [id](const core::DateTroubleSetting& row) { return row.reward_costume == id; });
      if (found && npcName(starId)) return Text("可以通过名人攻略（", *npcName(starId), "）获得");
    }
    for (const auto& [starId, troubles] : core.Get<core::Date>().GetTroubleSetting()) {
      const bool found = FindIf(troubles, [&](const core::DateTroubleSetting& row) {
        const core::ItemSetting* item =
            row.reward_item_id ? core.Get<core::Item>().GetItemSetting(*row.reward_item_id) : nullptr;
        return item && item->costume == id;
      });
      if (found && npcName(starId)) return Text("可以通过名人攻略（", *npcName(starId), "）图纸制作");
    }
    return std::nullopt;
  }

  WearingArgs args_;
  std::vector<WornPiece> WearingList;
  // Counts from 0 like the grid's cells; empty until the first touch.
  std::optional<int> SelectedPos;
  Grid grid_ = Bind<Grid>("GrdWearing");
  // The order is fixed: DisplayAvatar addresses left, middle and right as 0, 1 and 2.
  std::array<UiPaintNpc, 3> painters_{UiPaintNpc{game, Bind<AvatarView>("AvtLeft")},
                                      UiPaintNpc{game, Bind<AvatarView>("AvtMiddle")},
                                      UiPaintNpc{game, Bind<AvatarView>("AvtRight")}};
};

}  // namespace

void RegisterWearing(Ui& ui) { ui.AddClass<Wearing>(UI_WEARING); }

}  // namespace perlan::client
