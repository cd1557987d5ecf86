// Another player's garden while the player visits it: the owner with a talk bubble, her garden furniture and wedding
// photo, her pots with their flowers, a watering mark where the visitor may help now, and the surprise flowers that
// a friend may pick. The pots are drawn again every second; the view is built again from each fresh visit answer.
#include <algorithm>
#include <cmath>

#include "client/garden/garden.h"
#include "client/garden/ui/screens.h"
#include "client/item/item.h"
#include "client/lbs/windows.h"
#include "client/npc/npc_object.h"
#include "client/npc/painters.h"
#include "client/relation/relation.h"
#include "client/scene/script.h"
#include "client/ui/windows.h"
#include "core/garden/garden.h"
#include "core/home/home.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// A pop's number is its base plus the pot's number, so pots 1 to 99 have 401 to 499 and their
// surprise flowers 101 to 199. The bases must stay at least POP_RANGE apart, or OnPopTouched would
// mix up the two kinds.
constexpr int POT_POP = 400;
constexpr int SURPRISE_POP = 100;
constexpr int POP_RANGE = 100;
constexpr Number POT_TICK = 1;
constexpr char TUB_IMAGE[] = "image/ui/garden/garden_tubs";
const std::vector<std::string> TUB_POP{"image/ui/garden/garden_pop", "image/ui/garden/garden_pop"};
constexpr char WATER_MARK[] = "image/ui/garden/garden_water_ani";

// A line that the visited owner may say. The flags tell which sex of the visiting player it is
// meant for; with neither set it is never said.
struct TalkLine {
  std::string dialog;
  bool female = false;
  bool male = false;

  void Describe(Fields& io) {
    io.Required("dialog", dialog);
    io.Flag("female", female);
    io.Flag("male", male);
  }
};

// Puts a visited plant into the form of an own one, so that GetFlowerStatus can judge both. A
// missing planting time becomes the default time and a missing seed 0.
core::PlantRecord AsPlant(const core::VisitedPlant& plant) {
  return {.tbPlantTime = plant.time.value_or(TimeStamp{}),
          .nGardenSeed = plant.garden_seed.value_or(0),
          .nAccSecond = plant.acc,
          .nWaterTimes = plant.water};
}

class OthersGarden final : public SceneClass {
 public:
  using SceneClass::SceneClass;

  void OnEnter() override {
    view_.reset();
    plants_.clear();
    pots_.clear();
    surprises_.clear();
    spots_.clear();
    // Every spot starts free. The list is a copy, and a Surprise refers to its spot by the index
    // here, so the order must not change during the visit.
    for (const SurpriseSetting& spot : game.Get<Garden>().GetSurpriseSetting()) spots_.push_back({spot, std::nullopt});
    ownerDrawn_ = false;
    EndTimer(timer_);
    // This also forgets the last answer, so OnRefresh finds nothing to draw until the new one is
    // in.
    game.Get<Garden>().VisitGarden();
  }

  void OnLeave() override {
    EndTimer(timer_);
    owner_.Hide();
  }

  void OnRefresh() override {
    game.Get<Garden>().CheckGardenRecordTime();
    const core::GardenVisitRecord* visit = game.Get<Garden>().GetVisitGardenInfo();
    // Runs every frame but draws once per answer: view_ is set just below, and only OnEnter and
    // Revisit empty it to let the next answer in.
    if (!visit || view_) return;
    scene.LoadWeddingPhoto(visit);
    // A copy, so that the drawn view doesn't depend on the answer that Garden holds and may
    // forget.
    view_ = *visit;
    plants_.clear();
    for (const core::VisitedPlant& plant : view_->plant) plants_.insert_or_assign(plant.tub, plant);
    DrawOwner();
    DrawPots();
    DrawSurprises();
    // Each fresh answer passes here, so the old timer ends first; otherwise every revisit would
    // leave one more running.
    EndTimer(timer_);
    // Returning true keeps the timer going. Between a revisit and its answer the ticks do nothing,
    // as DrawPots returns without a view.
    timer_ = SetTimer(POT_TICK, Keep([this] {
                        DrawPots();
                        return true;
                      }));
  }

  void OnPopTouched(SceneId pop) override {
    PlaySfx("audio/sound/sound_btn_on");
    // While an answer is awaited a touch makes its sound and nothing more, so the same pot can't
    // be acted on twice from one view.
    if (!view_) return;
    const std::string owner = view_->account;
    // Both ends are excluded: 103 is the surprise flower of pot 3, while 100 and 200 belong to
    // none. The test further down reads 405 as pot 5 in the same way.
    if (pop.id > SURPRISE_POP && pop.id < SURPRISE_POP + POP_RANGE) {
      const int tub = pop.id - SURPRISE_POP;
      const Surprise* surprise = Find(surprises_, tub);
      if (!surprise) return;
      game.Get<Garden>().GetSurpriseFlower(owner, tub, surprise->flower);
      return Revisit();
    }
    if (pop.id <= POT_POP || pop.id >= POT_POP + POP_RANGE) return;
    const int tub = pop.id - POT_POP;
    const core::VisitedPlant* plant = Find(plants_, tub);
    const TimeStamp now = game.Now();
    // The mark may be up to a tick old, so the rule is asked again at the touch.
    if (!plant || !game.Get<Garden>().CheckCanHelpWarerFlower(plant, now)) return;
    const Number wait = core.Get<core::Garden>().GetHelpWaterCD(owner, tub, now, plant->time);
    if (wait > 0) {
      // The wait is in seconds and shown in whole minutes, rounded down: 330 seconds left read as
      // 5 minutes, and 50 as 0.
      return game.Get<Ui>().Notice("帮助信息", Text("距离上次帮助她需要间隔", core::GARDEN_HELP_WATER_CD / 60,
                                                    "分钟(剩余", std::floor(wait / 60), "分钟)"));
    }
    game.Get<Garden>().HelpWaterFlower(owner, tub);
    Revisit();
  }

  bool OnNpcChatTouched(SceneId figure) override {
    if (!owner_.IsSameNpc(figure) || !view_) return false;
    Talk();
    return true;
  }

  void OnNpcActionOver(SceneId figure, int part) override {
    if (owner_.IsSameNpc(figure)) owner_.ShowCallback(part);
  }

 private:
  // What is drawn for one pot at present. DrawPots compares it with the new look, so that it
  // touches the stage only where something changed.
  struct Pot {
    std::optional<SceneId> flower;
    std::optional<core::FlowerStatus> status;
    int seed = 0;
    std::optional<SceneId> mark;
  };
  // A drawn surprise flower: the pop to take away later, the item it shows, and its spot.
  struct Surprise {
    SceneId pop;
    int flower = 0;
    int spot = 0;  // in spots_
  };
  struct Spot {
    SurpriseSetting place;
    std::optional<int> tub;  // that stands on it
  };

  // Asks for the garden again, also when the controller turned the post down, so that the view shows what changed.
  void Revisit() {
    view_.reset();
    game.Get<Garden>().VisitGarden();
  }

  void DrawOwner() {
    // The owner and her furniture are drawn once per entry: a revisit brings a fresh answer, but
    // drawing from it would add the same images again.
    if (ownerDrawn_) return;
    ownerDrawn_ = true;
    const SceneSetting* setting = scene.GetCurrentSetting();
    if (setting && setting->master_position) {
      const ScenePosition& place = *setting->master_position;
      const SceneId figure = owner_.Show(core.Get<core::Me>().GetPlayerSex(), view_->wearing, place);
      const core::BubbleAnchor& talk = core::NPC_DEFALUT_TALKPOS[core::PLAYER_FEMALE];
      // A figure that faces the other way has its bubble on the other side, hence the offset of
      // its own with the sign turned.
      stage.SetNpcStatus(figure, {place.flip ? -talk.flip_x : talk.x, talk.y}, BUBBLE_TALK);
      stage.SetCaption(figure, {"owner", view_->name});
    }
    const core::HomeSetting* room = core.Get<core::Home>().GetHomeSetting(core::GARDEN_HOME_ID);
    if (!room) return;
    for (const core::GardenVisitRecord::Furniture& furniture : view_->furniture) {
      // The first style names the furniture's row; a piece without a style or without a row is
      // left out.
      const core::FurnitureSetting* row = furniture.style.empty() ? nullptr : Find(room->furniture, furniture.style[0]);
      if (row) stage.AddImage(row->picture, {row->layer, row->x, row->y});
    }
  }

  void DrawPots() {
    if (!view_) return;
    const TimeStamp now = game.Now();
    // The upper bound keeps the pop numbers below the end of their range, whatever number of pots
    // the answer gives.
    for (int tub = 1; tub <= view_->tubs && tub < POP_RANGE; ++tub) {
      const TubPosSetting* place = game.Get<Garden>().GetTubPosSetting(tub);
      if (!place) continue;
      const host::Spot spot{place->tub_layer, place->tub_posx, place->tub_posy};
      auto [found, fresh] = pots_.try_emplace(tub);
      Pot& pot = found->second;
      // The pot itself and its touch area are added only the first time; later ticks change just
      // the flower and the mark.
      if (fresh) {
        stage.AddImage(TUB_IMAGE, spot);
        stage.AddPop(POT_POP + tub, spot, TUB_POP);
      }
      const core::VisitedPlant* plant = Find(plants_, tub);
      if (!plant) {
        Clear(pot);
        continue;
      }
      const core::PlantRecord record = AsPlant(*plant);
      const FlowerLook look = game.Get<Garden>().GetFlowerStatus(&record, now, true);
      // The image is replaced only when there is none yet, the flower has reached another stage,
      // or another seed stands in the pot. The old values are needed for this, so they are
      // overwritten only afterwards.
      if (!pot.flower || pot.status != look.status || pot.seed != record.nGardenSeed) {
        if (pot.flower) stage.DelImage(*pot.flower);
        pot.flower = stage.AddImage(look.image, spot);
      }
      pot.status = look.status;
      pot.seed = record.nGardenSeed;
      // The mark needs both the rule's consent and a waiting time that has run out. As this is
      // worked out at each tick, the mark appears by itself when the wait reaches 0, without a new
      // answer.
      const bool water = game.Get<Garden>().CheckCanHelpWarerFlower(plant, now) &&
                         core.Get<core::Garden>().GetHelpWaterCD(view_->account, tub, now, plant->time) <= 0;
      if (water && !pot.mark) {
        pot.mark = stage.AddImage(WATER_MARK, {place->status_layer, place->status_posx, place->status_posy});
      } else if (!water && pot.mark) {
        // The exchange empties the field as it hands over the image, so the next tick doesn't
        // delete it again.
        stage.DelImage(*std::exchange(pot.mark, std::nullopt));
      }
    }
  }

  // Safe to repeat: a pot that stays empty comes here at each tick and has nothing left to delete.
  void Clear(Pot& pot) {
    pot.status = core::GARDEN_FLOWER_WAIT_PLANT_STATUS;
    pot.seed = 0;
    if (pot.flower) stage.DelImage(*std::exchange(pot.flower, std::nullopt));
    if (pot.mark) stage.DelImage(*std::exchange(pot.mark, std::nullopt));
  }

  // The spot the pot holds, else a free one drawn at random.
  std::optional<int> SpotFor(int tub) {
    std::vector<int> free;
    for (int index = 0; index < Count(spots_); ++index) {
      // A pot that already has a spot keeps it, so its flower doesn't jump about when a fresh
      // answer is drawn.
      if (spots_[index].tub == tub) return index;
      if (!spots_[index].tub) free.push_back(index);
    }
    // With every spot taken the surprise is not drawn.
    if (free.empty()) return std::nullopt;
    // The draw counts from 1, hence the minus 1: with spots 0, 2 and 5 free, a draw of 2 takes
    // spot 2.
    const int chosen = free[game.random.Random(Count(free)) - 1];
    spots_[chosen].tub = tub;
    return chosen;
  }

  void RemoveSurprise(int tub) {
    auto found = surprises_.find(tub);
    if (found == surprises_.end()) return;
    stage.DelPop(found->second.pop);
    // The spot is given back while the entry that names it still exists; the erase comes last.
    spots_[found->second.spot].tub.reset();
    surprises_.erase(found);
  }

  void DrawSurprises() {
    std::set<int> shown;
    // Someone who isn't a friend, or has used up the pick-ups, gets an empty list below, so any
    // surprises already drawn are removed at the end.
    const bool mayPick = view_->is_friend && core.Get<core::Garden>().GetGardenPickUpCount(game.Now()) <
                                                 core::GARGEN_MAX_PICK_UP_FLOWER_COUNT;
    for (const core::GardenVisitRecord::Surprise& entry : mayPick ? view_->surprise : decltype(view_->surprise){}) {
      if (entry.tub <= 0 || entry.tub >= POP_RANGE) continue;
      const std::optional<int> spot = SpotFor(entry.tub);
      if (!spot) continue;
      const Surprise* drawn = Find(surprises_, entry.tub);
      // Another flower at the same pot replaces the pop but stays on its spot, as SpotFor gave
      // back the one it held.
      if (drawn && drawn->flower != entry.flower.item_id) {
        stage.DelPop(drawn->pop);
        drawn = nullptr;
      }
      if (!drawn) {
        const SurpriseSetting& place = spots_[*spot].place;
        const std::string icon = game.Get<Item>().GetItemIcon(entry.flower.item_id, 1);
        stage.AddPop(SURPRISE_POP + entry.tub, {place.layer, place.x, place.y}, {icon, icon});
        // The same layer and number as the pop just added, kept so that DelPop can find it.
        const SceneId pop{place.layer, SURPRISE_POP + entry.tub};
        surprises_.insert_or_assign(entry.tub, Surprise{pop, entry.flower.item_id, *spot});
      }
      shown.insert(entry.tub);
    }
    // Takes away what the answer no longer lists, such as a flower just picked. It runs after the
    // drawing, so a spot freed here is open to the next answer, not to this one.
    for (const int tub : Keys(surprises_)) {
      if (!shown.contains(tub)) RemoveSurprise(tub);
    }
  }

  void Talk() {
    const bool female = core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE;
    std::vector<std::string> lines;
    core.settings.ForEachRow<TalkLine>("/client/encounter/talk.csv", [&](const TalkLine& line, const Place&) {
      if (female ? line.female : line.male) lines.push_back(core.Get<core::Player>().TransformString(line.dialog));
    });
    // The greeting stands in when no line of the table suits the player's sex.
    const std::string line = lines.empty() ? "欢迎来我的花园！" : lines[game.random.Random(Count(lines)) - 1];
    // The row below may be chosen when view_ has already been emptied, so it keeps its own copy of
    // the account and a reference to the game, and nothing of this scene.
    const std::string account = view_->account;
    Game& owner = game;
    scene.Dialog(owner_.figure(), game.Get<Relation>().GetFriendRemark(account, view_->name), view_->rank,
                 {.message = line,
                  .rows = {{.label = "查看名片",
                            .select =
                                [&owner, account] {
                                  owner.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = account});
                                  return AfterRow::Close;
                                }},
                           CancelRow("离开")}});
  }

  // The answer that the scene is drawn from; empty while one is awaited, which also holds back
  // touches and talk.
  std::optional<core::GardenVisitRecord> view_;
  std::map<int, core::VisitedPlant> plants_;  // by pot
  std::map<int, Pot> pots_;
  std::map<int, Surprise> surprises_;  // by pot
  std::vector<Spot> spots_;
  ScenePaintNpc owner_{game};
  bool ownerDrawn_ = false;
  TimerId timer_;
};

}  // namespace

// Ties this class to the scene type of that name.
void RegisterOthersGarden(Game& game) { game.Get<Scene>().AddClass<OthersGarden>("sh_others_garden"); }

}  // namespace perlan::client
