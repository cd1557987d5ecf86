// The festival's bubbles: from guide step 41 on, and not in the starter edition. Each is used up for the day once
// tapped, plays its animation if it has one, and leaves its finished picture.
#include "client/activity/activity.h"
#include "client/runtime/client.h"
#include "client/scene/bubble_kinds.h"
#include "client/scene/script.h"
#include "core/daily_reward/daily_reward.h"

namespace perlan::client {
namespace {

// Puts the current scene's festival bubbles on the stage and carries each one from tap to finished
// picture. Load numbers them at a scene change. OnBarTouched then posts the action, drops the
// rewards and saves the bubble as used. OnFillEnd removes it and starts its animation, and
// OnImgActionOver replaces the ended animation with the picture. The two maps tie bubble numbers
// to their settings and running images to their bubbles.
constexpr int OBJ_ID_BASE_FESTIVAL = 30000;
constexpr int GUIDE_FESTIVAL_OPEN = 41;

class FestivalBubbles final : public BubbleKind {
 public:
  using BubbleKind::BubbleKind;

  void Load();

 private:
  void OnImgActionOver(SceneId image) override;
  void ShowBar(int id) override;
  void OnBarTouched(int id) override;
  void OnFillEnd(int id) override;
  void LeaveFinishPicture(int id);

  // The handlers read it with at(), so each id they are given must come from the latest Load.
  std::map<int, FestivalPop> FestivalPopInfo;
  std::map<SceneId, int> animations_;  // the bubble that each plays for
};

void FestivalBubbles::Load() {
  // Both maps are emptied before the early return, so nothing from the previous scene remains even
  // where no bubbles may show.
  FestivalPopInfo.clear();
  animations_.clear();
  if (IsFemaleBefore(GUIDE_FESTIVAL_OPEN) || game.Get<Client>().IsStarterEdition()) return;
  int id = OBJ_ID_BASE_FESTIVAL;
  for (const FestivalPop& pop : game.Get<Activity>().GetFestivalActivitySetting(scene.GetCurrentScene())) {
    // The first bubble gets 30001. Used ones take a number as well, and the numbers hold only
    // until the next Load.
    FestivalPopInfo[++id] = pop;
    pop.used ? LeaveFinishPicture(id) : Add(id, {pop, pop.pop_init_img});
  }
}

// Only costs above zero get an icon. With no festival running now, the bar appears without icons.
void FestivalBubbles::ShowBar(int id) {
  const core::FestivalActivitySetting* festival = core.Get<core::DailyReward>().GetFestivalActivitySetting(game.Now());
  std::vector<host::IconText> icons;
  if (festival && festival->cost_energy > 0) icons.push_back({ICON_ENERGY, Text(festival->cost_energy)});
  if (festival && festival->cost_money1 > 0) icons.push_back({ICON_MONEY1, Text(festival->cost_money1)});
  scene.AddProgress(id, bubbles_.at(id).place, "img_search_progress", 0, std::move(icons));
}

// Accepted or not, the bubble is used up for today.
void FestivalBubbles::OnBarTouched(int id) {
  // A tap during a running fill is ignored, which keeps one tap from posting and paying twice.
  if (filling_) return;
  Fill(id, 1, 1);
  const FestivalPop& pop = FestivalPopInfo.at(id);
  const core::FestivalActivitySetting* festival = core.Get<core::DailyReward>().GetFestivalActivitySetting(game.Now());
  // The post stands first, so it goes out even when no festival setting is found; the drops need
  // both.
  if (game.Get<Client>().PostSync(core::action::FESTIVAL_POP) && festival) {
    scene.DropObj(core::PLAYER_DROP_MONEY1, festival->reward_money1, pop);
    scene.DropObj(core::PLAYER_DROP_MONEY2, festival->reward_money2, pop);
    scene.DropObj(core::PLAYER_DROP_FAME, festival->reward_fame, pop);
    scene.DropObj(core::PLAYER_DROP_ENERGY, festival->reward_energy, pop);
    if (festival->reward_item_id)
      scene.DropObj(core::PLAYER_DROP_ITEM, *festival->reward_item_id, festival->reward_item_count, pop);
  }
  // Saved under the setting's own ids, since the bubble's number is given anew by each Load.
  game.Get<Activity>().SaveUsedFestivalPopTable(pop.activity_id, pop.id);
}

void FestivalBubbles::OnFillEnd(int id) {
  Remove(id);
  const FestivalPop& pop = FestivalPopInfo.at(id);
  if (!pop.doing_anmi) return LeaveFinishPicture(id);
  animations_[stage.AddImage(*pop.doing_anmi, pop, {.playOnce = true})] = id;
}

void FestivalBubbles::OnImgActionOver(SceneId image) {
  // Takes the entry out as it finds it. Images that play for no bubble yield nothing and are left
  // alone.
  if (const auto played = animations_.extract(image)) {
    stage.DelImage(image);
    LeaveFinishPicture(played.mapped());
  }
}

void FestivalBubbles::LeaveFinishPicture(int id) {
  const FestivalPop& pop = FestivalPopInfo.at(id);
  // Load comes here directly for used bubbles, with no fill or animation before it.
  stage.DelPop({pop.layer, id});
  if (pop.pop_finish_img) stage.AddImage(*pop.pop_finish_img, pop);
}

}  // namespace

// They come once the new scene shows, after the steps of the other features.
void AddFestivalBubbles(Game& game) {
  auto kind = std::make_unique<FestivalBubbles>(game, game.Get<Scene>());
  // The reference is taken before the move. The object itself stays where it is on the heap, so
  // the step's reference holds while the scene keeps the kind.
  FestivalBubbles& festival = *kind;
  game.Get<Scene>().AddBubbleKind(BubbleSlot::FESTIVAL, std::move(kind));
  game.Get<Scene>().AddStep(ChangeShown::FESTIVAL, [&festival] { festival.Load(); });
}

}  // namespace perlan::client
