// The children at home: a baby in the crib and a grown child at its own place, their hunger, their menus, holding a
// baby in the player's arms and feeding.
#include "base/text.h"
#include "client/avatar/avatar.h"
#include "client/baby/baby.h"
#include "client/baby/windows.h"
#include "client/game.h"
#include "client/home/scene/home_scene.h"
#include "client/npc/npc_object.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/ui/ui.h"
#include "core/baby/baby.h"
#include "core/baby/constants.h"
#include "core/baby/record.h"
#include "core/me/babies.h"
#include "core/me/costumes.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char FEEDING_POP[] = "image/scene/obj/img_baby_feeding";
constexpr char CHAT_POP[] = "image/scene/obj/chatpop";
constexpr char LOCK_ICON[] = "image/scene/obj/lock_mini";
// Indexed by the child's sex, for a child that has not grown up; a grown one takes its id from
// core::GROWUP_BABY.
constexpr core::PerChild<int> BABY_NPCID{281, 282};
constexpr int BABY_HOLD_LEVEL = 10;
constexpr Number GROW_UP_SECONDS = 15;
// What the player puts on to carry the baby, by the baby's sex. The two sets differ only in the
// middle costume.
constexpr core::PerChild<std::array<int, 3>> BABY_HOLD_COSTUME{{168039, 418053, 340091}, {168039, 418054, 340091}};
// The arm that holds the baby, by the player's body.
constexpr std::array<std::pair<int, int>, 3> HOLD_ARM{{{290001, 238003}, {290002, 238004}, {290003, 238005}}};

}  // namespace

HomeChildren::HomeChildren(Game& owner, SceneClass& script) : GamePart(owner), script_(script) {}

// Forgets the figures without clearing them from the scene, unlike ShowBaby, which removes each
// one first.
void HomeChildren::Reset() {
  babyNpc_.clear();
  babyHungry_.clear();
  babyOnHold_ = false;
}

void HomeChildren::Leave() { script_.EndTimer(loadingRecallTimer_); }

// Rebuilds all the children's figures from the player's records, so it serves the first drawing as
// well as a return to the crib or a child that has just grown up.
void HomeChildren::ShowBaby() {
  const std::vector<const core::BabyAttrib*> children = core.Get<core::Me>().GetBabyBaseAttrib();
  if (children.empty()) return;
  // The figures must go before the map is emptied, since the map holds the only ids by which this
  // class can clear them.
  for (const auto& [sex, npcId] : babyNpc_) game.Get<Scene>().ClearNpc(npcId);
  babyNpc_.clear();
  babyHungry_.clear();
  const SceneSetting* setting = game.Get<Scene>().GetCurrentSetting();
  if (!setting) return;
  for (const core::BabyAttrib* child : children) {
    const core::Sex sex = child->nSex;
    // A child not yet grown goes to the crib whatever its nSort. A grown one takes the first place
    // with nSort 1 and the second place with any other value.
    const std::optional<ScenePosition>& place = !child->bGrowup     ? setting->baby_position
                                                : child->nSort == 1 ? setting->child1_position
                                                                    : setting->child2_position;
    const int npcId = child->bGrowup ? core::GROWUP_BABY[sex] : BABY_NPCID[sex];
    // A child without a place, or one the scene didn't place, gets no entry in either map. Touches
    // and hunger updates then pass it by.
    if (!place) continue;
    const auto npc = game.Get<Scene>().PlaceNpc(npcId, *place);
    if (!npc) continue;
    const bool hungry = game.Get<Baby>().IsBabyHungry(sex);
    npc->SetBubble(hungry ? FEEDING_POP : CHAT_POP);
    babyNpc_[sex] = npcId;
    babyHungry_[sex] = hungry;
  }
}

// Swaps bubbles without placing the figures anew, and only where hunger has changed since the last
// look.
void HomeChildren::RefreshBaby() {
  for (auto& [sex, hungry] : babyHungry_) {
    const bool now = game.Get<Baby>().IsBabyHungry(sex);
    if (now == hungry) continue;
    // `hungry` is a reference into the map, so this stores the new state for the next comparison.
    hungry = now;
    // babyNpc_ and babyHungry_ are filled and erased together, so the key exists here. Were they
    // to drift apart, operator[] would add an entry with id 0.
    if (const auto npc = game.Get<Scene>().GetNpc(babyNpc_[sex])) npc->SetBubble(now ? FEEDING_POP : CHAT_POP);
  }
}

// A touch on a child's own figure opens its full menu. A touch on the player's figure stands for a
// baby in the arms, and opens the shorter HeldDialog for a child that has not grown up. False when
// neither matches.
bool HomeChildren::OnNpcChatTouched(SceneId figure) {
  const auto player = game.Get<Scene>().GetPlayerNpc();
  for (const core::BabyAttrib* child : core.Get<core::Me>().GetBabyBaseAttrib()) {
    const core::Sex sex = child->nSex;
    const auto it = babyNpc_.find(sex);
    const auto npc = it == babyNpc_.end() ? nullptr : game.Get<Scene>().GetNpc(it->second);
    // `npc` is null whenever the child has no entry, so `it` can be dereferenced inside this
    // branch.
    if (npc && npc->IsSameNpc(figure)) {
      game.Get<Scene>().Dialog(figure, child->sName, std::nullopt, ChildDialog(*child), it->second);
      return true;
    }
    if (player && player->IsSameNpc(figure) && !child->bGrowup) {
      game.Get<Scene>().Dialog(figure, child->sName, std::nullopt, HeldDialog(*child));
      return true;
    }
  }
  return false;
}

// Uses `update` instead of `select`: choosing the row replaces the dialogue with the feeding menu.
// The row captures the sex, not the child, and looks things up again when chosen.
DialogMenuRow HomeChildren::FeedRow(core::Sex sex) {
  return {.label = "喂养", .update = script_.Keep([this, sex] { return OnFeedDialog(sex); })};
}

// The rows depend on three things: whether the child is grown, its level, and whether it can grow
// up now. A baby of level 9 that can't grow up yet gets feeding, a locked hold row showing 10, the
// paid growth if its level is within BABY_LEVEL_MAX_BABY, and cancel.
Dialogue HomeChildren::ChildDialog(const core::BabyAttrib& child) {
  const core::Sex sex = child.nSex;
  const bool canGrowUp = game.Get<Baby>().CanGrowUp(sex);
  Dialogue dialogue{game.Get<Baby>().GetBabyChatMsg(babyOnHold_, sex)};
  if (!canGrowUp) dialogue.rows.push_back(FeedRow(sex));
  if (!child.bGrowup) {
    DialogMenuRow hold{.label = "怀抱", .select = script_.Keep([this, sex] { return OnHold(sex); })};
    // The locked look doesn't disable the row. Choosing it still calls OnHold, which checks the
    // level again and explains the refusal.
    if (child.nLevel < BABY_HOLD_LEVEL) {
      hold.style = CHAT_LOCK;
      hold.icon = LOCK_ICON;
      hold.iconText = Text(BABY_HOLD_LEVEL, "级");
    }
    dialogue.rows.push_back(std::move(hold));
  }
  // The paid shortcut and the free row below exclude each other through canGrowUp, so the same
  // label never appears twice. A level without a cost leaves the price text empty.
  if (child.nLevel <= core::BABY_LEVEL_MAX_BABY && !canGrowUp) {
    const std::optional<Number> cost = core.Get<core::Baby>().GetBabyGrowUpCost(child.nLevel);
    dialogue.rows.push_back({.label = "成长快乐",
                             .select = script_.Keep([this, sex] { return DirectGrowUp(sex); }),
                             .icon = CHAT_MONEY2_URL,
                             .iconText = cost ? Text(*cost) : std::string()});
  }
  if (canGrowUp) {
    dialogue.rows.push_back({"成长快乐", script_.Keep([this, sex] {
                               GrowUp(sex);
                               return AfterRow::CloseNoBubble;
                             })});
  }
  if (child.bGrowup) {
    dialogue.rows.push_back({"明星课堂", [this, sex] {
                               game.Get<Ui>().OpenWindow(UI_STARLESSON, {.nSex = sex});
                               return AfterRow::Close;
                             }});
    DialogMenuRow outing{"前往迪士尼乐园"};
    // With a current visit on record the row loads the park scene directly. Otherwise it opens the
    // entry menu, where the visit has to be paid for.
    if (core.Get<core::Me>().GetDisneyCurInfo()) {
      outing.select = [this] {
        game.Get<Scene>().LoadScene("disney");
        return AfterRow::CloseNoBubble;
      };
    } else {
      outing.update = script_.Keep([this, sex] { return OnEnterDisneyDialog(sex); });
    }
    dialogue.rows.push_back(std::move(outing));
  }
  dialogue.rows.push_back(CancelRow("取消"));
  return dialogue;
}

// The greeting counts today's entries against the daily number, with no record counting as 0. The
// count only fills the text; whether the player gets in is decided by EnterDisney when a row is
// chosen.
Dialogue HomeChildren::OnEnterDisneyDialog(core::Sex sex) {
  const core::DisneyParkRecord* park = core.Get<core::Me>().GetDisneyInfo();
  const int count = park ? park->CountOn(game.Now()) : 0;
  // Builds the handler for both rows: a sex takes that child alone, and nullopt takes both. The
  // dialogue closes either way, differing only in the close mode.
  const auto enter = [this](std::optional<core::Sex> who) {
    return script_.Keep(
        [this, who] { return game.Get<Baby>().EnterDisney(who) ? AfterRow::CloseNoBubble : AfterRow::Close; });
  };
  return {Text("妈咪，迪士尼乐园已经开了～，可以带我去吗？(今天已经进入", count, "/", core::DISNEY_DAILY_ENTER_COUNT,
               "次)"),
          {{.label = "当然可以～",
            .select = enter(sex),
            .icon = CHAT_MONEY1_URL,
            .iconText = Text(core::ONE_BABY_ENTER_DISNEY_COST_MONEY1)},
           {.label = "带你们一起去～",
            .select = enter(std::nullopt),
            .icon = CHAT_MONEY2_URL,
            .iconText = Text(core::TWO_BABY_ENTER_DISNEY_COST_MONEY2)},
           CancelRow("取消")}};
}

// A cover of 15 seconds over the child's first years, then the child grows up; leaving ends the timer.
void HomeChildren::GrowUp(core::Sex sex) {
  game.Get<Ui>().OpenWindow(UI_LOADINGRECALL, {.growUp = true});
  // The id is kept so that Leave can end a countdown still running, and is cleared once the timer
  // has fired.
  loadingRecallTimer_ = script_.SetTimer(GROW_UP_SECONDS, script_.Keep([this, sex] {
    game.Get<Ui>().CloseWindow(UI_LOADINGRECALL);
    game.Get<Ui>().ShowMainUi();
    game.host.scenes.OverlayFadeOut();
    loadingRecallTimer_ = {};
    // The main interface is back before the child grows, and the figures are redrawn only if that
    // succeeded, as its id and place then change.
    if (game.Get<Baby>().GrowUp(sex)) ShowBaby();
  }));
}

// Asks first and pays in the callback, so the dialogue stays open on every path here. The child is
// looked up anew because the menu may have been open for some time.
AfterRow HomeChildren::DirectGrowUp(core::Sex sex) {
  const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(sex);
  if (!child) return AfterRow::Stay;
  if (child->nLevel > core::BABY_LEVEL_MAX_BABY) {
    game.Get<Ui>().Notice("宝宝长大", "无需要花费钻石长大或者宝宝已经长大！");
    return AfterRow::Stay;
  }
  // The price is read once and captured, so the amount checked and rewarded is the one the player
  // saw. A level without a price shows 0, and confirming it does nothing.
  const std::optional<Number> price = core.Get<core::Baby>().GetBabyGrowUpCost(child->nLevel);
  game.Get<Ui>().Confirm("成长快乐", Text("您是否花费", price.value_or(0), "钻石使宝宝等级提升至21级？"),
                         {"确定", "取消"}, script_.Keep([this, sex, price] {
                           if (!price || !game.Get<Player>().CheckMoney(0, *price)) return;
                           // Has to be set before the post goes out, and is taken back here only
                           // if the post is refused.
                           game.Get<Baby>().SetLevelUpNoShow(true);
                           if (!game.Get<Client>().PostSync(core::action::DIRECT_GROW_UP, sex)) {
                             game.Get<Baby>().SetLevelUpNoShow(false);
                             game.Get<Ui>().Notice("宝宝长大", "宝宝快速长大失败！");
                             return;
                           }
                           // The reward window shows ten fame for each diamond, so a price of 30
                           // shows 300. Growing up is handed to it as its callback instead of
                           // being started here.
                           game.Get<Ui>().OpenWindow(UI_RECVREWARD,
                                                     {.tbReward = {.nFame = *price * 10},
                                                      .fnCallback = script_.Keep([this, sex] { GrowUp(sex); })});
                         }));
  return AfterRow::Stay;
}

// Offers neither holding nor growing up; the baby has to go back to the crib before ChildDialog
// can offer those.
Dialogue HomeChildren::HeldDialog(const core::BabyAttrib& child) {
  const core::Sex sex = child.nSex;
  Dialogue dialogue{game.Get<Baby>().GetBabyChatMsg(babyOnHold_, sex)};
  if (!game.Get<Baby>().CanGrowUp(sex)) dialogue.rows.push_back(FeedRow(sex));
  dialogue.rows.push_back({.label = "放回婴儿床", .select = script_.Keep([this] { return OnPutDown(); })});
  dialogue.rows.push_back(CancelRow("取消"));
  return dialogue;
}

AfterRow HomeChildren::OnHold(core::Sex sex) {
  const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(sex);
  if (!child) return AfterRow::Stay;
  if (child->nLevel < BABY_HOLD_LEVEL) {
    game.Get<Ui>().Notice("宝宝信息", "您的宝宝等级达到10级才能解锁此功能。");
    return AfterRow::Stay;
  }
  // The baby leaves the crib because it will be drawn in the player's arms. Both maps lose the key
  // together, as RefreshBaby relies on.
  if (const auto it = babyNpc_.find(sex); it != babyNpc_.end()) {
    game.Get<Scene>().ClearNpc(it->second);
    babyNpc_.erase(it);
    babyHungry_.erase(sex);
  }
  // The carrying outfit is built in a local list that goes only to the scene's figure. OnPutDown
  // later calls RefreshPlayer to replace that figure.
  core::WornList worn = game.Get<Avatar>().UnwearAll(core.Get<core::Me>().GetWearing());
  for (const auto& [body, arm] : HOLD_ARM) {
    // The arm has to match the body worn: a list holding 290002 gets arm 238004. The first match
    // ends the search, and without a match no arm is added.
    if (std::ranges::find(worn, body) == worn.end()) continue;
    worn = game.Get<Avatar>().ApplyCostume(std::move(worn), arm);
    break;
  }
  for (const int costume : BABY_HOLD_COSTUME[sex]) worn = game.Get<Avatar>().ApplyCostume(std::move(worn), costume);
  game.Get<Scene>().RefreshPlayerWithBabyChat(std::move(worn));
  babyOnHold_ = true;
  return AfterRow::CloseNoBubble;
}

// ShowBaby brings back the figure that OnHold removed, together with its map entries and a fresh
// hunger bubble.
AfterRow HomeChildren::OnPutDown() {
  babyOnHold_ = false;
  ShowBaby();
  game.Get<Scene>().RefreshPlayer();
  return AfterRow::CloseNoBubble;
}

Dialogue HomeChildren::OnFeedDialog(core::Sex sex) {
  // With exactly two children the cash price is divided by the discount, so a cost of 100 and a
  // discount of 2 would show 50. Otherwise the divisor is 1.
  const Number discount = core.Get<core::Me>().GetBabyBaseAttrib().size() == 2 ? core::TWO_BABY_FOOD_DISCOUNT : 1;
  Dialogue dialogue{game.Get<Baby>().GetBabyChatMsg(babyOnHold_, sex)};
  dialogue.rows.push_back({.label = "儿童营养粥",
                           .select = script_.Keep([this, sex] { return FeedBaby(true, sex); }),
                           .icon = CHAT_MONEY1_URL,
                           .iconText = Text(core::BABY_FEED_MONEY1_COST / discount)});
  // The diamond row appears only when there is a food setting for this child, and shows that
  // setting's price as it stands.
  if (const core::BabyFoodSetting* food = game.Get<Baby>().GetBabyFoodSetting(sex)) {
    dialogue.rows.push_back({.label = food->name,
                             .select = script_.Keep([this, sex] { return FeedBaby(false, sex); }),
                             .icon = CHAT_MONEY2_URL,
                             .iconText = Text(food->price)});
  }
  dialogue.rows.push_back(CancelRow("取消"));
  return dialogue;
}

AfterRow HomeChildren::FeedBaby(bool money1, core::Sex sex) {
  const core::BabyFoodSetting* food = money1 ? nullptr : game.Get<Baby>().GetBabyFoodSetting(sex);
  // This figure only feeds the drop shown on screen. It is worked out before the feeding, and is 0
  // if the food setting is gone.
  const Number exp = money1 ? core::BABY_FEED_MONEY1_EXP : food ? food->exp : 0;
  // Exactly one of the two payment flags is set. If the feeding is refused no drop appears, but
  // the dialogue closes all the same.
  if (game.Get<Baby>().FeedBaby({.sex = sex, .money1 = money1, .money2 = !money1})) {
    game.Get<Scene>().DropObj(sex == core::PLAYER_MALE ? core::PLAYER_DROP_BABYEXP_BOY : core::PLAYER_DROP_BABYEXP_GIRL,
                              exp);
  }
  return AfterRow::Close;
}

}  // namespace perlan::client
