// The besties' garden: the shared tree, drawn by its level, the bubble beside it through which it is planted and cared
// for, the tool that plays over it after a care, and the bestie standing by with her dialogue.
#include "client/bestie/scene/tree_scene.h"

#include <array>

#include "client/bestie/bestie.h"
#include "client/bestie/partner_dialogue.h"
#include "client/item/windows.h"
#include "client/player/player.h"
#include "client/scene/guide_hint.h"
#include "client/scene/scene_class.h"
#include "client/scene/script.h"
#include "client/scene/selection_rows.h"
#include "common/math.h"
#include "common/time.h"
#include "core/bestie/bestie.h"
#include "core/npc/npc.h"
#include "core/player/player.h"

namespace perlan::client {
namespace {

using host::Spot;

constexpr int LAYER = 3;
constexpr int CARE_POP = 1;
constexpr Spot TREE_SPOT{LAYER, 0.5, 0.45};
constexpr Spot POP_SPOT{LAYER, 0.62, 0.55};
constexpr Spot HINT_SPOT{LAYER, 0.72, 0.62};
constexpr Spot MENU_SPOT{LAYER, 0.66, 0.5};
constexpr char POP_IMAGE[] = "image/ui/close_friend/plant_pop";
constexpr char CHAT_POP[] = "image/scene/obj/chatpop";
// Measured at each refresh, so a tool stays for at least this long and goes at the first refresh
// after it.
constexpr Number ANIMATION_SECONDS = 2;

// Rows are found by type, so their order is free. `name` goes into the notice that asks the player
// to wait while the tool plays.
struct CareLook {
  core::BestieCareType type;
  std::string_view name;
  std::string_view image;
  Spot spot;
};
constexpr std::array<CareLook, 4> CARE_ANIMATION{{
    {core::BESTIE_TREE_CARE_TYPE_WATER, "浇水", "image/ui/close_friend/sashuihu", {LAYER, 0.58, 0.6}},
    {core::BESTIE_TREE_CARE_TYPE_SOIL, "松土", "image/ui/close_friend/chanzi", {LAYER, 0.45, 0.2}},
    {core::BESTIE_TREE_CARE_TYPE_PRUNE, "修剪", "image/ui/close_friend/rub", {LAYER, 0.56, 0.7}},
    {core::BESTIE_TREE_CARE_TYPE_FERTILIZER, "施肥", "image/ui/close_friend/elef", {LAYER, 0.42, 0.25}},
}};

// What the bestie says when she is tapped.
constexpr std::array<std::string_view, 5> BESTIE_LINES{
    "每天早上来看看我们的小树，跟它道声早安吧！",   "小树旁边又冒出了杂草，我们一起除草浇水吧。",
    "能和你一起养一棵闺蜜树，我真的好开心！",       "小树一天天长大，就像我们的友谊一样。",
    "这棵闺蜜树会见证我们的友谊，要好好照顾它哦。",
};

enum class PopMode { Plant, Care };

// Polls Bestie at every refresh and keeps the stage in step with what it finds, so no record has
// to be pushed to the scene. A tap on the bubble opens a list, the chosen row leads to a request,
// and its effect comes back in two ways: a changed record that the next refresh draws, or a call
// of CareTreeAnimation.
class BestieTree final : public SceneClass {
 public:
  using SceneClass::SceneClass;

  void OnEnter() override {
    const SceneSetting* setting = game.Get<Scene>().GetCurrentSetting();
    // Without a position in the scene's setting the bestie is never drawn, but the tree and its
    // bubble still work.
    position_ = setting ? setting->closefriend_position : std::nullopt;
    ShowTree();
  }

  void OnRefresh() override {
    ShowTree();
    if (animation_ && Time::CalcTimeStampDiff(game.Now(), animation_->start) >= ANIMATION_SECONDS) EndAnimation();
    BestieShow();
  }

  void OnPopTouched(SceneId pop) override {
    // `mode_` is empty until ShowTree has drawn for the first time, and there is nothing to offer
    // before that.
    if (pop.id != CARE_POP || !game.Get<Bestie>().CheckBestie(true) || !mode_) return;
    // A second tap replaces the open list. Without this, the old list's id would be overwritten
    // below and the list could no longer be removed.
    if (menu_) stage.DelSelectList(std::exchange(menu_, std::nullopt)->id);
    std::vector<host::SelectionRow> rows;
    if (*mode_ == PopMode::Plant) {
      hint_.Remove(stage);
      // Holds for the rest of the visit, even if she then picks cancel: ShowTree won't bring the
      // hint back.
      hintDismissed_ = true;
      rows = {BlueRow("种树"), RedRow("取消")};
    } else {
      if (animation_) return game.Get<Ui>().Notice("提示", Text("当前正在", animation_->name, "，请稍后重试！"));
      host::SelectionRow soil = BlueRow("松土");
      soil.icons.push_back({CHAT_MONEY1_URL, Text(CarePrice(core::BESTIE_TREE_CARE_TYPE_SOIL).cost_money1)});
      host::SelectionRow prune = BlueRow("修剪");
      prune.icons.push_back({CHAT_MONEY2_URL, Text(CarePrice(core::BESTIE_TREE_CARE_TYPE_PRUNE).cost_money2)});
      // OnSceneListTouched goes by position, counting from 1: watering is 1, soil 2, pruning 3,
      // fertilizer 4 and cancel 5. Change the order here only together with the switch there.
      rows = {BlueRow("浇水"), std::move(soil), std::move(prune), BlueRow("施肥"), RedRow("取消")};
    }
    // The list keeps the mode it was built for. A refresh may change `mode_` while the list is
    // open, as when the partner plants the tree, and row 1 must still mean what it said.
    menu_ = Menu{stage.AddSelectList(SELECT_LIST_BACKGROUND, MENU_SPOT, rows, host::Unfold::Downward), *mode_};
  }

  void OnSceneListTouched(SceneId list, int row) override {
    if (!menu_ || list != menu_->id) return;
    const PopMode mode = menu_->mode;
    stage.DelSelectList(std::exchange(menu_, std::nullopt)->id);
    if (!game.Get<Bestie>().CheckBestie(true)) return;
    if (mode == PopMode::Plant) {
      if (row == 1) game.Get<Bestie>().BestiePlant();
      return;
    }
    switch (row) {
      case 1:
        return ConfirmCare(core::BESTIE_TREE_CARE_TYPE_WATER);
      case 2:
        return ConfirmCare(core::BESTIE_TREE_CARE_TYPE_SOIL);
      case 3:
        return ConfirmCare(core::BESTIE_TREE_CARE_TYPE_PRUNE);
      case 4:
        return ChooseFertilizer();
      default:
        return;
    }
  }

  bool OnNpcChatTouched(SceneId figure) override {
    // The partner's account, name and rank are filled in only by BestieShow, so there must be a
    // shown figure before the dialogue can use them.
    if (!figureShown_ || !painter_.IsSameNpc(figure)) return false;
    game.Get<Scene>().Dialog(
        figure, partnerName_, partnerRank_,
        BestiePartnerDialogue(game, *this, partnerAccount_, std::string(Math::Pick(game.random, BESTIE_LINES))));
    return true;
  }

  // `figureShown_` stays true on purpose of the refresh: BestieShow returns early on it, so the
  // hidden figure isn't drawn again until ShowAllNpc clears the flag.
  void HideAllNpc() override {
    if (painter_.figure()) painter_.Hide();
  }

  void ShowAllNpc() override {
    figureShown_ = false;
    BestieShow();
  }

  void CareTreeAnimation(int kind, std::function<void()> done) override {
    const CareLook* look = FindIf(CARE_ANIMATION, [kind](const CareLook& row) { return row.type == kind; });
    // A kind without a row plays nothing, and `done` isn't run.
    if (!look) return;
    // The earlier tool is ended first, since overwriting `animation_` would lose both its callback
    // and the id needed to take its image off the stage.
    if (animation_) EndAnimation();
    animation_ = Animation{.start = game.Now(),
                           .image = stage.AddImage(look->image, look->spot),
                           .name = std::string(look->name),
                           .done = std::move(done)};
  }

 private:
  struct Menu {
    SceneId id;
    PopMode mode;
  };
  struct Animation {
    TimeStamp start;
    SceneId image;
    std::string name;
    std::function<void()> done;
  };

  // Nothing is drawn before the first record of the login; the layer is touched only when the picture changes.
  void ShowTree() {
    const core::BestieNews* news = game.Get<Bestie>().GetBestieInfo();
    if (!news || !news->time) return;
    if (!game.Get<Bestie>().GetBestieTree()) {
      // Passes at the first drawing and when a tree has gone, not at every refresh; otherwise the
      // hint would be added again and again.
      if (mode_ != PopMode::Plant) {
        RemoveTree();
        if (!hintDismissed_) {
          hint_.frame = stage.AddImage("image/ui/guide/guide_frame_bottom_left", HINT_SPOT);
          hint_.text = stage.AddText("点击这里种树", HINT_SPOT, HINT_SIZE, HINT_COLOR);
        }
        mode_ = PopMode::Plant;
      }
    } else {
      hint_.Remove(stage);
      mode_ = PopMode::Care;
      const std::string_view image = GetTreeImg();
      // Compares pictures, not levels: two levels that share an image cause no redraw.
      if (image != treeImage_) {
        RemoveTree();
        treeImage_ = image;
        tree_ = stage.AddImage(image, TREE_SPOT);
      }
    }
    // The bubble is added once and serves both modes; `mode_` decides at the tap what it offers.
    if (!popShown_) {
      stage.AddPop(CARE_POP, POP_SPOT, {POP_IMAGE});
      popShown_ = true;
    }
  }

  // By the tree's level; its health doesn't change the picture.
  std::string_view GetTreeImg() const {
    return core::Bestie::GetTreeLevelSetting(game.Get<Bestie>().GetBestieTreeLevel().level).img;
  }

  void RemoveTree() {
    if (tree_) stage.DelImage(*std::exchange(tree_, std::nullopt));
    // Forgotten along with the image, so that a new tree with the same picture as the old one is
    // drawn and not taken for already shown.
    treeImage_ = {};
  }

  // Runs the held callback once, whether the time is up or a later care cuts the animation short.
  void EndAnimation() {
    // Moved out before the callback runs, so that a callback which starts another animation finds
    // the place empty. Callers must make sure that `animation_` is set.
    Animation ended = std::move(*std::exchange(animation_, std::nullopt));
    stage.DelImage(ended.image);
    if (ended.done) ended.done();
  }

  // Falls back to one shared default row, so callers can read the costs without a null check. The
  // lookup passes no item, so it suits the cares that need none.
  const core::BestieCareSetting& CarePrice(core::BestieCareType type) const {
    static const core::BestieCareSetting none;
    const core::BestieCareSetting* row = core.Get<core::Bestie>().GetCareTreeSetting(type, std::nullopt);
    return row ? *row : none;
  }

  void ConfirmCare(core::BestieCareType type) {
    const core::BestieCareSetting& row = CarePrice(type);
    std::string title;
    std::string text;
    switch (type) {
      case core::BESTIE_TREE_CARE_TYPE_WATER:
        title = "浇水";
        text = "确定为小树浇水？";
        break;
      case core::BESTIE_TREE_CARE_TYPE_SOIL:
        title = "松土";
        text = Text("是否花费", row.cost_money1, "现金给小树松土?");
        break;
      // Pruning takes the default branch. Fertilizer doesn't come through here, as it has its own
      // path in ChooseFertilizer.
      default:
        title = "修剪";
        text = Text("是否花费", row.cost_money2, "钻石给小树修剪一下?");
        break;
    }
    const core::BestieCaresLeft left = core.Get<core::Me>().BestieCareTreeLeftCount(game.Now(), type);
    // Added only when the care has a daily limit: watering with 2 of 3 left adds "（今天可浇水次数2/3）".
    if (left.daily) text += Text("（今天可", title, "次数", left.left, "/", *left.daily, "）");
    // Watering and soil are paid in cash, pruning in diamonds.
    const Number cash = type == core::BESTIE_TREE_CARE_TYPE_PRUNE ? 0 : row.cost_money1;
    const Number diamonds = type == core::BESTIE_TREE_CARE_TYPE_PRUNE ? row.cost_money2 : 0;
    game.Get<Ui>().Confirm(title, text, Keep([this, type, cash, diamonds] {
                             // Money is checked at the confirmation, with the amounts that the
                             // question named. BestieCareTree then checks the day's count and the
                             // tree's health itself, so a box left open can't get round either.
                             if (!game.Get<Player>().CheckMoney(cash, diamonds)) return;
                             game.Get<Bestie>().BestieCareTree({.type = type});
                           }));
  }

  void ChooseFertilizer() {
    game.Get<Ui>().OpenWindow(UI_ITEM, {.pick = PickTreeFertilizer{Keep([this](int item) {
                                          // The item window closes before the care is sent, so
                                          // that the notice or waiting window that follows doesn't
                                          // compete with it. Picking an item is the confirmation
                                          // here; no further box asks.
                                          game.Get<Ui>().CloseWindow(UI_ITEM);
                                          game.Get<Bestie>().BestieCareTree(
                                              {.type = core::BESTIE_TREE_CARE_TYPE_FERTILIZER, .item_id = item});
                                        })}});
  }

  // Drawn once a visit, and again after the scene's figures were shown again.
  void BestieShow() {
    if (figureShown_) return;
    if (painter_.figure()) painter_.Hide();
    const core::BestieRecord* pair = game.Get<Bestie>().GetBestieRecord();
    const core::BestieNews* news = game.Get<Bestie>().GetBestieInfo();
    // The flag is set only after everything needed is there, so a refresh that comes too early
    // just leaves the drawing to a later one.
    if (!news || !news->time || !pair || !pair->player_info || !position_) return;
    figureShown_ = true;
    const core::BestiePartner& partner = *pair->player_info;
    const SceneId figure = painter_.Show(core.Get<core::Me>().GetPlayerSex(), partner.wearing, *position_);
    const core::BubbleAnchor& talk = core::NPC_DEFALUT_TALKPOS[core::PLAYER_FEMALE];
    stage.SetCaption(figure, {"bestie", partner.name});
    // A mirrored figure needs its bubble on the other side: with `flip_x` at 20 the offset becomes
    // -20, while the height stays the same.
    stage.SetNpcStatus(figure, {position_->flip ? -talk.flip_x : talk.x, talk.y}, CHAT_POP);
    // Copied, because the record behind `partner` may be replaced before the figure is tapped.
    partnerAccount_ = partner.account;
    partnerName_ = partner.name;
    partnerRank_ = core.Get<core::Player>().FameToRank(partner.fame).rank;
  }

  std::optional<ScenePosition> position_;
  std::optional<PopMode> mode_;
  bool popShown_ = false;
  GuideHint hint_;
  bool hintDismissed_ = false;
  std::optional<SceneId> tree_;
  // A view and not a copy, so the image path in the level setting has to outlast it.
  std::string_view treeImage_;
  std::optional<Menu> menu_;
  std::optional<Animation> animation_;
  ScenePaintNpc painter_{game};
  bool figureShown_ = false;
  std::string partnerAccount_;
  std::string partnerName_;
  int partnerRank_ = 1;
};

}  // namespace

void RegisterBestieTree(Scene& scene) { scene.AddClass<BestieTree>("bestie"); }

}  // namespace perlan::client
