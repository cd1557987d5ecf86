#include "client/scene/bubble_kinds.h"

#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/script.h"
#include "client/update/update.h"
#include "common/time.h"
#include "core/daily_reward/daily_reward.h"
#include "core/guide/constants.h"

namespace perlan::client {
namespace {

constexpr int SEARCH_MAX_NUM = 2;
// How long a scene rests after a search.
constexpr Number SEARCH_REFRESH_TIME = 300;
constexpr int GUIDE_FESTIVAL_OPEN = 41;

std::string Pointing(std::string_view picture, bool down) { return Text(picture, down ? "down" : "up"); }

}  // namespace

void SearchBubbles::LoadSearch() {
  if (!empty() || IsFemaleBefore(core::GUIDE_FINISHED)) return;
  const TimeStamp* searched = Find(SearchTimeList, scene.GetCurrentScene());
  if (searched && Time::CalcTimeStampDiff(game.Now(), *searched) < SEARCH_REFRESH_TIME) return;
  const int count = std::min(SEARCH_MAX_NUM, FloorToInt(CountUsablePoints()));
  if (count <= 0) return;

  if (!spots_) {
    const std::string path = scene.GetCurrentSetting()->File("search.csv");
    spots_ = core.settings.Exists(path) ? core.settings.Rows<SearchSpot>(path) : std::vector<SearchSpot>();
  }
  int id = OBJ_ID_BASE_SEARCH;
  for (const SearchSpot& spot : game.random.Lot(count, *spots_)) {
    Add(++id, {spot, Pointing("image/scene/obj/img_search_pop_", spot.pop_dir)});
  }
}

Number SearchBubbles::CountUsablePoints() const {
  const core::BaseAttrib& base = core.me.GetBaseAttrib();
  const bool needsEnergy = base.nEnergy < core.me.GetEnergyLimit(game.Now());
  return base.tbSearch[core::PLAYER_SEARCH_MONEY1] + base.tbSearch[core::PLAYER_SEARCH_FAME] +
         (needsEnergy ? base.tbSearch[core::PLAYER_SEARCH_ENERGY] : 0);
}

void SearchBubbles::ShowBar(int id) {
  stage.DelPop(IdOf(id));
  scene.AddProgress(id, bubbles_.at(id).place, "img_search_progress", 0);
}

void SearchBubbles::OnBarTouched(int id) {
  if (filling_) return;
  Fill(id, 1, 1);
  if (const auto found = game.player.SearchObj()) {
    scene.DropObj(found->nType, found->nCount, bubbles_.at(id).place.spot);
    SearchTimeList[scene.GetCurrentScene()] = game.Now();
  }
  HideBubbles();
}

void SearchBubbles::OnFillEnd(int id) {
  Remove(id);
  ShowBubbles();
}

void TaskBubbles::Load(TaskPops pops) {
  round_ = std::move(pops);
  for (const auto& [popId, pop] : round_.pops) {
    Add(OBJ_ID_BASE_TASK + popId, {pop, Pointing("image/scene/obj/img_task_pop_", pop.pop_dir)});
  }
}

void TaskBubbles::ShowBar(int id) {
  const TaskPop& pop = PopOf(id);
  std::vector<host::IconText> icons;
  if (!round_.energyFree) icons.push_back({ICON_ENERGY, Text(pop.nHitMax - pop.nHitNum)});
  if (pop.nHitNum == 0 && pop.cost_money1) icons.push_back({ICON_MONEY1, Text(*pop.cost_money1)});
  if (pop.nHitNum == 0 && pop.cost_money2) icons.push_back({ICON_MONEY2, Text(*pop.cost_money2)});
  stage.DelPop(IdOf(id));
  scene.AddProgress(id, pop, "img_task_progress", pop.Progress(), std::move(icons));
}

void TaskBubbles::OnBarTouched(int id) {
  TaskPop& pop = PopOf(id);
  if (pop.nHitNum >= pop.nHitMax || (!round_.energyFree && !game.player.CheckEnergy(1))) return;
  if (pop.nHitNum == 0 && !game.player.CheckMoney(pop.cost_money1.value_or(0), pop.cost_money2.value_or(0))) return;
  if (!game.task.DoTouchPop(id - OBJ_ID_BASE_TASK)) return;
  HideBubbles();
  ++pop.nHitNum;
  Fill(id, pop.Progress(), 1.2);
  scene.DropObj(core::PLAYER_DROP_MONEY1, 1, pop);
}

void TaskBubbles::OnFillEnd(int id) {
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
  if (empty()) scene.LoadScenePop();
}

void TaskBubbles::DropRewards(const TaskPop& pop) {
  if (pop.drop_item) scene.DropObj(core::PLAYER_DROP_ITEM, *pop.drop_item, pop.drop_item_count.value_or(1), pop);
  scene.DropObj(core::PLAYER_DROP_ENERGY, pop.drop_energy, pop);
  scene.DropObj(core::PLAYER_DROP_MONEY1, pop.drop_money1, pop);
  scene.DropObj(core::PLAYER_DROP_MONEY2, pop.drop_money2.value_or(0), pop);
  scene.DropObj(core::PLAYER_DROP_FAME, pop.drop_fame, pop);
  scene.DropObj(core::PLAYER_DROP_EXP, pop.drop_exp, pop);
}

void FestivalBubbles::Load() {
  FestivalPopInfo.clear();
  animations_.clear();
  if (IsFemaleBefore(GUIDE_FESTIVAL_OPEN) || game.update.IsStarterEdition()) return;
  int id = OBJ_ID_BASE_FESTIVAL;
  for (const FestivalPop& pop : game.activity.GetFestivalActivitySetting(scene.GetCurrentScene())) {
    FestivalPopInfo[++id] = pop;
    pop.used ? LeaveFinishPicture(id) : Add(id, {pop, pop.pop_init_img});
  }
}

void FestivalBubbles::ShowBar(int id) {
  const core::FestivalActivitySetting* festival = core.daily_reward.GetFestivalActivitySetting(game.Now());
  std::vector<host::IconText> icons;
  if (festival && festival->cost_energy > 0) icons.push_back({ICON_ENERGY, Text(festival->cost_energy)});
  if (festival && festival->cost_money1 > 0) icons.push_back({ICON_MONEY1, Text(festival->cost_money1)});
  scene.AddProgress(id, bubbles_.at(id).place, "img_search_progress", 0, std::move(icons));
}

// Accepted or not, the bubble is used up for today.
void FestivalBubbles::OnBarTouched(int id) {
  if (filling_) return;
  Fill(id, 1, 1);
  const FestivalPop& pop = FestivalPopInfo.at(id);
  const core::FestivalActivitySetting* festival = core.daily_reward.GetFestivalActivitySetting(game.Now());
  if (game.client.PostSync(core::action::FESTIVAL_POP) && festival) {
    scene.DropObj(core::PLAYER_DROP_MONEY1, festival->reward_money1, pop);
    scene.DropObj(core::PLAYER_DROP_MONEY2, festival->reward_money2, pop);
    scene.DropObj(core::PLAYER_DROP_FAME, festival->reward_fame, pop);
    scene.DropObj(core::PLAYER_DROP_ENERGY, festival->reward_energy, pop);
    if (festival->reward_item_id)
      scene.DropObj(core::PLAYER_DROP_ITEM, *festival->reward_item_id, festival->reward_item_count, pop);
  }
  game.activity.SaveUsedFestivalPopTable(pop.activity_id, pop.id);
}

void FestivalBubbles::OnFillEnd(int id) {
  Remove(id);
  const FestivalPop& pop = FestivalPopInfo.at(id);
  if (!pop.doing_anmi) return LeaveFinishPicture(id);
  animations_[stage.AddImage(*pop.doing_anmi, pop, {.playOnce = true})] = id;
}

void FestivalBubbles::OnImgActionOver(SceneId image) {
  if (const auto played = animations_.extract(image)) {
    stage.DelImage(image);
    LeaveFinishPicture(played.mapped());
  }
}

void FestivalBubbles::LeaveFinishPicture(int id) {
  const FestivalPop& pop = FestivalPopInfo.at(id);
  stage.DelPop({pop.layer, id});
  if (pop.pop_finish_img) stage.AddImage(*pop.pop_finish_img, pop);
}

}  // namespace perlan::client
