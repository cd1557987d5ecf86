// The other players who happen to stand in a scene, with their stars and pets.
#include <numeric>

#include "client/runtime/client.h"
#include "client/scene/script.h"
#include "common/math.h"
#include "common/time.h"
#include "core/garden/constants.h"
#include "core/pet/pet.h"
#include "core/player/player.h"
#include "core/relation/constants.h"
#include "core/relation/record.h"
#include "core/star/star.h"

namespace perlan::client {
namespace {

// Positions count from 1, the way they are later handed to Nth: a `last` of 3 gives {1, 2, 3}, and
// 0 gives an empty list.
std::vector<int> PositionsUpTo(int last) {
  std::vector<int> positions(last);
  std::iota(positions.begin(), positions.end(), 1);
  return positions;
}

// Takes up to `count` out of the pool.
std::vector<int> DrawFrom(std::vector<int>& pool, int count, RandomBase& random) {
  std::vector<int> drawn;
  while (Count(drawn) < count && !pool.empty()) {
    // The draw is used as a number from 1 to the size of the pool, hence the -1. With {1, 2, 3}
    // left and a draw of 2, the 2 is taken and {1, 3} stays for the next round.
    const auto chosen = pool.begin() + random.Random(Count(pool)) - 1;
    drawn.push_back(*chosen);
    // Erasing what was drawn keeps a value from coming up twice. It must follow the push_back,
    // because it invalidates the iterator.
    pool.erase(chosen);
  }
  return drawn;
}

}  // namespace

std::string SceneFigures::PickGreeting() {
  const WorldSettings& world = scene.GetWorld();
  const bool female = core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE;
  const std::vector<std::string>& lines = female ? world.femaleGreetings : world.maleGreetings;
  // A scene list without lines for this sex gives an empty greeting, so Pick is not asked to
  // choose from nothing.
  return lines.empty() ? "" : core.Get<core::Player>().TransformString(Math::Pick(game.random, lines));
}

SceneFigures::NpcPtr SceneFigures::GetNeighbor(int neighborId) {
  // The index creates an empty entry for a new id, which is filled at once. Later calls share the
  // same figure until HideNeighbor empties the list.
  NpcPtr& cached = NeighborList[neighborId];
  if (!cached) cached = game.Get<Npc>().CreateNeighbor(neighborId);
  return cached;
}

void SceneFigures::LoadNeighborNpc() {
  const SceneSetting& here = setting();
  if (here.encounter <= 0 || here.neighbor.empty() || core.Get<core::Me>().IsAuditor()) return;
  std::vector<int> freePlaces = PositionsUpTo(Count(here.neighbor));
  const std::vector<int> places = DrawFrom(freePlaces, here.encounter, game.random);
  const std::vector<int> players = GetRandomNeighborId(here.encounter);
  // Either draw can come up short. An encounter of 3 in a scene with 2 places shows two neighbors
  // at most.
  for (size_t i = 0; i < std::min(places.size(), players.size()); ++i) {
    PlaceNeighbor(players[i], *Nth(here.neighbor, places[i]));
  }
}

// Scenes in a row show different players, until too few are left.
std::vector<int> SceneFigures::GetRandomNeighborId(int count) {
  // EncounterList holds positions in tbAvailable, not player ids, so a change of that list calls
  // for a refill. With 5 available and 2 drawn each time, 3 and then 1 are left, and the third
  // call starts again from all 5. The exchange comes first so that the flag is used up either way.
  if (std::exchange(EncounterUpdate, false) || Count(EncounterList) < count) {
    EncounterList = PositionsUpTo(Count(core.Get<core::Me>().GetEncounterList().tbAvailable));
  }
  return DrawFrom(EncounterList, count, game.random);
}

void SceneFigures::PlaceNeighbor(int neighborId, const ScenePosition& place) {
  const core::EncounterRecord& encounters = core.Get<core::Me>().GetEncounterList();
  const core::EncounterEntry* entry = Nth(encounters.tbAvailable, neighborId);
  // The position was drawn earlier and may no longer have an entry.
  if (!entry) return;
  const bool withCompany = !game.Get<Client>().IsStarterEdition();
  const std::optional<core::EncounterStar>& star = entry->tbFollowStar;
  const bool withStar = withCompany && setting().show_star && star &&
                        Time::CompareWeek(game.Now(), star->tbTime, core::GARDEN_STAR_REWARD_DELAY_TIME) == 0;

  ScenePosition standing = place;
  // A neighbor with a star is mirrored against the place, while the star below gets the place
  // unchanged. A place with flip false gives a flipped player and an unflipped star.
  standing.flip = place.flip != withStar;
  if (withStar) PlaceNeighborStar(*star, place);
  const NpcPtr neighbor = GetNeighbor(neighborId);
  LayerNeighbor[neighbor->Show(standing)] = neighborId;

  const core::PetSetting* pet = entry->nPet ? core.Get<core::Pet>().GetPetSetting(*entry->nPet) : nullptr;
  // A star rules out the pet, so the neighbor here still faces as the place says, and the pet gets
  // the opposite flip.
  if (const NpcPtr figure =
          pet && withCompany && !withStar && setting().show_pet ? game.Get<Npc>().CreateNpc(pet->npcid) : nullptr) {
    ShowPetBeside(*(NeighborPetList[neighborId] = figure), *pet, *neighbor, !place.flip);
  }

  const core::Greetings today = encounters.GreetingsOn(game.Now());
  neighbor->bSpecial = today.nRespectNum < core::ENCOUNTER_DAILY_RESPECT_MAX &&
                       core.Get<core::Me>().GetBaseAttrib().nRank < entry->nRank;
  // bSpecial stays set for a senior who was already respected today; only the bubble falls back to
  // the ordinary one.
  neighbor->SetBubble(neighbor->bSpecial && !today.tbRespect.contains(entry->sAccount) ? BUBBLE_SENIOR : BUBBLE_TALK);
}

// The star faces the way the place says, on the side that its player has turned to.
void SceneFigures::PlaceNeighborStar(const core::EncounterStar& star, ScenePosition place) {
  const core::StarSetting* starSetting = core.Get<core::Star>().GetStarSetting(star.nStarId);
  const core::NpcSetting* npc = starSetting && starSetting->follow_npcid
                                    ? core.Get<core::Npc>().GetNpcSetting(*starSetting->follow_npcid)
                                    : nullptr;
  if (!npc) return;
  // The place is a copy, so the shift moves the star alone: to a greater x when the place is
  // flipped, to a smaller one otherwise.
  place.x += (place.flip ? 1 : -1) * scene.GetFollowStarOffset(place.layer);
  ScenePaintNpc& painter = NeighborStarList.emplace_back(game);
  if (starSetting->static_npcid) {
    painter.ShowStaticNpc(game.Get<Npc>().GetNpcPictures(npc->npcid), place);
  } else {
    painter.Show(npc->sex, game.Get<Npc>().CompleteStarOutfit(*npc, star.tbWearing), place);
  }
}

void SceneFigures::HideNeighbor() {
  // The exchange empties the member before the first figure is hidden, so the next GetNeighbor
  // creates its figures anew.
  for (const auto& [id, neighbor] : std::exchange(NeighborList, {})) neighbor->Hide();
  LayerNeighbor.clear();
}

}  // namespace perlan::client
