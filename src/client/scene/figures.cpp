// The caches of figures, and the NPCs of the scene's own list.
#include "client/scene/script.h"
#include "core/baby/constants.h"
#include "core/star/star.h"

namespace perlan::client {
namespace {

constexpr int EMCEE_NPC = 136;
constexpr int GUIDE_MANSIONS_TALK_OPEN = 17;
// How far up a figure its face is.
constexpr Number FACE_HEIGHT = 0.6182;

}  // namespace

const SceneSetting& SceneFigures::setting() const { return Require(scene.GetCurrentSetting(), "no scene is loaded"); }

// A failed creation is not cached, so the next call tries again. Every caller must therefore allow
// for null.
SceneFigures::NpcPtr SceneFigures::GetNpc(int npcId) {
  if (const NpcPtr* cached = Find(NpcList, npcId)) return *cached;
  NpcPtr npc = game.Get<Npc>().CreateNpc(npcId);
  if (npc) NpcList[npcId] = npc;
  return npc;
}

// The entry leaves the cache before the figure is hidden, and the next GetNpc makes a fresh
// object. An id that is not cached does nothing.
void SceneFigures::ClearNpc(int npcId) {
  if (const auto cleared = NpcList.extract(npcId)) cleared.mapped()->Hide();
}

SceneFigures::NpcPtr SceneFigures::PlaceNpc(int npcId, const ScenePosition& place) {
  NpcPtr npc = GetNpc(npcId);
  // Show gives the id of the figure it drew, and touches are looked up by that id, so an NPC has
  // to be registered again whenever it is shown anew.
  if (npc) SetLayerNpc(npc->Show(place), npcId);
  return npc;
}

void SceneFigures::LoadNpc() {
  // Before this guide step the mansion's NPCs still stand in their places, but none gets a bubble.
  const bool silent = setting().name == "sh_sinan_mansions" && IsFemaleBefore(GUIDE_MANSIONS_TALK_OPEN);
  for (const NpcRow& row : setting().npc) {
    const NpcPtr npc = PlaceNpc(row.npcid, row);
    if (!npc) continue;
    SceneNpcList.push_back(npc);
    if (npc->HasDialog() && !silent) npc->SetBubble(npc->sClass == "shop" ? BUBBLE_SHOP : BUBBLE_TALK);
  }
}

void SceneFigures::ShowEmceeDialog() {
  // The place comes from the scene's own list, so a scene that does not list this NPC shows
  // nothing.
  const NpcRow* row = FindBy(setting().npc, &NpcRow::npcid, EMCEE_NPC);
  if (const NpcPtr emcee = row ? PlaceNpc(EMCEE_NPC, *row) : nullptr) emcee->SetBubble(BUBBLE_TALK);
}

void SceneFigures::RefreshStar(int starId) {
  const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(starId);
  if (!star) return;
  // A star can be on stage twice under different NPC ids, as a figure of the scene and as the one
  // who follows the player, so both are checked. Figures that are not dressed keep their look.
  if (const NpcPtr npc = FindOr(NpcList, star->npcid); npc && npc->IsDressed()) {
    npc->tbWearing = game.Get<Npc>().GetStarLook(starId);
    npc->Refresh();
  }
  if (FollowStar && FollowStar->nNpcId == star->follow_npcid && FollowStar->IsDressed()) {
    FollowStar->tbWearing = game.Get<Npc>().GetStarLook(starId);
    // The follower is redrawn through RefreshPlayer, not by a Refresh of its own as above.
    RefreshPlayer();
  }
}

void SceneFigures::RefreshBaby(core::Sex sex) {
  // Looks only in the cache: a child that has not been made in this scene is not created here.
  if (const NpcPtr child = FindOr(NpcList, core::GROWUP_BABY[sex])) {
    child->tbWearing = game.Get<Npc>().GetBabyLook(sex);
    child->Refresh();
  }
}

Point SceneFigures::GetFacePoint(SceneId figure) const {
  const host::Rect box = stage.GetNpcSceenPos(figure);
  // Counts upwards from box.y: a box at y 0.1 with height 0.5 gives 0.1 + 0.3091 = 0.4091.
  return {box.x, box.y + box.height * FACE_HEIGHT};
}

Point SceneFigures::GetMouthPoint(SceneId figure) const {
  const Point face = GetFacePoint(figure);
  return {0.64 * face.x, face.y};
}

void SceneFigures::CameraNearPlayer(Number zoom) {
  if (PlayerNpc) stage.MoveCameraNear(GetMouthPoint(PlayerNpc->figure()), zoom);
}

bool SceneFigures::HideAllNpc() {
  // The flag is set before anything else, so a second call changes nothing and gives false.
  // Without a player figure the result is false as well, though the other figures have been hidden
  // and AreAllNpcHidden holds.
  if (std::exchange(NpcDisappeared, true)) return false;
  SetAllVisible(false);
  if (const auto script = scene.GetCurrentClass()) script->HideAllNpc();
  return PlayerNpc != nullptr;
}

void SceneFigures::ShowAllNpc() {
  // Without an earlier HideAllNpc this does nothing, and the script is not told either.
  if (!std::exchange(NpcDisappeared, false)) return;
  SetAllVisible(true);
  if (const auto script = scene.GetCurrentClass()) script->ShowAllNpc();
}

void SceneFigures::SetAllVisible(bool visible) {
  for (const auto* cache : {&NeighborList, &NpcList}) {
    for (const auto& [id, npc] : *cache) stage.SetFigureVisible(npc->figure(), visible);
  }
  for (const ScenePaintNpc& star : NeighborStarList) stage.SetFigureVisible(star.figure(), visible);
  if (PlayerNpc) stage.SetFigureVisible(PlayerNpc->figure(), visible);
}

void SceneFigures::OpenFigureDialog(SceneId figure) {
  // A figure is looked up as NPC, then neighbour, then pet, and the first match wins. An
  // unregistered figure opens nothing.
  if (const int* npcId = Find(LayerNpc, figure)) return scene.DisplayNpcDialog(*npcId);
  if (const int* neighborId = Find(LayerNeighbor, figure)) return scene.DisplayNeighborDialog(*neighborId);
  if (const int* petId = Find(LayerPet, figure)) scene.DisplayPetDialog(*petId);
}

bool SceneFigures::ReplayExpression(SceneId figure, int part) {
  // The player comes first; the later lookups count only while no owner is found. A figure that is
  // still registered but whose object has left its cache gives false.
  NpcPtr owner = PlayerNpc && PlayerNpc->IsSameNpc(figure) ? PlayerNpc : nullptr;
  if (const int* npcId = Find(LayerNpc, figure); npcId && !owner) owner = FindOr(NpcList, *npcId);
  if (const int* neighborId = Find(LayerNeighbor, figure); neighborId && !owner)
    owner = FindOr(NeighborList, *neighborId);
  if (owner) owner->ShowCallback(part);
  return owner != nullptr;
}

// Hidden one by one, so that an object that somebody still holds knows that it stands nowhere.
void SceneFigures::ClearFigures() {
  for (auto* cache : {&NpcList, &NeighborList, &NeighborPetList}) {
    // Each cache is emptied before its figures are hidden, so the loop walks a detached map that
    // no change to the member can disturb.
    for (const auto& [id, npc] : std::exchange(*cache, {})) npc->Hide();
  }
  if (PlayerNpc) PlayerNpc->Hide();
  PlayerNpc = FollowStar = nullptr;
  carriedPet_ = nullptr;
  NeighborStarList.clear();
  SceneNpcList.clear();
  LayerNpc.clear();
  LayerPet.clear();
  LayerNeighbor.clear();
  playerWing_ = starWing_ = {};
  // Without this reset the next scene would count as hidden and its first HideAllNpc would be
  // ignored. EncounterList is left alone because it outlives the scene.
  NpcDisappeared = EncounterUpdate = false;
}

}  // namespace perlan::client
