// The pets of a scene: those for sale, those at home, and the one that walks with the player.
#include "client/scene/script.h"
#include "core/pet/pet.h"

namespace perlan::client {
namespace {

// Pets that were bought here keep standing in it.
constexpr std::string_view PET_SHOP = "hk_pets";

// A pet without a home scene lives nowhere.
bool LivesIn(const core::PetSetting& pet, std::string_view scene) {
  return pet.home_scene && pet.home_scene->scene == scene;
}

}  // namespace

SceneFigures::NpcPtr SceneFigures::PlacePet(const core::PetSetting& pet, const core::LayerPoint& point,
                                            bool touchable) {
  NpcPtr figure = GetNpc(pet.npcid);
  const SceneId shown = Require(figure.get(), "a pet without its NPC").Show({point}, Start::Delayed);
  // Without this entry a touch on the figure is not traced back to the pet.
  if (touchable) SetLayerPet(shown, pet.id);
  return figure;
}

void SceneFigures::LoadPet() {
  const std::string& here = setting().name;
  for (const auto& [petId, pet] : core.Get<core::Pet>().GetPetSettings()) {
    const core::PetInfo* owned = core.Get<core::Me>().GetPetInfo(petId);
    // The pet that walks with the player is left to LoadBringPet; placing it here too would claim
    // its one NPC for a second spot.
    if (owned && owned->bBring) continue;
    const bool bornHere = pet.birth_scene && pet.birth_scene->scene == here;
    // One the player owns stands in the shop only as a picture: no bubble, and touching it opens nothing.
    if (bornHere && (!owned || here == PET_SHOP)) {
      const NpcPtr figure = PlacePet(pet, *pet.birth_scene, !owned);
      if (!owned) figure->SetBubble(BUBBLE_TALK);
    }
    if (owned && LivesIn(pet, here)) PlacePet(pet, *pet.home_scene);
  }
}

void SceneFigures::ShowPetBeside(NpcObject& figure, const core::PetSetting& pet, const NpcObject& owner, bool flip) {
  // The distance depends on the owner's sex, and the pet takes over the owner's zoom so that the
  // two match in size.
  const Number offset = owner.nSex == core::PLAYER_FEMALE ? pet.offsetx_female : pet.offsetx_male;
  figure.ShowPetNpc(owner.figure(), offset, {flip, owner.place().zoomsize});
}

void SceneFigures::LoadBringPet() {
  const core::PetInfo* carried = core.Get<core::Me>().GetBringPet();
  const core::PetSetting* pet = carried ? core.Get<core::Pet>().GetPetSetting(carried->nPetId) : nullptr;
  // The pet is placed relative to the player's figure, so PlayerNpc must stand before this runs.
  const NpcPtr figure = pet && PlayerNpc && setting().show_pet ? GetNpc(pet->npcid) : nullptr;
  if (!figure) return;
  ShowPetBeside(*figure, *pet, *PlayerNpc, !PlayerNpc->place().flip);
  SetLayerPet(figure->figure(), pet->id);
  // Set only once the figure is shown, because RefreshPet takes it as the sign of a pet beside the
  // player.
  carriedPet_ = pet;
  if (LivesIn(*pet, setting().name)) figure->SetBubble(BUBBLE_TALK);
}

void SceneFigures::PetFollow(const core::PetSetting& pet) {
  // The star leaves first and the pet's old figure is cleared before the pet appears beside the
  // player. LoadBringPet reads the player's record, which must already name this pet as the one
  // brought along.
  UnStarFollow();
  ClearNpc(pet.npcid);
  LoadBringPet();
}

void SceneFigures::UnPetFollow(const core::PetSetting& pet) {
  ClearNpc(pet.npcid);
  // Forgotten together with its figure, or RefreshPet would go on choosing a bubble for a pet that
  // no longer walks along.
  carriedPet_ = nullptr;
  if (LivesIn(pet, setting().name)) PlacePet(pet, *pet.home_scene);
}

void SceneFigures::RefreshPet() {
  if (scene.GetCurrentScene().empty()) return;
  const auto setBubble = [this](const core::PetSetting& pet, std::string_view image) {
    const NpcPtr figure = FindOr(NpcList, pet.npcid);
    // sUrl remembers the last image set here, so repeated refreshes touch the bubble only when the
    // choice changes. An empty image stands for no bubble.
    if (!figure || figure->sUrl == image) return;
    figure->sUrl = image;
    image.empty() ? figure->ClearBubble() : figure->SetBubble(image);
  };

  if (core.Get<core::Me>().GetBringPet() && setting().className == "home") {
    Ensure(setting().show_pet, "scene_list.csv 中“home”场景字段show_pet必须为1");
    // A carried pet whose home is this very scene is left out, as LoadBringPet has already given
    // it the bubble.
    if (carriedPet_ && !LivesIn(*carriedPet_, setting().name)) setBubble(*carriedPet_, BUBBLE_TALK);
  }
  for (const auto& [petId, pet] : core.Get<core::Pet>().GetPetSettings()) {
    const core::PetInfo* owned = LivesIn(pet, setting().name) ? core.Get<core::Me>().GetPetInfo(petId) : nullptr;
    if (owned && !owned->bBring) setBubble(pet, ChoosePetBubble(pet));
  }
}

std::string_view SceneFigures::ChoosePetBubble(const core::PetSetting& pet) const {
  // Hunger comes before care, and both before talk. A pet that needs neither shows a talk bubble
  // only once its favor is full and no pet is being carried: with pet.favor at 50, an nFavor of 50
  // is enough and 49 gives none.
  if (core.Get<core::Pet>().IsPetHungry(pet.id, game.Now())) return "image/scene/obj/img_npc_feeding";
  if (core.Get<core::Pet>().CanPetCare(pet.id, game.Now())) return "image/scene/obj/img_npc_invite";
  // The record is read without a check, so callers may pass only pets that the player owns, as
  // RefreshPet does.
  return core.Get<core::Me>().GetPetInfo(pet.id)->nFavor >= pet.favor && !core.Get<core::Me>().GetBringPet()
             ? BUBBLE_TALK
             : "";
}

}  // namespace perlan::client
