// The outfit slots: the special suits owned whole, the saved outfits, one slot on sale and the slots of higher VIP
// levels. A chosen outfit is put on when the player leaves.
#include "client/avatar/avatar.h"
#include "client/avatar/ui/screens.h"
#include "client/avatar/windows.h"
#include "client/guild/windows.h"
#include "client/ibshop/windows.h"
#include "client/login/login.h"
#include "client/login/windows.h"
#include "client/npc/painters.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/share/windows.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/avatar/record.h"
#include "core/me/me.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

// The body id given to GetCostumeIcon for each cell's figure; its images are replaced at once by
// those of the outfit.
constexpr int SKIN_COLOR_ID = core::DEFAULT_BODY;
// This and BTN_EXTEND_CELL are both the index a button is drawn at in RefreshCell and the tag
// OnCellButton tests, so the two places must keep using the same constants.
constexpr int BTN_CHANGE_SUIT_CELL = 3;
constexpr int BTN_EXTEND_CELL = 4;
constexpr Size CELL_BOX{0.13671875, 0.26041667};

// One cell of the grid. An empty `name` is shown as "套装 " plus the position, and an empty
// `wearing` marks a slot with nothing saved. `vip` stays empty for special suits and for the slots
// covered by the bought count.
struct SuitEntry {
  std::optional<int> id;  // a special suit
  std::optional<std::string> name;
  core::WornList wearing;
  std::optional<int> vip;
};

// Not when the mall closes because the player is leaving the game for the main menu.
void ReopenAfterMall(Game& game) {
  if (game.Get<Login>().GetEnterGameStatus() && !game.Get<Ui>().WindowVisible(UI_MAINMENU))
    game.Get<Ui>().OpenWindow(UI_SUIT);
}

// SuitList holds the special suits first, then the saved slots. Positions (`p`, SelectedPos) count
// from 1 over the whole list, while slots count from 1 after the special suits. With 2 special
// suits, position 5 is slot 3. Touching a cell only previews the outfit; the player's clothes
// change in AskToLeave or Share.
class Suit final : public Window {
 public:
  using Window::Window;

  void OnOpen(const SuitArgs& args) {
    game.Get<Scene>().HideAllNpc();
    // The grid counts cells from 0 and every position here from 1, hence the + 1 in both handlers.
    grid_.OnTouch([this](int cell) { OnTouch(cell + 1); });
    grid_.OnCellButton([this](int cell, int tag) { OnCellButton(cell + 1, tag); });
    OnClick("BtnClose", [this] { AskToLeave(); });
    OnClick("BtnCamera", [this] { Share(); });
    OnClick("BtnChangeName", [this] { Rename(); });
    // Must come before the calls below, which read the selection it makes.
    GetSuitList(args.nSlot, args.nSpecialId);
    DisplayAvatar();
    SetVisible("BtnChangeName", HasOutfit() && !Selected()->id);
    SetName();
    ShowShareReward(*this, true);
    // Comes after ShowShareReward, which has just been told to show the badge that is hidden here.
    if (game.Get<Client>().IsNixaAudit()) Hide("BtnCamera", "ImgShareRewardBg");
  }

 private:
  void OnClose() override {
    game.Get<Scene>().ShowAllNpc();
    painter_.Hide();
    game.Get<Scene>().RefreshPlayer();
  }

  // Rebuilds the whole list from the player's data and picks the selection anew. `slot` counts
  // saved slots only; `specialId` is looked up among the special suits and wins over `slot` when
  // both match.
  void GetSuitList(std::optional<int> slot, std::optional<int> specialId) {
    SuitList.clear();
    std::vector<SuitEntry> slots;
    const int bought = core.Get<core::Me>().GetBuyCostumeSet();
    const std::vector<core::CostumeSet>& saved = core.Get<core::Me>().GetCostumeSet();
    for (const auto& [level, row] : core.Get<core::Vip>().GetVipLevelSetting()) {
      if (row.costume_set <= 0) continue;
      // Each level reaches its own slots, the bought ones and one more, the slot on sale at that
      // level. With 1 bought and levels granting 2 and 4, the first level reaches slot 4 and the
      // second slot 6, so six slots are listed.
      for (int j = 1; j <= row.costume_set + bought + 1; ++j) {
        if (Count(slots) < j) {
          const core::CostumeSet* set = Nth(saved, j);
          slots.push_back(set && !set->tbCostume.empty() ? SuitEntry{{}, set->sName, set->tbCostume} : SuitEntry{});
        }
        SuitEntry& entry = slots[j - 1];
        // Keeps the lowest level that reaches the slot, whatever order the levels come in. In the
        // example above, slots 2 to 4 get the first level, 5 and 6 the second, and slot 1, covered
        // by the purchase, gets none.
        if (j > bought && (!entry.vip || *entry.vip > level)) entry.vip = level;
      }
    }
    for (const core::SpecialSuitSetting& suit : core.Get<core::Avatar>().GetSpecialSuitSetting()) {
      // A special suit is listed only when every piece of it is owned; a single missing piece
      // leaves it out.
      const bool owned = std::all_of(suit.list.begin(), suit.list.end(),
                                     [this](int id) { return core.Get<core::Me>().GetCostumeStatus(id).has_value(); });
      if (!owned) continue;
      // A saved record replaces the suit's standard pieces with the player's own mix, and its name
      // too if it has one.
      const core::CostumeSet* record = core.Get<core::Me>().GetCostumeSpecialSet(suit.id);
      SuitList.push_back({suit.id, record && record->sName ? record->sName : std::optional(suit.name),
                          record ? record->tbCostume : core.Get<core::Avatar>().SupplyAvatar(suit.list)});
    }
    SpecialSuitCount = Count(SuitList);
    Append(SuitList, slots);

    SelectedPos.reset();
    if (slot) {
      // Needs the new SpecialSuitCount, so it can't move above the rebuild. A slot without an
      // outfit is not kept as the selection.
      SelectedPos = *slot + SpecialSuitCount;
      if (!HasOutfit()) SelectedPos.reset();
    }
    if (specialId) {
      for (int p = 1; p <= SpecialSuitCount; ++p) {
        if (SuitList[p - 1].id == specialId) SelectedPos = p;
      }
    }
    grid_.Fill(Count(SuitList), 3, [this](const Cell& cell, int index) { RefreshCell(cell, index + 1); });
  }

  // The last position the player can use. With 2 special suits, 3 slots from the VIP level and 1
  // bought it is 6: position 7 is on sale and those from 8 on are locked. RefreshCell and OnTouch
  // must split the list the same way.
  int GetSetCount() const {
    const core::VipLevelSetting& vip = core.Get<core::Vip>().GetOwnVipSetting();
    return vip.costume_set + core.Get<core::Me>().GetBuyCostumeSet() + SpecialSuitCount;
  }

  const SuitEntry* Selected() const { return SelectedPos ? Nth(SuitList, *SelectedPos) : nullptr; }
  // Guards the uses of Selected()-> and *SelectedPos elsewhere: true means that a position is
  // chosen, its entry exists and it has clothes.
  bool HasOutfit() const { return Selected() && !Selected()->wearing.empty(); }
  int SlotOf(int position) const { return position - SpecialSuitCount; }

  void RefreshCell(const Cell& cell, int p) {
    const SuitEntry* entry = Nth(SuitList, p);
    if (!entry) return;
    const int usable = GetSetCount();
    cell.SetImageObj(0, "image/ui/avatar/costume_bg_9sprite");
    if (p == usable + 1) {
      cell.SetImageObj(1, "image/ui/avatar/avatar_bg_base");
      cell.SetImageObj(2, "image/ui/avatar/costume_shade_9sprite");
      cell.SetBtnObj(BTN_EXTEND_CELL, {"image/ui/common/btn_size_6_9sprite", "image/ui/common/btn_size_6_hl_9sprite"},
                     "扩充");
      cell.SetImageObj(5, "image/ui/player/money2_size_2", {.x = 0.3, .y = 0.2, .scale = 0.75});
      cell.SetTextObj(6, core::COSTUME_SET_EXTEND_COST_MONEY2, {}, {.x = 0.6, .y = 0.2});
      cell.SetImageObj(10, "image/ui/common/line_btn", {.y = 0.15});
      return;
    }
    if (p > usable + 1) {
      cell.SetImageObj(1, "image/ui/avatar/avatar_bg_base");
      cell.SetImageObj(2, "image/ui/avatar/costume_shade_9sprite");
      cell.SetImageObj(3, "image/ui/avatar/avatar_text_bg_pink");
      if (entry->vip) cell.SetImageObj(4, Text("image/ui/share/share_vip_icon_", *entry->vip));
      cell.SetTextObj(5, "解锁");
      cell.SetImageObj(10, "image/ui/avatar/costume_outline_9sprite");
      cell.SetImageObj(16, "image/ui/avatar/costume_base_outline_9sprite");
      return;
    }
    if (entry->wearing.empty()) {
      cell.SetImageObj(1, "image/ui/avatar/avatar_bg_base");
    } else {
      ImageStack figure = game.Get<Avatar>().GetCostumeIcon(SKIN_COLOR_ID, CELL_BOX);
      // Only the images are swapped, so the figure keeps the rest of what GetCostumeIcon set up
      // for CELL_BOX.
      figure.images = game.Get<Avatar>().GetFigureImages(entry->wearing);
      cell.SetImageObj(1, figure);
      if (SelectedPos == p) {
        cell.SetBtnObj(BTN_CHANGE_SUIT_CELL,
                       {"image/ui/common/btn_size_6_9sprite", "image/ui/common/btn_size_6_hl_9sprite"}, "搭配");
        cell.SetImageObj(17, "image/ui/avatar/click_outline");
      }
      cell.SetImageObj(7, "image/ui/common/shade_base_9sprite", {.y = 0.1});
      cell.SetTextObj(8, entry->name ? *entry->name : Text("套装 ", p), {.color = entry->id ? "#FFFF00" : "#FFFFFF"},
                      {.y = 0.1});
      if (entry->id) cell.SetImageObj(9, "image/ui/avatar/avatar_text_limit", {.x = 0.85, .y = 0.85});
    }
    cell.SetImageObj(10, "image/ui/avatar/costume_outline_9sprite");
    cell.SetImageObj(16, "image/ui/avatar/costume_base_outline_9sprite");
  }

  // Without a chosen outfit the preview falls back to what the player wears now.
  void DisplayAvatar() {
    core::WornList outfit = HasOutfit() ? Selected()->wearing : core.Get<core::Me>().GetWearing();
    painter_.Show(core.Get<core::Me>().GetPlayerSex(),
                  game.Get<Avatar>().WithUnderwear(outfit, core.Get<core::Me>().GetPlayerSex()), Shadow::None);
  }

  void SetName() {
    SetTxt("TxtName", !HasOutfit() ? "" : Selected()->name ? *Selected()->name : Text("套装 ", *SelectedPos));
  }

  void OnTouch(int p) {
    SelectedPos = p;
    const SuitEntry* entry = Selected();
    if (!entry) return;
    const int usable = GetSetCount();
    // The slot on sale reacts only to its own button, through OnCellButton.
    if (p == usable + 1) return;
    if (p > usable + 1) {
      return game.Get<Ui>().Ask(
          "提示", "会员等级不足，请充值提升会员等级！", {"充值", "取消"}, Keep([this](int button) {
            if (button != 1) return;
            // The mall's callback captures the game and not `this`, so it doesn't depend on this
            // window still existing when the mall closes.
            game.Get<Ui>().OpenWindow(
                UI_IBSHOP, {.nPage = IBSHOP_MONEY2, .fnCallback = [&game = game] { ReopenAfterMall(game); }});
          }));
    }
    // An empty slot has nothing to preview, so a touch goes straight to editing.
    if (entry->wearing.empty()) return Edit(p);
    // Redraws the cells, since the outline and the "搭配" button belong to the selected one only.
    grid_.ReloadData();
    DisplayAvatar();
    SetVisible("BtnChangeName", !entry->id);
    SetName();
  }

  void OnCellButton(int p, int tag) {
    if (tag == BTN_CHANGE_SUIT_CELL) return Edit(p);
    if (tag == BTN_EXTEND_CELL && p == GetSetCount() + 1) Extend();
  }

  // Closes this window and opens the editor on the outfit, or on the player's current clothes if
  // the slot is empty. The outfit and the id are copied out of the entry before Close().
  void Edit(int p) {
    const SuitEntry* entry = Nth(SuitList, p);
    if (!entry) return;
    SelectedPos.reset();
    const core::WornList outfit = entry->wearing.empty() ? core.Get<core::Me>().GetWearing() : entry->wearing;
    const std::optional<int> specialId = entry->id;
    Close();
    if (specialId) {
      // A special suit can be mixed only if its setting lists classes that may be changed;
      // otherwise the player just gets a notice.
      const core::SpecialSuitSetting* suit = core.Get<core::Avatar>().GetSpecialSuitSetting(*specialId);
      if (!suit || suit->can_dress_class.empty())
        return game.Get<Ui>().Notice("套装", "该套装暂不支持搭配其他部件哦！");
    }
    game.Get<Ui>().OpenWindow(
        UI_SUIT_AVATAR,
        {.tbWearing = outfit, .nSelectedPos = specialId ? SUIT_POS_SPECIAL : SlotOf(p), .nSpecialId = specialId});
  }

  void Extend() {
    // The limit counts bought slots alone, not those that come from the VIP level.
    if (core.Get<core::Me>().GetBuyCostumeSet() >= core::COSTUME_SET_MAX_COUNT) {
      return game.Get<Ui>().Notice("扩充套装", "您的套装已经扩充到了最大数量，暂时无法继续扩充，敬请期待！");
    }
    game.Get<Ui>().Confirm(
        "扩充套装", Text("确定要花费", core::COSTUME_SET_EXTEND_COST_MONEY2, "钻石扩充套装栏？"), Keep([this] {
          if (!game.Get<Player>().CheckMoney(0, core::COSTUME_SET_EXTEND_COST_MONEY2)) return;
          if (!game.Get<Client>().PostSync(core::action::EXTEND_COSTUME_SET)) {
            return game.Get<Ui>().Notice("扩充套装", "操作失败！");
          }
          game.Get<Ui>().Notice("扩充套装", "扩充成功！");
          // The selection survives the rebuild as a slot number. This holds for special suits too:
          // with 2 of them, position 1 becomes slot -1, and GetSuitList adds the 2 back to get
          // position 1.
          const std::optional<int> slot = SelectedPos ? std::optional(SlotOf(*SelectedPos)) : std::nullopt;
          GetSuitList(slot, std::nullopt);
        }));
  }

  void Rename() {
    if (!HasOutfit()) return game.Get<Ui>().Notice("套装名修改", "该套装没有任何服饰，请先搭配服饰!");
    // The slot is fixed when the dialog opens, so the new name goes to that outfit even if the
    // selection changes before the callback runs.
    const int slot = SlotOf(*SelectedPos);
    game.Get<Ui>().OpenWindow(UI_GUILD_CHANGENAME, {.nType = TYPE_SUIT,
                                                    .fnCallback = Keep([this, slot](const std::string& name, int) {
                                                      if (!game.Get<Client>().PostSync(core::action::CHANGE_COSTUME_SET,
                                                                                       {.index = slot, .name = name}))
                                                        return;
                                                      // The list's own copy is updated once the request
                                                      // succeeds, which spares a rebuild; after a failure
                                                      // the old name stays.
                                                      if (SuitEntry* entry = Nth(SuitList, slot + SpecialSuitCount))
                                                        entry->name = name;
                                                      grid_.ReloadData();
                                                      SetName();
                                                    }),
                                                    .sLastName = Selected()->name});
  }

  void AskToLeave() {
    // Leaves without a question when no outfit is chosen or the chosen one matches what the player
    // wears.
    if (!HasOutfit() || core::Avatar::CompareCostumeList(Selected()->wearing, core.Get<core::Me>().GetWearing()))
      return Close();
    game.Get<Ui>().MsgBox("换装信息", "你是否要穿上这套服饰离开",
                          {.nType = MB_YESNOCANCEL,
                           .tbLabel = {"换上套装", "恢复原装", "继续挑选"},
                           .bNoSfx = true,
                           .fnCallback = Keep([this](int button) {
                             // Button 2 needs no undo, because trying outfits on never changed the
                             // worn clothes. Any button other than 1 and 2 keeps the window open.
                             if (button == 2) return Close();
                             if (button != 1 || !HasOutfit()) return;
                             for (const int id : Selected()->wearing) {
                               // One piece in use for dyeing blocks the whole change: the notice
                               // names the first one found, and the window stays open.
                               if (!core.Get<core::Me>().IsDyeUsedCostume(id)) continue;
                               const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(id);
                               return game.Get<Ui>().Notice(
                                   "换装信息", Text("无法更换，需要脱下被染色的服装", costume ? costume->name : ""));
                             }
                             game.Get<Avatar>().SetWearing(Selected()->wearing);
                             Close();
                           })});
  }

  void Share() {
    std::optional<int> slot;
    if (HasOutfit()) {
      // Sharing puts the chosen outfit on without asking. With none chosen, the clothes stay as
      // they are and no slot is passed on.
      game.Get<Avatar>().SetWearing(Selected()->wearing);
      slot = SlotOf(*SelectedPos);
    }
    Close();
    game.Get<Ui>().OpenWindow(UI_SHARE, {.sLastUI = UI_SUIT, .nSlot = slot});
  }

  std::vector<SuitEntry> SuitList;
  int SpecialSuitCount = 0;
  // A position in SuitList counted from 1, or empty when nothing is chosen. It means nothing after
  // the list is rebuilt, so GetSuitList resets it.
  std::optional<int> SelectedPos;
  Grid grid_ = Bind<Grid>("GrdSuit");
  UiPaintNpc painter_{game, Bind<AvatarView>("AvtTry")};
};

}  // namespace

void RegisterSuit(Ui& ui) { ui.AddClass<Suit>(UI_SUIT); }

}  // namespace perlan::client
