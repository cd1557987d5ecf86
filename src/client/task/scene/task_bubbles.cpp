// The bubbles of a sub-task's round: each takes a number of taps, the first may cost money, each costs a point of
// energy unless the sub-task is free of it, and the last pays the sub-task's rewards.
#include "client/player/player.h"
#include "client/scene/bubble_kinds.h"
#include "client/scene/script.h"
#include "client/task/task.h"

namespace perlan::client {
namespace {

constexpr int OBJ_ID_BASE_TASK = 20000;

// OffersRound keeps what it loaded in offered_, and LoadRound moves it to round_, on which the
// taps then work. An offer asked for in between can't overwrite the tap counts of the round being
// played.
class TaskBubbles final : public BubbleKind {
 public:
  using BubbleKind::BubbleKind;

 private:
  bool TakesRound() const override { return true; }
  bool OffersRound() override {
    offered_ = game.Get<Task>().LoadTaskPop();
    return !offered_.pops.empty();
  }
  void LoadRound() override;
  // A bubble's id is its pop's id plus the base, so pop 3 is bubble 20003. An id that isn't in the
  // round throws.
  TaskPop& PopOf(int id) { return round_.pops.at(id - OBJ_ID_BASE_TASK); }
  void ShowBar(int id) override;
  void OnBarTouched(int id) override;
  void OnFillEnd(int id) override;
  void DropRewards(const TaskPop& pop);

  TaskPops offered_;
  TaskPops round_;
};

void TaskBubbles::LoadRound() {
  // The exchange leaves offered_ empty, so one offer can't be loaded twice.
  round_ = std::exchange(offered_, {});
  for (const auto& [popId, pop] : round_.pops) {
    Add(OBJ_ID_BASE_TASK + popId, {pop, Pointing("image/scene/obj/img_task_pop_", pop.pop_dir)});
  }
}

void TaskBubbles::ShowBar(int id) {
  const TaskPop& pop = PopOf(id);
  std::vector<host::IconText> icons;
  // The energy shown is what the remaining taps will cost: with nHitMax 3 it counts 3, 2, 1.
  if (!round_.energyFree) icons.push_back({ICON_ENERGY, Text(pop.nHitMax - pop.nHitNum)});
  if (pop.nHitNum == 0 && pop.cost_money1) icons.push_back({ICON_MONEY1, Text(*pop.cost_money1)});
  if (pop.nHitNum == 0 && pop.cost_money2) icons.push_back({ICON_MONEY2, Text(*pop.cost_money2)});
  stage.DelPop(IdOf(id));
  scene.AddProgress(id, pop, "img_task_progress", pop.Progress(), std::move(icons));
}

void TaskBubbles::OnBarTouched(int id) {
  TaskPop& pop = PopOf(id);
  // During the last fill the pop is still in the round with all its taps counted, so a further
  // touch has to be turned away here.
  if (pop.nHitNum >= pop.nHitMax || (!round_.energyFree && !game.Get<Player>().CheckEnergy(1))) return;
  if (pop.nHitNum == 0 && !game.Get<Player>().CheckMoney(pop.cost_money1.value_or(0), pop.cost_money2.value_or(0)))
    return;
  // A tap counts only once DoTouchPop has accepted it; until then the round is unchanged.
  if (!game.Get<Task>().DoTouchPop(id - OBJ_ID_BASE_TASK)) return;
  HideBubbles();
  ++pop.nHitNum;
  Fill(id, pop.Progress(), 1.2);
  scene.DropObj(core::PLAYER_DROP_MONEY1, 1, pop);
}

void TaskBubbles::OnFillEnd(int id) {
  // A copy, so that the rewards and the achievement can still be read after Remove.
  const TaskPop pop = PopOf(id);
  if (pop.nHitNum < pop.nHitMax) {
    ShowBar(id);
  } else {
    Remove(id);
    DropRewards(pop);
    if (pop.achievement) scene.ShowAchievement(*pop.achievement, pop);
  }
  ShowBubbles();
  PlaySfx("audio/sound/sound_bubble_vanish");
  // With the last bubble gone, the scene is asked to load its pops again.
  if (empty()) scene.LoadScenePop();
}

void TaskBubbles::DropRewards(const TaskPop& pop) {
  // As the rule gives it: an item without its count is not given, so no pile shows it.
  if (pop.drop_item && pop.drop_item_count)
    scene.DropObj(core::PLAYER_DROP_ITEM, *pop.drop_item, *pop.drop_item_count, pop);
  scene.DropObj(core::PLAYER_DROP_ENERGY, pop.drop_energy, pop);
  scene.DropObj(core::PLAYER_DROP_MONEY1, pop.drop_money1, pop);
  scene.DropObj(core::PLAYER_DROP_MONEY2, pop.drop_money2.value_or(0), pop);
  scene.DropObj(core::PLAYER_DROP_FAME, pop.drop_fame, pop);
  scene.DropObj(core::PLAYER_DROP_EXP, pop.drop_exp, pop);
}

}  // namespace

void AddTaskBubbles(Game& game) {
  game.Get<Scene>().AddBubbleKind(BubbleSlot::TASK, std::make_unique<TaskBubbles>(game, game.Get<Scene>()));
}

}  // namespace perlan::client
