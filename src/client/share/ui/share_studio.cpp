// The photo share studio: the player's figure in the current outfit on a chosen background, alone, beside the
// celebrity or a star, or with the grown-up children, shared through the target chooser. Each successful share of the
// day earns the next daily share reward while they last.
#include "client/avatar/avatar.h"
#include "client/avatar/windows.h"
#include "client/baby/baby.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/share/share.h"
#include "client/share/ui/screens.h"
#include "client/share/ui/share_window.h"
#include "core/me/me.h"
#include "core/star/star.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// SwitchTo casts these values to indexes into TABS, so both must keep the same order.
enum class Tab { BG, PERLAN, STARS, BABY };

// The entries of the baby tab: which children stand where.
struct ChildEntry {
  int choice;  // a child's sex, or 3 for both
  const char* picture;
  Point player;
  Point first;
  std::optional<Point> second;
};
// The order is that of the baby tab's cells, and child_ holds an index into it. Only the third
// entry has a second place, so only there does DrawPicture show two children.
constexpr ChildEntry CHILD_ENTRIES[] = {
    {core::PLAYER_MALE, "image/ui/share/share_baby_1", {0.6, 0.0625}, {0.3, 0.09}, std::nullopt},
    {core::PLAYER_FEMALE, "image/ui/share/share_baby_2", {0.6, 0.0625}, {0.3, 0.09}, std::nullopt},
    {3, "image/ui/share/share_baby_3", {0.52, 0.0625}, {0.26, 0.09}, Point{0.76, 0.09}},
};
// Only the number printed on a locked child's cell. Whether a child can be chosen is decided by
// IsBabyGrowUp in Available, so changing this value unlocks nothing.
constexpr int GROWN_UP_LEVEL = 21;

// The objects of a cell, by tag.
enum CellTag : int { BASE = 1, PICTURE, COVER, STRIP, LOCK, MARK, MARK_TEXT, NAME_STRIP, NAME, FRAME };

constexpr const char* TABS[] = {"tabBg", "tabPerlan", "tabStars", "tabBaby"};

// The selection is a background plus at most one kind of company, a star or an entry of children.
// DrawPicture turns it into the picture, Fill into the framed cells and Comment into the text, so
// a change to it needs both a new picture and new cells, which Redraw gives.
class ShareStudio final : public ShareWindow {
 public:
  using ShareWindow::ShareWindow;

  void OnOpen(const ShareArgs& args) {
    args_ = args;
    BeginShare(core::SHARE_DAILY_REWARD_SHARE);
    // SwitchTo returns early when the tab stays the same, so without this reset a studio last left
    // on the background tab would draw neither cells nor picture.
    tab_.reset();
    // Must come before SwitchTo, which draws the picture from bgPicture_.
    if (const ShareAsset* first = FirstRow()) SelectBackground(*first);
    SwitchTo(Tab::BG);
    DrawBonusLine();
    OnClick("tabBg", [this] { SwitchTo(Tab::BG); });
    OnClick("tabPerlan", [this] { PressTab(Tab::PERLAN); });
    OnClick("tabStars", [this] { PressTab(Tab::STARS); });
    OnClick("tabBaby", [this] { PressTab(Tab::BABY); });
    Bind<Grid>("lstAssets").OnTouch([this](int index) { Press(index); });
    OnClick("btnCamera", [this] { OpenChooser(); });
    OnClick("btnClose", [this] { Leave(); });
  }

  // Called by the chooser after a claim made at the press, when no OnShared follows to renew the
  // studio's own bonus line.
  void OnRewardClaimed() override { DrawBonusLine(); }

 private:
  // Looks for id 1 rather than taking the front element, because Fill sorts this same vector in
  // place and a locked row 1 moves behind the unlocked ones. Null when there is no such row;
  // OnOpen then leaves the background unset by this step.
  const ShareAsset* FirstRow() {
    const std::vector<ShareAsset>& backgrounds = game.Get<Share>().GetShareAssetsStatus().bg;
    return FindIf(backgrounds, [](const ShareAsset& bg) { return bg.id == 1; });
  }

  // Copies the id and picture instead of keeping a pointer, which would refer to another row after
  // the next sort.
  void SelectBackground(const ShareAsset& background) {
    bgId_ = background.id;
    bgPicture_ = background.image;
  }

  // The tab buttons change the selection before the tab changes.
  void PressTab(Tab tab) {
    // The starter edition stays on the background tab, whose button calls SwitchTo directly and so
    // skips this check.
    if (game.Get<Client>().IsStarterEdition()) return game.Get<Ui>().ShowUpgradeMsg("其他分享装饰");
    // Star and children exclude each other: the baby tab drops the star, the two figure tabs drop
    // the children. The background tab drops neither, so a player can choose a star, switch there
    // and change the background behind the same pair.
    if (tab == Tab::BABY) {
      star_.reset();
    } else {
      child_.reset();
    }
    SwitchTo(tab);
  }

  void SwitchTo(Tab tab) {
    if (tab_ == tab) return;
    tab_ = tab;
    for (int n = 0; n < 4; ++n) {
      Bind<Button>(TABS[n]).SetChecked(n == static_cast<int>(tab));
      SetVisible(TABS[n], !core.Get<core::Me>().IsAuditor());
    }
    // Fill and the cells it draws read tab_ through List, so tab_ has to be set before this.
    Fill(true);
    DrawPicture();
  }

  // Hands out the live list, not a copy, so that the sort in Fill, the cells and the presses all
  // agree on what an index means. Null on the baby tab, whose entries come from CHILD_ENTRIES.
  // tab_ must hold a value here.
  std::vector<ShareAsset>* List() {
    ShareAssets& assets = game.Get<Share>().GetShareAssetsStatus();
    switch (*tab_) {
      case Tab::BG:
        return &assets.bg;
      case Tab::PERLAN:
        return &assets.perlan;
      case Tab::STARS:
        return &assets.stars;
      case Tab::BABY:
        return nullptr;
    }
    return nullptr;
  }

  // Unlocked before locked; backgrounds and figures by row, stars by favour.
  void Fill(bool recount) {
    std::vector<ShareAsset>* list = List();
    if (list && tab_ == Tab::STARS) {
      // An unlocked star at favorlevel 2 comes before a locked one at 5. Between two unlocked
      // stars at favorlevel 3, favor 80 comes before 50.
      std::ranges::stable_sort(*list, [](const ShareAsset& a, const ShareAsset& b) {
        if (a.locked != b.locked) return !a.locked;
        if (a.favorlevel != b.favorlevel) return a.favorlevel > b.favorlevel;
        return a.favor > b.favor;
      });
    } else if (list) {
      std::ranges::stable_sort(*list, [](const ShareAsset& a, const ShareAsset& b) {
        if (a.locked != b.locked) return !a.locked;
        return a.id < b.id;
      });
    }
    const int count = list ? Count(*list) : Count(CHILD_ENTRIES);
    const Grid grid = Bind<Grid>("lstAssets");
    // A new tab can have another number of cells. A press or an unlock changes only their order,
    // locks and frames, so the count is left alone.
    if (recount) {
      grid.Fill(count, 1, [this](const Cell& cell, int index) { DrawCell(cell, index); });
    } else {
      grid.ReloadData();
    }
  }

  bool Available(const ChildEntry& entry) const {
    // 3 is the table's own mark for both children, so it is handled before the cast to core::Sex
    // below.
    if (entry.choice == 3)
      return core.Get<core::Me>().IsBabyGrowUp(core::PLAYER_MALE) &&
             core.Get<core::Me>().IsBabyGrowUp(core::PLAYER_FEMALE);
    return core.Get<core::Me>().IsBabyGrowUp(static_cast<core::Sex>(entry.choice));
  }

  void DrawCell(const Cell& cell, int index) {
    if (tab_ == Tab::BABY) return DrawChild(cell, index);
    const std::vector<ShareAsset>* list = List();
    // The index is a position in the list as Fill last sorted it; one past the end draws nothing.
    if (!list || index >= Count(*list)) return;
    const ShareAsset& asset = (*list)[index];
    bool selected = false;
    if (tab_ == Tab::BG) {
      cell.SetImageObj(PICTURE, Text(asset.image, "_size_1"));
      selected = asset.id == bgId_;
    } else {
      cell.SetImageObj(BASE, "image/ui/share/share_pic_base");
      cell.SetImageObj(PICTURE, asset.icon);
      // Compares NPCs, as Press does, so two rows whose stars share an npcid are framed together
      // and a press on either clears the choice.
      selected = star_ && NpcOf(asset.starid) == star_->npc;
      if (!asset.locked && tab_ == Tab::STARS) {
        cell.SetImageObj(NAME_STRIP, "image/ui/common/shade_base_9sprite");
        cell.SetTextObj(NAME, game.Get<Share>().StarName(asset.starid));
      }
    }
    if (asset.locked) DrawLock(cell, asset);
    DrawFrame(cell, selected);
  }

  void DrawLock(const Cell& cell, const ShareAsset& asset) const {
    cell.SetImageObj(COVER, "image/ui/common/img_loading_cd_bg");
    // Backgrounds take their condition from ShownUnlock and their numbers from the cost and req
    // fields; stars and figures use type and value instead. A price gets a strip with the amount,
    // while the other conditions get the lock icon and a mark.
    const ShareUnlock shown = tab_ == Tab::BG ? game.Get<Share>().ShownUnlock(asset) : asset.type;
    if (shown == ShareUnlock::CASH || shown == ShareUnlock::DIAMONDS) {
      const bool cash = shown == ShareUnlock::CASH;
      cell.SetImageObj(STRIP, "image/ui/common/shade_base_9sprite");
      cell.SetImageObj(MARK, cash ? "image/ui/player/money1_size_2" : "image/ui/player/money2_size_2");
      cell.SetTextObj(MARK_TEXT, cash ? asset.cost_money1 : asset.cost_money2);
      return;
    }
    cell.SetImageObj(LOCK, "image/ui/share/share_lock_icon");
    if (shown == ShareUnlock::LEVEL) {
      cell.SetImageObj(MARK, "image/ui/player/lv_size_2");
      cell.SetTextObj(MARK_TEXT, tab_ == Tab::BG ? asset.req_lv : asset.value);
    } else if (shown == ShareUnlock::RANK) {
      cell.SetImageObj(MARK,
                       game.Get<Scene>().GetRankImg(tab_ == Tab::BG ? asset.req_rank : FloorToInt(asset.value), 2));
    } else if (shown == ShareUnlock::FAVOR) {
      cell.SetImageObj(MARK, "image/ui/star/favor_size_2");
      // One less than the stored value: a value of 4 is shown as ×3.
      cell.SetTextObj(MARK_TEXT, Text("×", asset.value - 1));
    }
  }

  void DrawChild(const Cell& cell, int index) const {
    const ChildEntry& entry = CHILD_ENTRIES[index];
    cell.SetImageObj(BASE, "image/ui/share/share_pic_base");
    cell.SetImageObj(PICTURE, entry.picture);
    if (!Available(entry)) {
      cell.SetImageObj(COVER, "image/ui/common/img_loading_cd_bg");
      cell.SetImageObj(LOCK, "image/ui/share/share_lock_icon");
      cell.SetImageObj(MARK, "image/ui/player/lv_size_2");
      cell.SetTextObj(MARK_TEXT, GROWN_UP_LEVEL);
    }
    // An empty child_ equals no index, so no cell is framed before a choice.
    DrawFrame(cell, child_ == index);
  }

  // Unselected cells get a frame too, which replaces the highlight when a cell is redrawn after
  // losing the selection.
  static void DrawFrame(const Cell& cell, bool selected) {
    cell.SetImageObj(FRAME,
                     selected ? "image/ui/share/share_click_outline_9sprit" : "image/ui/common/frame_size_6_9sprite");
  }

  // 0 stands for a star without a setting. Such stars therefore compare as equal in DrawCell and
  // Press.
  int NpcOf(int star) const {
    const core::StarSetting* setting = core.Get<core::Star>().GetStarSetting(star);
    return setting ? setting->npcid : 0;
  }

  void Press(int index) {
    if (tab_ == Tab::BABY) {
      if (!Available(CHILD_ENTRIES[index])) return;
      child_ = index;
      return Redraw();
    }
    std::vector<ShareAsset>* list = List();
    if (!list || index >= Count(*list)) return;
    // A copy, because the redraws below sort the list again and a reference would then name
    // another row.
    const ShareAsset asset = (*list)[index];
    if (tab_ != Tab::BG) {
      if (asset.locked) return;
      // Pressing the chosen figure again removes it, leaving the player alone in the picture.
      if (star_ && star_->npc == NpcOf(asset.starid)) {
        star_.reset();
      } else {
        star_ = SelectedStar{asset.starid, NpcOf(asset.starid)};
      }
      return Redraw();
    }
    if (!asset.locked) {
      SelectBackground(asset);
      return Redraw();
    }
    // Only a price can be settled by a press. A background held back by level or rank ignores it.
    const ShareUnlock shown = game.Get<Share>().ShownUnlock(asset);
    if (shown == ShareUnlock::CASH) {
      return Buy(asset, game.Get<Player>().CheckMoney(asset.cost_money1, 0), asset.cost_money1, "现金解锁该背景吗？");
    }
    if (shown == ShareUnlock::DIAMONDS) {
      return Buy(asset, game.Get<Player>().CheckMoney(0, asset.cost_money2), asset.cost_money2, "钻石解锁该背景吗？");
    }
  }

  // The rule pays; a refused unlock leaves everything as it was.
  void Buy(const ShareAsset& asset, bool affordable, Number price, std::string_view question) {
    if (!affordable) return;
    // The asset is captured by value, since the copy in Press may be gone when the player answers.
    game.Get<Ui>().Confirm("解锁背景", Text("您确定花费", price, question), Keep([this, asset] {
                             if (game.Get<Share>().UnlockShareBackground(asset.id)) SelectBackground(asset);
                             DrawPicture();
                             Fill(false);
                           }));
  }

  void Redraw() {
    DrawPicture();
    Fill(false);
  }

  // Dresses the view only; DrawPicture places and shows it. An NPC with tbPictures is drawn from
  // those pictures, the others from what they wear.
  void ShowStar(const AvatarView& view, int npcId) {
    const auto npc = game.Get<Scene>().GetNpc(npcId);
    if (!npc) return;
    if (npc->tbPictures) {
      view.SetClipped({.images = *npc->tbPictures});
    } else {
      view.SetParts(game.Get<Avatar>().GetStaticImageList(npc->tbWearing));
    }
  }

  void DrawPicture() {
    SetImage("ImgScreenBg", Text(bgPicture_, "_size_2"));
    // All three are hidden first, so a figure of the previous selection cannot stay behind; each
    // branch then shows just those it uses. avtNpc serves both a star and the first child, so
    // every branch that shows it also places it anew.
    Hide("avtPlayer", "avtNpc", "avtBaby");
    const AvatarView player = Bind<AvatarView>("avtPlayer");
    player.SetParts(game.Get<Avatar>().GetStaticImageList(core.Get<core::Me>().GetWearing()));
    player.Show();
    if (child_ && Available(CHILD_ENTRIES[*child_])) {
      star_.reset();
      const ChildEntry& entry = CHILD_ENTRIES[*child_];
      player.PlaceFigure(entry.player, 1, 1);
      // With choice 3 the boy goes to avtNpc at x 0.26 and the girl to avtBaby at x 0.76, with the
      // player between them at 0.52. With a single choice that child takes avtNpc.
      const core::Sex first = entry.choice == core::PLAYER_FEMALE ? core::PLAYER_FEMALE : core::PLAYER_MALE;
      ShowChild(Bind<AvatarView>("avtNpc"), first, entry.first);
      if (entry.second) ShowChild(Bind<AvatarView>("avtBaby"), core::PLAYER_FEMALE, *entry.second);
      return;
    }
    if (!star_) return player.PlaceFigure(pos_single, 1, 1);
    player.PlaceFigure(pos1_couple, 1, 1);
    const AvatarView star = Bind<AvatarView>("avtNpc");
    ShowStar(star, star_->npc);
    star.PlaceFigure(pos2_couple, -1, 1);
    star.Show();
  }

  void ShowChild(const AvatarView& view, core::Sex sex, Point place) {
    view.SetParts(game.Get<Avatar>().GetStaticImageList(game.Get<Baby>().GetBabyWearing(sex)));
    view.PlaceFigure(place, 1, 1);
    view.Show();
  }

  // Only on the baby tab do the children make the text.
  std::string Comment() const override {
    std::optional<int> child;
    if (tab_ == Tab::BABY && child_) child = CHILD_ENTRIES[*child_].choice;
    const std::optional<int> star = star_ ? std::optional(star_->star) : std::nullopt;
    // The text is made from the star's own id, not its NPC. When GenerateContent has nothing, the
    // text is empty and the caller still adds the link where the platform gets one.
    return game.Get<Share>().GenerateContent(bgId_, star, child).value_or("");
  }

  void OpenChooser() {
    // The studio hands itself over as the source, so the chooser asks it for the picture and text.
    // The result comes back through the same OnOutcome that the studio's own buttons would use,
    // and a success goes on to OnShared.
    game.Get<Ui>().OpenWindow(UI_SHARE_PLATFORM, {.source = std::dynamic_pointer_cast<ShareSource>(shared_from_this()),
                                                  .fnCallback = Keep([this](bool shared) { OnOutcome(shared); })});
  }

  void OnShared() override {
    if (const std::optional<RewardRecord> reward = ClaimReward()) {
      game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = *reward});
    }
    // After the claim, so that the line shows the following reward or disappears after the last
    // one.
    DrawBonusLine();
  }

  void Leave() {
    // The callback works on copies because it runs once the studio has closed. Only the three
    // screens named here are opened again; with another opener, or none, the studio just closes.
    const ShareArgs args = args_;
    Close([&ui = game.Get<Ui>(), args] {
      if (!args.sLastUI) return;
      if (args.sLastUI->name == UI_SUIT.name) return void(ui.OpenWindow(UI_SUIT, {.nSlot = args.nSlot}));
      if (args.sLastUI->name == UI_AVATAR.name) return void(ui.OpenWindow(UI_AVATAR));
      if (args.sLastUI->name == UI_AVATARDIY.name) ui.OpenWindow(UI_AVATARDIY);
    });
  }

  // The star's id makes the text, while its NPC gives the figure and is what the cells compare.
  struct SelectedStar {
    int star = 0;
    int npc = 0;
  };

  ShareArgs args_;
  // Empty only until the first SwitchTo, which has to run before anything calls List.
  std::optional<Tab> tab_;
  int bgId_ = 0;
  std::string bgPicture_;
  std::optional<SelectedStar> star_;
  // An index into CHILD_ENTRIES, not a choice: the entry for both children is 2 here, while its
  // choice is 3.
  std::optional<int> child_;
};

}  // namespace

void RegisterShareStudio(Ui& ui) { ui.AddClass<ShareStudio>(UI_SHARE); }

}  // namespace perlan::client
