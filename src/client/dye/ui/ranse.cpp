// Dyeing: a sample costume from the bag, one of the styles of its scheme, the materials and the price of the target,
// and the dye button; and the bag of every sample with the copies held.
#include "client/avatar/avatar.h"
#include "client/dye/ui/screens.h"
#include "client/dye/windows.h"
#include "client/item/item.h"
#include "client/item/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/shop/shop.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Lets the player pick a sample and one of its styles, then orders the dyeing from the server. The
// state is just sample_ and style_; Scheme, Target and Recipe derive the rest from them at each
// call. The bag returns a sample to ChooseSample, which goes on to ChooseStyle and ShowTarget; Dye
// checks the order and RanSe posts it. The answer arrives in OnRanSe, which shows the reward and
// redraws what the dyeing changed. The bag counts copies while it draws its cells, and that count
// travels with the chosen sample.
constexpr char TITLE[] = "提示";
constexpr int STYLES = 3;
constexpr int MATERIALS = 4;
constexpr char BUTTON[] = "image/ui/common/btn_size_4_9sprite";
constexpr char BUTTON_DISABLED[] = "image/ui/common/btn_size_4_disable_9sprite";
constexpr int COLUMNS = 4;
constexpr int TAG_BG = 1;
constexpr int TAG_ICON = 2;
constexpr int TAG_COUNT = 3;
constexpr int TAG_COMPLETE = 4;
constexpr int TAG_SELECTED = 5;

// Styles are numbered from 1, like the controls on the screen, so that 0 is free to mean no style
// in style_.
const core::DyeStyle* StyleOf(const core::DyeScheme& scheme, int n) { return Nth(scheme.styles, n); }

class Ranse final : public Window, public RanSeApi {
 public:
  using Window::Window;

  // Puts every control back to the state before a choice: frames empty, materials hidden, dye
  // button grey. The touches are wired here as well; those on styles and materials do nothing
  // until a sample is set, because Scheme and Recipe then return null.
  void OnOpen(int npcId) {
    sample_.reset();
    style_ = 0;
    Show("imgCostumeBefore", "imgCostumeAfter", "btnAddCostume");
    Hide("imgCostumeBefore2", "avtCostumeBefore", "avtCostumeAfter", "ImgCostumeNameBeforeShade",
         "txtCostumeBeforeName", "ImgCostumeNameAfterShade", "txtCostumeAfterName");
    for (int n = 1; n <= STYLES; ++n) {
      SetImage(Text("imgRanSeStyle", n), "image/ui/dye/dye_board");
      Show(Text("imgRanSeStyle", n), Text("btnRanSeStyle", n));
      SetImage(Text("imgRanSeFinish", n), "image/ui/dye/dye_finished");
      Hide(Text("imgRanSeFinish", n));
      OnClick(Text("btnRanSeStyle", n), [this, n] { ChooseStyle(n); });
    }
    for (int k = 1; k <= MATERIALS; ++k) {
      HideMaterial(k);
      OnClick(Text("ImgCaiLiaoKuang", k), [this, k] { OpenMaterial(k); });
    }
    CostumeStars(1);
    SetTxt("txtCostumeCount", "拥有0件");
    SetTxt("txtNoCostume", "点击上方【添加服饰】，可以进行服装染色！");
    Show("txtNoCostume");
    const core::NpcRelation relation = core.Get<core::Npc>().GetNpcRelation(npcId);
    SetTxt("txtHeart", relation.nLevel);
    Bind<Progress>("PrgRelation")
        .SetProgress(relation.nMaxIntimate > 0 ? relation.nCurIntimate / relation.nMaxIntimate : 0);
    SetTxt("TxtRelation", Text(relation.nCurIntimate, "/", relation.nMaxIntimate));
    Bind<Button>("BtnRanSe").SetImages({BUTTON_DISABLED});
    Hide("txtRanSe", "ImgCost");
    SetTxt("txtRanSeCost", "未染色");
    CloseOn("BtnClose");
    // Each paragraph of the rules is followed by an empty line.
    OnClick("BtnGuide", [this] {
      game.Get<Ui>().OpenWindow(
          UI_LESSONRULE, {.sTitle = "染色step",
                          .tbContent = {"1.点击【添加服饰】，选择需要染色的样品服饰。\n",
                                        "2.每件样品服饰都有各自的染色方案，选择一种方案后，收集方案所需的材料。\n",
                                        "3.点击所需的材料可以查看获取途径，收集齐材料即可把样品染成所选的颜色。\n"}});
    });
    // The add picture "添加服饰" stands inside the sample frame, and the hint and the rules send the player to it: a
    // touch on it is a touch on the frame.
    for (const char* control : {"btnCostumeBeforeKuang", "btnAddCostume"}) {
      OnClick(control, [this] {
        game.Get<Ui>().OpenWindow(UI_RANSE_BAG,
                                  {.fnCallback = Keep([this](const DyeSample& chosen) { ChooseSample(chosen); })});
      });
    }
    OnClick("BtnRanSe", [this] { Dye(); });
  }

  void OnRanSe(const core::DyeOrder& answer) override {
    // A target id of 0 opens the reward window without a costume.
    game.Get<Ui>().OpenWindow(
        UI_RECVREWARD,
        {.tbReward = {.nCostumeId = answer.tobeCostumeId ? std::optional(answer.tobeCostumeId) : std::nullopt}});
    // OnClose clears sample_, so an answer that comes after closing still opens the reward but
    // touches none of the controls.
    if (!sample_) return;
    // The window lowers its own count instead of asking again: 3 copies become 2, and the floor
    // keeps it from going below 0. Dye reads this number for the next order.
    sample_->copies = std::max(0, sample_->copies - 1);
    SetTxt("txtCostumeCount", Text("拥有", sample_->copies, "件"));
    // The dyed style may now be owned, so the finished marks are drawn again; ShowTarget then
    // updates the material counts and the button.
    DrawStyles();
    if (style_) ShowTarget(style_);
  }

 protected:
  void OnClose() override {
    sample_.reset();
    style_ = 0;
  }

 private:
  // First link of the chain: sample_ gives the scheme, scheme and style_ give the target, the
  // target gives the recipe. Each link yields null or empty when the one before is missing, so
  // callers need to test only the last.
  const core::DyeScheme* Scheme() const {
    return sample_ ? core.Get<core::Item>().GetRanseCostumeList(sample_->id) : nullptr;
  }
  std::optional<int> Target() const {
    const core::DyeScheme* scheme = Scheme();
    // style_ is tested before the lookup, so 0 ends as no target.
    const core::DyeStyle* style = scheme && style_ ? StyleOf(*scheme, style_) : nullptr;
    return style ? std::optional(style->style) : std::nullopt;
  }
  const core::DyeRecipe* Recipe() const {
    const std::optional<int> target = Target();
    return target ? core.Get<core::Item>().GetRanseCaiLiaoList(*target) : nullptr;
  }

  void ChooseSample(const DyeSample& chosen) {
    // Set before ChooseStyle runs below, because Scheme looks the styles up by sample_.
    sample_ = chosen;
    Show("imgCostumeBefore2");
    const AvatarView icon = Bind<AvatarView>("avtCostumeBefore");
    icon.SetClipped(FitCostumeIcon(game, chosen.id));
    icon.Show();
    const std::string name = CostumeName(game, chosen.id);
    SetTxt("txtCostumeBeforeName", name);
    Show("txtCostumeBeforeName", "ImgCostumeNameBeforeShade");
    SetTxt("txtCostumeName", name);
    const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(chosen.id);
    // A costume without settings or with a level below 1 still shows one star.
    CostumeStars(costume ? std::max(costume->level, 1) : 1);
    SetTxt("txtCostumeCount", Text("拥有", chosen.copies, "件"));
    Hide("btnAddCostume");
    // Selects the first style straight away, so the player sees a target and its materials without
    // another touch.
    ChooseStyle(1);
  }

  void CostumeStars(int level) const {
    // Lights the stars up to level and hides the rest: level 3 shows stars 1 to 3. A level above 7
    // lights all seven.
    for (int star = 1; star <= 7; ++star) SetVisible(Text("ImgCostumeStar", star), star <= level);
  }

  void DrawStyles() const {
    // Slots beyond the scheme's styles are hidden: with two styles, slot 3 loses its picture,
    // button and finished mark.
    const core::DyeScheme* scheme = Scheme();
    for (int n = 1; n <= STYLES; ++n) {
      const core::DyeStyle* style = scheme ? StyleOf(*scheme, n) : nullptr;
      const std::string slot = Text("imgRanSeStyle", n);
      SetVisible(slot, style);
      SetVisible(Text("btnRanSeStyle", n), style);
      // A style's own id is the costume it produces, so owning that costume marks the style as
      // finished.
      SetVisible(Text("imgRanSeFinish", n), style && core.Get<core::Me>().GetCostumeStatus(style->style));
      if (style) SetImage(slot, Text("image/ui/dye/", style->btn));
    }
  }

  void ChooseStyle(int n) {
    const core::DyeScheme* scheme = Scheme();
    const core::DyeStyle* style = scheme ? StyleOf(*scheme, n) : nullptr;
    if (!style) return;
    // Gives every slot its plain picture first, which takes the highlight off the style chosen
    // before. Done after the next line, it would wipe the new highlight as well.
    DrawStyles();
    SetImage(Text("imgRanSeStyle", n), Text("image/ui/dye/", style->btn_selected));
    ShowTarget(n);
  }

  void HideMaterial(int k) const {
    Hide(Text("txtCaiLiaoName", k), Text("ImgCaiLiao", k), Text("ImgCaiLiaoKuang", k), Text("txtCaiLiao", k));
  }

  void ShowTarget(int n) {
    // Must come before Target, which reads style_. The result is dereferenced unchecked, so n has
    // to be a style of the current sample; ChooseStyle looks it up first.
    style_ = n;
    const int target = *Target();
    const AvatarView icon = Bind<AvatarView>("avtCostumeAfter");
    icon.SetClipped(FitCostumeIcon(game, target));
    icon.Show();
    const core::ItemSetting* named = core.Get<core::Item>().GetRanseCostume2ItemList(target);
    // The name from the item list comes first, and the costume's own name stands in when there is
    // none.
    SetTxt("txtCostumeAfterName", named ? named->name : CostumeName(game, target));
    Show("txtCostumeAfterName", "ImgCostumeNameAfterShade");
    Hide("txtNoCostume");
    const core::DyeRecipe* recipe = Recipe();
    for (int k = 1; k <= MATERIALS; ++k) {
      const core::ItemStack* material = recipe ? Nth(recipe->material, k) : nullptr;
      // The recipe may have fewer materials than the screen has places: with two, places 3 and 4
      // are hidden. Without a recipe all are.
      if (!material) {
        HideMaterial(k);
        continue;
      }
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(material->id);
      SetTxt(Text("txtCaiLiaoName", k), item ? item->name : "");
      SetImage(Text("ImgCaiLiao", k), game.Get<Item>().GetItemIcon(material->id, 2));
      // Held over needed: 2 in the bag for a recipe that takes 5 reads "2/5".
      SetTxt(Text("txtCaiLiao", k), Text(core.Get<core::Me>().GetItemCount(material->id), "/", material->count));
      Show(Text("txtCaiLiaoName", k), Text("ImgCaiLiao", k), Text("ImgCaiLiaoKuang", k), Text("txtCaiLiao", k));
    }
    const Button button = Bind<Button>("BtnRanSe");
    // A costume already owned cannot be dyed again. The early return leaves the button grey, with
    // no price; Dye repeats the test for a touch that still arrives.
    if (core.Get<core::Me>().GetCostumeStatus(target)) {
      button.SetImages({BUTTON_DISABLED});
      Hide("txtRanSe", "ImgCost");
      SetTxt("txtRanSeCost", "已染色");
      return;
    }
    button.SetImages({BUTTON});
    SetTxt("txtRanSe", "染色");
    Show("txtRanSe");
    // The rule takes both prices of a recipe that has both; the screen shows the cash.
    const bool cash = recipe && recipe->cost_money1;
    SetImage("ImgCost", cash ? "image/ui/player/money1_size_2" : "image/ui/player/money2_size_2");
    Show("ImgCost");
    // Without a recipe the price reads 0; a recipe with neither price reads 0 too.
    SetTxt("txtRanSeCost", recipe ? (cash ? *recipe->cost_money1 : recipe->cost_money2.value_or(0)) : 0);
  }

  // A touch on a place without a material, or before a style is chosen, finds nothing and opens no
  // window.
  void OpenMaterial(int k) {
    const core::DyeRecipe* recipe = Recipe();
    const core::ItemStack* material = recipe ? Nth(recipe->material, k) : nullptr;
    if (material) game.Get<Ui>().OpenWindow(UI_ITEM_DETAIL, {.nItemId = material->id});
  }

  // The tests run in order and the first that fails gives its notice, so an order goes out only
  // when all have passed. They look at the state at the moment of the touch, not at what was last
  // drawn.
  void Dye() {
    if (!sample_) return;
    const std::optional<int> target = Target();
    if (!target) return game.Get<Ui>().Notice(TITLE, "未选择要染色的衣服!");
    if (core.Get<core::Me>().GetCostumeStatus(*target)) return game.Get<Ui>().Notice(TITLE, "已染色!");
    if (const core::DyeRecipe* recipe = Recipe()) {
      // Goes through the whole recipe, not just the places on the screen, and stops at the first
      // shortage: 4 held where 5 are needed is enough to refuse.
      for (const core::ItemStack& material : recipe->material) {
        if (core.Get<core::Me>().GetItemCount(material.id) < material.count)
          return game.Get<Ui>().Notice(TITLE, "材料不够！");
      }
    }
    if (sample_->copies < 1) return game.Get<Ui>().Notice(TITLE, "服装不存在");
    // Matters only for the last copy: with two, one can stay on the avatar while the other is
    // dyed.
    if (sample_->copies == 1 && core.Get<core::Avatar>().isCostumeWear(sample_->id)) {
      return game.Get<Ui>().Notice(TITLE, "染色前需要将衣服脱下!");
    }
    RanSe({.ranseCostumeId = sample_->id, .tobeCostumeId = *target});
  }

  // Shows the waiting sign only once the post has gone out; a failed post gives a notice and
  // leaves sample and style as they were, so the player can try again.
  bool RanSe(const core::DyeOrder& order) {
    if (!game.Get<Client>().PostSync(core::action::RANSE, order, Send::Now)) {
      game.Get<Ui>().Notice(TITLE, "操作失败，请重试！");
      return false;
    }
    game.Get<Ui>().ShowWaiting();
    return true;
  }

  std::optional<DyeSample> sample_;
  int style_ = 0;
};

class RanseBag final : public Window {
 public:
  using Window::Window;

  void OnOpen(const RanseBagArgs& args) {
    callback_ = args.fnCallback;
    samples_.clear();
    // Lists every sample that has a scheme, held or not. The copies start at 0 and are filled in
    // by DrawCell.
    for (const int id : Keys(core.Get<core::Item>().GetRanseCostumeList())) samples_.push_back({id, 0});
    selected_ = 0;
    grid_.OnTouch([this](int index) {
      // Keeps selected_ within the list when the touch falls past the last sample.
      if (index >= Count(samples_)) return;
      selected_ = index;
      Reload();
    });
    OnClick("BtnFunc", [this] { Choose(); });
    CloseOn("BtnClose");
    Reload();
  }

 protected:
  void OnClose() override { selected_ = 0; }

 private:
  void Reload() {
    grid_.Fill(Count(samples_), COLUMNS, [this](const Cell& cell, int index) { DrawCell(cell, index); });
    ShowSelected();
  }

  // Complete once every style of the scheme is owned.
  bool IsComplete(int sample) const {
    const core::DyeScheme* scheme = core.Get<core::Item>().GetRanseCostumeList(sample);
    // A sample without a scheme has nothing to complete and gets no mark.
    if (!scheme) return false;
    for (const core::DyeStyle& style : scheme->styles) {
      if (!core.Get<core::Me>().GetCostumeStatus(style.style)) return false;
    }
    return true;
  }

  void DrawCell(const Cell& cell, int index) {
    DyeSample& sample = samples_[index];
    // Stored in the list and not just drawn, because Choose hands this sample, count included, to
    // the dyeing window.
    sample.copies = core.Get<core::Shop>().GetSampleCopies(sample.id);
    cell.SetImageObj(TAG_BG, CELL_BACKGROUND);
    cell.SetImageObj(TAG_ICON, FitCostumeIcon(game, sample.id, SQUARE_CELL));
    cell.SetTextObj(TAG_COUNT, sample.copies);
    if (IsComplete(sample.id)) {
      cell.SetImageObj(TAG_COMPLETE, "image/ui/item/item_drawing_complete_icon", {.x = 0.85, .y = 0.85});
    }
    if (index == selected_) cell.SetImageObj(TAG_SELECTED, CELL_SELECTED);
  }

  void ShowSelected() {
    const DyeSample* sample = Nth(samples_, selected_ + 1);
    // An empty list leaves the details as they are.
    if (!sample) return;
    const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(sample->id);
    Bind<AvatarView>("ImgIcon").SetClipped(FitCostumeIcon(game, sample->id));
    ShowLevelStars(*this, costume ? std::max(costume->level, 1) : 1);
    SetTxt("TxtName", CostumeName(game, sample->id));
    SetTxt("TxtCount", Text("拥有", core.Get<core::Shop>().GetSampleCopies(sample->id), "件"));
    // Samples without settings or with an empty description get a general line instead.
    SetTxt("TxtDesc", costume && !costume->desc.empty() ? costume->desc : "染色服饰");
  }

  // A sample with no copies can be chosen too, which lets the player look at its styles; Dye
  // refuses it later.
  void Choose() {
    const DyeSample* sample = Nth(samples_, selected_ + 1);
    if (!sample) return;
    // Sample and callback are copied before Close, so the call after it needs nothing from this
    // window. The bag closes first, and the dyeing window then takes the sample.
    const DyeSample chosen = *sample;
    const auto callback = callback_;
    Close();
    if (callback) callback(chosen);
  }

  Grid grid_ = Bind<Grid>("GrdItems");
  std::function<void(const DyeSample&)> callback_;
  std::vector<DyeSample> samples_;
  int selected_ = 0;
};

}  // namespace

void RegisterRanse(Ui& ui) { ui.AddClass<Ranse>(UI_RANSE); }
void RegisterRanseBag(Ui& ui) { ui.AddClass<RanseBag>(UI_RANSE_BAG); }

}  // namespace perlan::client
