/*
 * Moves the player between scenes and handles the rewards on the ground, from the drop to the
 * grant. A type's pile holds either a plain amount or amounts by id, as IsDroppedById decides, and
 * the two DropReward overloads refuse the wrong kind. Picking takes a reward out of its pile and
 * passes it to Grant, which credits the part of the game it belongs to. GotoScene asks
 * CheckGotoScene first, while MoveToScene goes without asking.
 */
#include "core/achievement/constants.h"
#include "core/baby/baby.h"
#include "core/bee/bee.h"
#include "core/player/player.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// Entering it counts as a visit even from inside.
constexpr std::string_view ALWAYS_COUNTED_SCENE = "taiwan_home_1";

// The info of a type dropped by id. A missing num reads as 1, so an info with just the id 7 means
// one of 7.
struct DropById {
  int id = 0;
  Number num = 1;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("num", num);
  }
};

}  // namespace

DropRecord DropRecord::FromValue(const Value& value, const Place& place) {
  DropRecord drop;
  Fields io(value, place);
  io.Required("type", drop.type);
  // The type decides the shape of info, so it is read first. For a type without an id, an info of
  // 5 gives num 5 and leaves id at 0.
  if (!IsDroppedById(drop.type)) {
    io.Required("info", drop.num);
    return drop;
  }
  DropById info;
  io.Required("info", info);
  // An item must come in whole numbers; the other types with an id may carry fractions.
  io.Check(drop.type != PLAYER_DROP_ITEM || IsWhole(info.num), "info", "a part of an item");
  return {drop.type, info.num, info.id};
}

Value DropRecord::ToValue() const {
  return Record{{"type", type}, {"info", IsDroppedById(type) ? Encode(DropById{id, num}) : num}};
}

const std::string& MeDrops::GetCurrentScene() const { return player().sCurrentScene; }

bool MeDrops::GetCostMoneyScene(std::string_view scene) const { return player().tbCostMoneyScene.contains(scene); }

bool MeDrops::IsUnboughtScene(std::string_view scene) const {
  return core().Get<Player>().GetScenePrice(scene) > 0 && !GetCostMoneyScene(scene);
}

bool MeDrops::IsSceneUnlocked(std::string_view scene) const {
  const SceneEntry* entry = core().Get<Player>().GetSceneMap().Find(scene);
  // A scene missing from the list counts as unlocked here, so CheckGotoScene has to rule out
  // unknown scenes before it asks.
  return !entry || !entry->unlock_property || core().Get<Me>().JudgeTaskProperty(*entry->unlock_property);
}

SceneBar MeDrops::CheckSceneGate(std::string_view scene) const {
  const SceneEntry* entry = core().Get<Player>().GetSceneMap().Find(scene);
  if (!entry) return SceneBar::NONE;
  const BaseAttrib& base = core().Get<Me>().GetBaseAttrib();
  if (base.nLevel < entry->req_lv) return SceneBar::LEVEL;
  if (base.nRank < entry->req_rank) return SceneBar::RANK;
  return SceneBar::NONE;
}

SceneBar MeDrops::CheckGotoScene(TimeStamp now, std::string_view scene) const {
  if (!core().Get<Player>().GetSceneMap().Find(scene)) return SceneBar::UNKNOWN;
  if (!IsSceneUnlocked(scene)) return SceneBar::LOCKED;
  // The first bar found is the answer, so the order matters: a paid scene above her level reports
  // LEVEL, not UNBOUGHT.
  if (const SceneBar gate = CheckSceneGate(scene); gate != SceneBar::NONE) return gate;
  if (IsUnboughtScene(scene)) return SceneBar::UNBOUGHT;
  if (core().Get<Bee>().GetBeeSceneSetting({}, scene) && core().Get<Me>().InvalidBeeScene(now)) return SceneBar::CLOSED;
  return SceneBar::NONE;
}

bool MeDrops::GotoScene(TimeStamp now, const std::string& scene) {
  if (Count(scene) > MAX_SCENE_NAME_SIZE) return false;
  if (scene == GetCurrentScene() && scene != ALWAYS_COUNTED_SCENE) return false;
  if (CheckGotoScene(now, scene) != SceneBar::NONE) return false;
  MoveToScene(scene);
  return true;
}

void MeDrops::MoveToScene(const std::string& scene) {
  // Checked here as well, because this can be called without GotoScene; otherwise staying put
  // would add to the scene achievement.
  if (scene == GetCurrentScene() && scene != ALWAYS_COUNTED_SCENE) return;
  player().sCurrentScene = scene;
  core().Get<Me>().AddAchieve(ACHIEVE_SCENE, scene, 1);
}

bool MeDrops::SearchObj(TimeStamp now, SearchType type) {
  // In the order of the search types, matching PLAYER_SEARCH_DROP, since the same index picks what
  // is found and how much of it.
  constexpr PerSearch<DropType> FOUND{{PLAYER_DROP_ENERGY, PLAYER_DROP_MONEY1, PLAYER_DROP_FAME}};
  if (!core().Get<Me>().CostSearch(type, now)) return false;
  DropReward(FOUND[type], PLAYER_SEARCH_DROP[type]);
  if (type == PLAYER_SEARCH_MONEY1) {
    core().Get<Me>().RecordMoney1Change("探索", 0, PLAYER_SEARCH_DROP[type], {{"当前所在场景", GetCurrentScene()}});
  }
  return true;
}

const GroundPile& MeDrops::GetPlayerDropReward(DropType type) const {
  static const GroundPile nothing;
  const GroundPile* pile = Find(player().tbDropReward, type);
  return pile ? *pile : nothing;
}

bool MeDrops::DropReward(DropType type, Number amount) {
  Ensure(!IsDroppedById(type), "this type is dropped by id");
  if (amount <= 0) return false;
  // Experience that can no longer count turns into fame.
  if (type == PLAYER_DROP_EXP && core().Get<Me>().IsExpFull()) type = PLAYER_DROP_FAME;
  // A missing pile is created on the spot, and later drops join it: 5 and then 3 lie there as one
  // amount of 8.
  player().tbDropReward[type].amount += amount;
  return true;
}

bool MeDrops::DropReward(DropType type, int id, Number amount) {
  Ensure(IsDroppedById(type), "this type is dropped without an id");
  if (amount <= 0) return false;
  player().tbDropReward[type].byId[id] += amount;
  return true;
}

bool MeDrops::PickReward(const DropRecord& drop, TimeStamp now) {
  GroundPile* pile = Find(player().tbDropReward, drop.type);
  if (!pile || drop.num <= 0) return false;
  Number* lying = IsDroppedById(drop.type) ? Find(pile->byId, drop.id) : &pile->amount;
  // Part of what lies there may be taken: 4 out of 10 leave 6. Asking for more than there is takes
  // nothing.
  if (!lying || *lying < drop.num) return false;
  *lying -= drop.num;
  // An emptied id is removed, because PickAllRewards lists ids without looking at their amounts.
  // For a type without ids the pile stays, and its 0 is passed over there.
  if (*lying == 0) pile->byId.erase(drop.id);
  Grant(drop, now);
  return true;
}

bool MeDrops::PickAllRewards(TimeStamp now) {
  std::vector<DropRecord> drops;
  // The exchange clears the ground before anything is granted, so nothing is picked twice, and a
  // drop made during a grant would land in a new pile instead of disturbing this loop.
  for (const auto& [type, pile] : std::exchange(player().tbDropReward, {})) {
    if (pile.amount > 0) drops.push_back({type, pile.amount});
    for (const auto& [id, amount] : pile.byId) drops.push_back({type, amount, id});
  }
  for (const DropRecord& drop : drops) Grant(drop, now);
  return !drops.empty();
}

bool MeDrops::LevelupReward() {
  BaseAttrib& base = player().tbBaseAttrib;
  base.nRewardLevel = base.nLevel;
  return true;
}

// Credits a drop that the caller has already taken off the ground. The switch has no default, so a
// type without a case would leave the ground and credit nothing.
void MeDrops::Grant(const DropRecord& drop, TimeStamp now) {
  Me& me = core().Get<Me>();
  const Number n = drop.num;
  // clang-format off
  switch (drop.type) {
    case PLAYER_DROP_EXP:              me.AddExp(n, now); break;
    case PLAYER_DROP_ENERGY:           me.AddEnergy(n, true, now); break;
    case PLAYER_DROP_MONEY1:           me.AddMoney1(n); break;
    case PLAYER_DROP_MONEY2:           me.AddMoney2(n); break;
    case PLAYER_DROP_FAME:             me.AddFame(n); break;
    case PLAYER_DROP_FAVOR:            me.AddStarFavor(drop.id, n, now); break;
    case PLAYER_DROP_JOBSTAR:          me.AddJobStar(n); break;
    case PLAYER_DROP_PARTYSTAR:        me.AddPartyStar(n); break;
    case PLAYER_DROP_DATESTAR:         me.AddDateStar(n); break;
    case PLAYER_DROP_DECORATE:         me.AddDecorate(drop.id, n); break;
    // Amounts are kept as Number but items are added as an int, so a fraction is rounded down: 2.5
    // gives 2.
    case PLAYER_DROP_ITEM:             me.AddItem(drop.id, FloorToInt(n)); break;
    case PLAYER_DROP_BABYEXP_BOY:      core().Get<Baby>().AddExp(PLAYER_MALE, n); break;
    case PLAYER_DROP_BABYEXP_GIRL:     core().Get<Baby>().AddExp(PLAYER_FEMALE, n); break;
    case PLAYER_DROP_BABYSKILL_DANCE:  core().Get<Baby>().AddSkill(ART_SKILL_DANCE, n); break;
    case PLAYER_DROP_BABYSKILL_CHARM:  core().Get<Baby>().AddSkill(ART_SKILL_CHARM, n); break;
    case PLAYER_DROP_BABYSKILL_MUSIC:  core().Get<Baby>().AddSkill(ART_SKILL_MUSIC, n); break;
    case PLAYER_DROP_BABYSKILL_ACTING: core().Get<Baby>().AddSkill(ART_SKILL_ACTING, n); break;
    case PLAYER_DROP_BABYCLOSE_BOY:    me.AddBabyClose(PLAYER_MALE, n); break;
    case PLAYER_DROP_BABYCLOSE_GIRL:   me.AddBabyClose(PLAYER_FEMALE, n); break;
    case GARDEN_DROP_EXP:              me.AddGardenExp(n); break;
    case GARDEN_DROP_SWEAT:            break;  // the server keeps that count
  }
  // clang-format on
}

}  // namespace perlan::core
