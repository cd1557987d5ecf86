// The figures that stand in the current scene: the player with her star or pet, NPCs, pets and encounter players.
#pragma once

#include <memory>

#include "client/npc/npc_object.h"
#include "client/scene/component.h"

namespace perlan::core {
struct EncounterStar;
struct PetSetting;
struct StarSetting;
}  // namespace perlan::core

namespace perlan::client {

inline constexpr char BUBBLE_SENIOR[] = "image/scene/obj/img_npc_encounter";

class SceneFigures : public SceneComponent {
 public:
  using SceneComponent::SceneComponent;
  using NpcPtr = std::shared_ptr<NpcObject>;

  // Made on first use and kept for the visit. Null without a settings row or a script for its class.
  NpcPtr GetNpc(int npcId);
  // Hides and forgets it.
  void ClearNpc(int npcId);
  NpcPtr GetNeighbor(int neighborId);
  // What another player says on meeting her: a line for her sex, with her name and the like filled in, or empty.
  std::string PickGreeting();
  // Null in a scene without a player figure. MovePlayer and RecoverPlayer make a new one.
  NpcPtr GetPlayerNpc() const { return PlayerNpc; }
  // Touching the figure's bubble then opens that NPC's or pet's dialogue.
  void SetLayerNpc(SceneId figure, int npcId) { LayerNpc[figure] = npcId; }
  void SetLayerPet(SceneId figure, int petId) { LayerPet[figure] = petId; }
  // Shows an NPC and registers it for touches.
  NpcPtr PlaceNpc(int npcId, const ScenePosition& place);
  // Those of the scene's own list.
  const std::vector<NpcPtr>& GetSceneNpcList() const { return SceneNpcList; }

  void LoadPlayer();
  void LoadNpc();
  void LoadPet();
  void LoadNeighborNpc();
  void ShowEmceeDialog();

  // These are false without a player figure. Without a worn list the player wears her own.
  bool RefreshPlayer(std::optional<std::vector<int>> worn = {});
  bool RefreshPlayerWithBabyChat(std::optional<std::vector<int>> worn = {});
  bool MovePlayer(const ScenePosition& place, std::optional<std::vector<int>> worn = {});
  bool RecoverPlayer();
  void DelPlayerAndFollowStarWing();
  bool IsSeparateWing(int costumeId) const;

  void RefreshStar(int starId);
  void RefreshBaby(core::Sex sex);
  // The bubbles that say what the pets at home need.
  void RefreshPet();
  // After a star has begun or ceased to follow the player, and the same for a pet.
  void StarFollow();
  void UnStarFollow();
  void PetFollow(const core::PetSetting& pet);
  void UnPetFollow(const core::PetSetting& pet);

  void MoveOffset(const core::ViewOffset& view) { stage.OffsetLayer(view.layer, view.offset); }
  void CameraNearPlayer(Number zoom);
  void CameraRecoverPlayer() { stage.RecoverCamera(); }
  // The screen points that the camera goes to: before a talk, and for it.
  Point GetFacePoint(SceneId figure) const;
  Point GetMouthPoint(SceneId figure) const;

  void HideNeighbor();
  // A caller that wants to undo only its own hiding calls ShowAllNpc only when this gave true.
  bool HideAllNpc();
  void ShowAllNpc();
  // True between HideAllNpc and ShowAllNpc, in a scene without a player figure too.
  bool AreAllNpcHidden() const { return NpcDisappeared; }

 protected:
  void OpenFigureDialog(SceneId figure);
  // False for a figure that is none of these.
  bool ReplayExpression(SceneId figure, int part);
  void ClearFigures();
  void OnEncounterListUpdated() { EncounterUpdate = true; }
  void ForgetEncounterPool() { EncounterList.clear(); }

 private:
  // A separate wing, drawn as layer images around its wearer.
  struct WingImages {
    ScenePosition place;
    std::vector<SceneId> images;
  };

  const SceneSetting& setting() const;
  const core::StarSetting* GetOwnFollowStar() const;
  // The first separate wing that it wears.
  std::optional<int> FindWing(const NpcObject& wearer) const;
  std::vector<std::string> FindWingImages(const NpcObject& wearer) const;
  void AddWingImages(WingImages& wing, const std::vector<std::string>& images, bool inFront);
  // The player, and the follow star when there is one, with their wings.
  void ShowWithWings();
  void ShowWearer(NpcObject& wearer, WingImages& wing, const std::vector<std::string>& images);
  void LoadFollowStar(const core::StarSetting& star, const ScenePosition& playerPosition);
  void RemoveFollowStar();
  void LoadBringPet();
  void ShowPetBeside(NpcObject& figure, const core::PetSetting& pet, const NpcObject& owner, bool flip);
  NpcPtr PlacePet(const core::PetSetting& pet, const core::LayerPoint& point, bool touchable = true);
  std::string_view ChoosePetBubble(const core::PetSetting& pet) const;

  std::vector<int> GetRandomNeighborId(int count);
  void PlaceNeighbor(int neighborId, const ScenePosition& place);
  void PlaceNeighborStar(const core::EncounterStar& star, ScenePosition place);
  void SetAllVisible(bool visible);

  std::map<int, NpcPtr> NpcList;
  std::map<int, NpcPtr> NeighborList;
  std::map<int, NpcPtr> NeighborPetList;
  std::vector<ScenePaintNpc> NeighborStarList;
  std::vector<NpcPtr> SceneNpcList;
  std::map<SceneId, int> LayerNpc;
  std::map<SceneId, int> LayerPet;
  std::map<SceneId, int> LayerNeighbor;
  NpcPtr PlayerNpc;
  NpcPtr FollowStar;
  const core::PetSetting* carriedPet_ = nullptr;
  WingImages playerWing_;
  WingImages starWing_;
  bool NpcDisappeared = false;

  std::vector<int> EncounterList;  // those not shown yet; kept from scene to scene
  bool EncounterUpdate = false;
};

}  // namespace perlan::client
