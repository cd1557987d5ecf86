// The magazine office, where cover shoots are booked and briefed, and its manager. The door to the shoot studio stays
// locked until the booked shoot's briefing was heard. Magazine shoots are for women only.
#include "client/estimate/estimate.h"
#include "client/estimate/ui/screens.h"
#include "client/estimate/windows.h"
#include "client/guide/windows.h"
#include "client/guild/guild.h"
#include "client/job/job.h"
#include "client/job/scene/guidance.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/guide_hint.h"
#include "client/scene/script.h"
#include "client/scene/windows.h"
#include "client/task_guide/task_guide.h"
#include "common/math.h"
#include "core/estimate/record.h"
#include "core/guild/constants.h"

namespace perlan::client {
namespace {

// Shared by the deposit question and the quit question as the title of their message boxes.
constexpr char TITLE[] = "杂志拍摄";
constexpr char BUBBLE_BOOKED[] = "image/scene/obj/img_npctask_green";
constexpr char DOWN_ARROWS[] = "image/ui/guide/guide_down_arrows";
// The first value of a Spot is its layer, the place where ShowHint passes HINT_LAYER. Arrows sit
// on layer 4, the hint frame and its text on layer 5.
constexpr Spot ARROW_POINT{4, 0.85, 0.62};
constexpr Spot SHOOT_ARROW_POINT{4, 0.6, 0.62};
constexpr int HINT_LAYER = 5;

// Gives the guide step of a female player and nothing for anyone else. An empty step makes every
// Between check false and ends RefreshGuide at once, so callers need no check of their own for the
// player's sex.
std::optional<int> FemaleStep(const core::View& core) {
  if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return std::nullopt;
  return core.Get<core::Me>().GetGuideInfo();
}

// Both ends count: for 22 to 30, step 30 passes and 31 does not. An empty step never passes.
bool Between(std::optional<int> step, int first, int last) { return step && *step >= first && *step <= last; }

// Prepares the manager and the locked door in OnSpecialize, takes stock of the guide step in
// OnEnter, then keeps the manager's bubble and the guide's arrows up to date from OnRefresh. Since
// the refresh methods run repeatedly, each one first checks what is already shown before it adds
// or changes anything.
class Magazine final : public SceneClass {
 public:
  using SceneClass::SceneClass;

  void OnSpecialize(SceneSetting& setting) override {
    // A scene without a manager row gets no extra character, and OnEnter then leaves manager_
    // null.
    if (const ManagerSetting* manager = game.Get<Estimate>().GetManagerSetting(setting.name))
      setting.npc.push_back(*manager);
    // Finds the first trigger whose type is SCENE_TYPE_MAGAZINE and locks only that one. Other
    // triggers keep the lock state of their setting.
    const auto door = std::ranges::find(setting.trigger, SCENE_TYPE_MAGAZINE, &TriggerRow::type);
    if (door != setting.trigger.end()) door->lock = true;
  }

  void OnEnter() override {
    // The handles must start empty on each entry, because RefreshGuide and ShowHint take a filled
    // handle to mean that the picture is already on the stage and would not add it.
    hint_ = hintText_ = arrow_ = shootArrow_ = std::nullopt;
    bHide = false;
    const ManagerSetting* row = game.Get<Estimate>().GetManagerSetting(scene.GetCurrentScene());
    manager_ = row ? scene.GetNpc(row->npcid) : nullptr;
    if (!manager_) return;
    // Sets the starting point for the comparison in RefreshManagerBubble: the first refresh calls
    // SetBubble only if a shoot is already booked.
    sUrl = BUBBLE_TALK;
    const std::optional<int> step = FemaleStep(core);
    // Steps up to 33 and step 40 hide the bubble, 34 to 39 and 41 onwards leave it. This is
    // decided only here, so a step reached during the visit does not change bHide before the next
    // entry.
    if (step && (*step < 34 || *step == 40)) {
      manager_->ClearBubble();
      bHide = true;
    }
    if (Between(step, 22, 30) || Between(step, 41, 43) || Between(step, 47, 53)) {
      arrow_ = stage.AddImage(DOWN_ARROWS, ARROW_POINT);
    }
  }

  void OnRefresh() override {
    RefreshManagerBubble();
    RefreshGuide();
  }

 private:
  // Shows the green bubble while a shoot is booked and the talk bubble otherwise. It does nothing
  // while the guide hides the bubble or bTaskStatus is set on the manager; sUrl then keeps its old
  // value, so the change is made on a later refresh.
  void RefreshManagerBubble() {
    if (!manager_ || bHide || manager_->bTaskStatus) return;
    const std::string wanted = core.Get<core::Me>().GetCurrentEstimate() ? BUBBLE_BOOKED : BUBBLE_TALK;
    if (wanted == sUrl) return;
    sUrl = wanted;
    manager_->SetBubble(sUrl);
  }

  void ShowHint(std::string_view text) {
    // The hint gives way to the chat and booking windows. As RemoveHint empties the handles, the
    // next refresh after those windows close draws it again.
    if (game.Get<Ui>().WindowVisible(UI_CHAT) || game.Get<Ui>().WindowVisible(UI_ORDERESTIMATE)) return RemoveHint();
    // A hint on the stage stays as it is, whatever text is passed in. Another text appears only
    // after RemoveHint has run.
    if (hint_) return;
    hint_ = stage.AddImage("image/ui/guide/guide_frame_bottom_right", {HINT_LAYER, 0.7, 0.45});
    hintText_ = stage.AddText(text, {HINT_LAYER, 0.6, 0.47}, HINT_SIZE, HINT_COLOR);
  }

  void RemoveHint() {
    // The exchange empties the handle as it hands over the id, so a second call finds nothing to
    // delete.
    if (hint_) stage.DelImage(*std::exchange(hint_, std::nullopt));
    if (hintText_) stage.DelText(*std::exchange(hintText_, std::nullopt));
  }

  // Steps not listed here add and remove nothing.
  void RefreshGuide() {
    const std::optional<int> step = FemaleStep(core);
    if (!step) return;
    if (*step == 21 || *step == 40) {
      if (!arrow_) arrow_ = stage.AddImage(DOWN_ARROWS, ARROW_POINT);
      HoldGuideArrow(game, 4, 0.041686, std::nullopt);
    } else if (*step == 34 || *step == 35) {
      ShowHint("和viz对话预约拍摄杂志封面");
      HoldGuideArrow(game, HINT_LAYER, std::nullopt, 0.827044);
    } else if (*step == 36) {
      ShowHint("点击查看拍摄封面详细内容，帮助你搭配服饰");
      HoldGuideArrow(game, HINT_LAYER, std::nullopt, 0.827044);
    } else if (*step == 37) {
      RemoveHint();
      const core::EstimateShoot* shoot = core.Get<core::Me>().GetCurrentEstimate();
      // The second arrow waits until the briefing was heard, since the studio door is of no use
      // before that. The guide arrow window is closed just once, when this arrow is added, because
      // shootArrow_ is filled from then on.
      if (shoot && shoot->bTips && !shootArrow_) {
        shootArrow_ = stage.AddImage(DOWN_ARROWS, SHOOT_ARROW_POINT);
        game.Get<Ui>().CloseWindow(UI_GUIDEARROW);
      } else if (!shoot && shootArrow_) {
        stage.DelImage(*std::exchange(shootArrow_, std::nullopt));
      }
      HoldGuideArrow(game, 4, 0.565926, 0.660943);
    } else if (Between(step, 47, 53)) {
      HoldGuideArrow(game, 4, 0.041686, std::nullopt);
    }
  }

  std::shared_ptr<NpcObject> manager_;
  // The bubble last chosen here, kept so that SetBubble is called only on a change.
  std::string sUrl;
  bool bHide = false;  // the guide keeps the manager's bubble away
  // Ids of pictures and text on the stage; empty means not shown.
  std::optional<SceneId> hint_, hintText_, arrow_, shootArrow_;
};

// Offers booking, briefing and quitting through one conversation. Which rows appear depends on the
// player's sex, the booked shoot, the guide step and the shoots left today, all read afresh in
// OnDialog.
class Manager final : public NpcClass {
 public:
  using NpcClass::NpcClass;

  std::vector<std::string> GetNpcChatList() const override {
    return {"时尚是一种态度。",       "少即是多。",         "配饰决定整体的格调。", "颜色不要超过三种。",
            "好的鞋子带你去好地方。", "自信是最好的妆容。", "经典永远不会过时。",   "混搭也要有主线。",
            "细节见品味。",           "合身比名牌更重要。", "每季都要有一件亮色。", "别忘了看天气穿衣。",
            "镜头会放大每一个细节。"};
  }

  Dialogue OnDialog() override {
    if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE)
      return {.message = "下次再来看看吧，再见！", .rows = {CancelRow("再见")}};
    // A booked shoot is handled before the daily allowance, so a player with a booking gets the
    // briefing again and cannot book a second shoot from here.
    if (const core::EstimateShoot* shoot = core.Get<core::Me>().GetCurrentEstimate()) {
      const EstimateDesc* desc = game.Get<Estimate>().GetEstimateDesc(shoot->nId);
      std::vector<DialogMenuRow> rows{{.label = "知道了", .select = Keep([this] {
                                                            // Reading the briefing is reported when this row is
                                                            // chosen, not when the text appears.
                                                            game.Get<Estimate>().ReadTips();
                                                            return AfterRow::Close;
                                                          })}};
      // Quitting is offered only once the briefing was heard, and not at guide step 37, where the
      // guide leads the player on to the studio with this very shoot.
      if (shoot->bTips && core.Get<core::Me>().GetGuideInfo() != 37) {
        rows.push_back({.label = "放弃本次拍摄", .select = Keep([this] { return AskToQuit(); }), .style = CHAT_CANCEL});
      }
      return {.message = desc ? desc->tips : "", .rows = std::move(rows)};
    }
    // Read once, so that the message and both booking rows agree on whether a shoot is free.
    const bool left = game.Get<Estimate>().HasShootLeft();
    std::vector<DialogMenuRow> rows{BookRow("拍摄杂志封面", false, left)};
    if (core.Get<core::Me>().GetGuideInfo() >= 50) {
      rows.push_back(BookRow("闪拍", true, left));
      rows.push_back({.label = "关注微博最新搭配", .update = Keep([this] { return FollowWeibo(); })});
    }
    rows.push_back(CancelRow("取消"));
    return {.message = left ? Opening()
                            : "今天的免费拍摄次数已经用完了。会员等级越高，每天的免费拍摄越多；也可以花钻石再拍一次。",
            .rows = std::move(rows)};
  }

 private:
  // An adviser of an academy introduces herself with one of two lines that name it; without one, a
  // random chat line opens the talk.
  std::string Opening() const {
    if (const std::optional<std::string> academy = game.Get<Guild>().GetAdviserBelong(core::ADVISER_REWARD_ESTIMATE)) {
      const std::array<std::string, 2> lines{Text("我是", *academy, "的形象顾问，封面的事交给我吧！"),
                                             Text("作为", *academy, "的形象顾问，我会帮你拍出最美的封面。")};
      return Math::Pick(game.random, lines);
    }
    return GetRandomChat();
  }

  // Builds a row that either opens the booking window or, with no shoot left, asks for the deposit
  // first. The price shows on the row only in the second case.
  DialogMenuRow BookRow(std::string label, bool quick, bool left) {
    DialogMenuRow row{.label = std::move(label), .select = Keep([this, quick, left] {
                                                   left ? OpenBooking(quick) : AskToDeposit(quick);
                                                   return AfterRow::Close;
                                                 })};
    if (!left) {
      row.icon = CHAT_MONEY2_URL;
      row.iconText = Text(core::ESTIMATE_DEPOSIT);
    }
    return row;
  }

  void OpenBooking(bool quick) { game.Get<Ui>().OpenWindow(UI_ORDERESTIMATE, {.bQuick = quick}); }

  void AskToDeposit(bool quick) {
    game.Get<Ui>().MsgBox(
        TITLE, Text("你确定花费", core::ESTIMATE_DEPOSIT, "钻石拍摄杂志封面吗？"),
        {.nType = MB_OKCANCEL, .fnCallback = Keep([this, quick](int button) {
                                 // Button 1 is the confirmation. The booking window opens only if
                                 // the money check passes and DepositEstimate then succeeds; any
                                 // other outcome leaves things as they are.
                                 if (button != 1 || !game.Get<Player>().CheckMoney(0, core::ESTIMATE_DEPOSIT)) return;
                                 if (game.Get<Estimate>().DepositEstimate()) OpenBooking(quick);
                               })});
  }

  AfterRow AskToQuit() {
    game.Get<Ui>().MsgBox(TITLE, "您确认放弃本次拍摄吗？",
                          {.nType = MB_OKCANCEL, .fnCallback = Keep([this](int button) {
                                                   if (button == 1) Quit();
                                                 })});
    // The conversation closes right away, while the decision arrives later through the message
    // box.
    return AfterRow::Close;
  }

  // The door to the studio locks again at once.
  void Quit() {
    // The studio and the target scene are looked up before QuitEstimate, because they are reached
    // through the current shoot, which that call gives up.
    const core::EstimateShoot* shoot = core.Get<core::Me>().GetCurrentEstimate();
    const EstimateDesc* desc = shoot ? game.Get<Estimate>().GetEstimateDesc(shoot->nId) : nullptr;
    const StudioSetting* studio = desc ? game.Get<Estimate>().GetStudioSetting(desc->studio) : nullptr;
    const std::string target = desc ? desc->scene : "";
    if (!game.Get<Estimate>().QuitEstimate()) return;
    // Doors are touched only if the player stands in the scene from which this studio is entered.
    // Of those, only unlocked doors leading to the shoot's own scene are locked.
    if (studio && studio->entry == game.Get<Scene>().GetCurrentScene()) {
      for (const TriggerRow& door : game.Get<Scene>().GetCurrentSetting()->trigger) {
        if (!door.lock && door.scene == target) game.Get<Scene>().LockTrigger(door.id);
      }
    }
    game.Get<TaskGuide>().StopGuide();
  }

  Dialogue FollowWeibo() {
    return perlan::client::FollowWeibo(game, "关注我们的官方微博，看看大家的搭配秀，不定期还有搭配大赛和奖励哦！");
  }
};

}  // namespace

// Also registers the shoot studio, so a single call sets up all the scenes of this feature.
void RegisterEstimateScenes(Game& game) {
  game.Get<Scene>().AddClass<Magazine>("sh_magazine");
  game.Get<Npc>().AddClass<Manager>("manager");
  RegisterShootStudio(game);
}

}  // namespace perlan::client
