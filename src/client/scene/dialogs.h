// Conversations with the figures of a scene.
#pragma once

#include "client/npc/npc_object.h"
#include "client/scene/component.h"
#include "client/scene/steps.h"

namespace perlan::client {

// For a female player this NPC's bubble stays away until the guide leads to the magazine.
inline constexpr int GUIDE_MANAGER_ID = 7;

// Who takes part when the player addresses an NPC, before its dialogue opens.
enum class NpcAddressed { GUIDE };

class SceneDialogs : public SceneComponent {
 public:
  using SceneComponent::SceneComponent;

  // Opens the dialogue window on a figure. Its bubble is hidden, also when the window refuses what it is given.
  void Dialog(NpcObject& npc, Dialogue dialogue);
  void Dialog(SceneId figure, std::string name, std::optional<int> rank, Dialogue dialogue,
              std::optional<int> npcId = {});

  // Without a message and rows, the NPC's own. Tasks that wait at the NPC take either's place.
  void DisplayNpcDialog(int npcId, Dialogue dialogue = {});
  // Another player's figure and a pet talk as the feature that keeps them says, in its Register.
  void DisplayNeighborDialog(int neighborId);
  void DisplayPetDialog(int petId);
  void SetNeighborDialog(std::function<void(int neighborId)> display) { neighborDialog_ = std::move(display); }
  void SetPetDialog(std::function<void(int petId)> display) { petDialog_ = std::move(display); }
  void SetNpcEmoji(int npcId, int emojiId);

  std::string ReplacePlayerName(std::string_view text) const;

  void AddStep(NpcAddressed slot, std::function<void(int npcId)> step) { addressed_.Add(slot, std::move(step)); }
  // Who gathers the talks that tasks hold through an NPC, in the task controller's Register. They are without rows
  // when no task waits at that NPC.
  void SetTaskTalks(std::function<Dialogue(int npcId, bool hasOwnDialogue)> gather) { taskTalks_ = std::move(gather); }

 private:
  void RestoreBubble(SceneId figure, std::optional<int> npcId);

  SceneSteps<NpcAddressed, int> addressed_;
  std::function<Dialogue(int npcId, bool hasOwnDialogue)> taskTalks_;
  std::function<void(int neighborId)> neighborDialog_;
  std::function<void(int petId)> petDialog_;
};

}  // namespace perlan::client
