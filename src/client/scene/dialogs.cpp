/*
 * Chooses what a figure says and opens the chat window with it. DisplayNpcDialog weighs the given
 * dialogue, the NPC's own and the waiting tasks, then hands the result to Dialog. Dialog hides the
 * figure's bubble and gives the window a callback that brings it back. Neighbours and pets go to
 * the functions set by their features, and without one nothing opens.
 */
#include "client/scene/script.h"

namespace perlan::client {
namespace {

constexpr int GUIDE_MANAGER_TALKS = 34;

}  // namespace

void SceneDialogs::Dialog(NpcObject& npc, Dialogue dialogue) {
  // A dressed NPC is passed without its id, so RestoreBubble skips both the guide gate and
  // RestoreTaskNpc for it.
  Dialog(npc.figure(), npc.sName, npc.nRank, std::move(dialogue),
         npc.IsDressed() ? std::nullopt : std::optional(npc.nNpcId));
}

void SceneDialogs::Dialog(SceneId figure, std::string name, std::optional<int> rank, Dialogue dialogue,
                          std::optional<int> npcId) {
  // Closing an open dialogue releases the selection, so that comes first.
  game.Get<Ui>().CloseWindow(UI_CHAT);
  game.Get<Ui>().SelectNpc(std::move(name), rank, npcId);
  game.Get<Ui>().OpenWindow(UI_CHAT, {
                                         .tbMouthPos = scene.GetMouthPoint(figure),
                                         .nZoom = scene.GetCurrentSetting()->chat_zoomsize,
                                         .tbChatPos = stage.GetNpcChatPos(figure),
                                         .dialogue = std::move(dialogue),
                                         .restoreBubble = [this, figure, npcId] { RestoreBubble(figure, npcId); },
                                     });
  stage.SetNpcStatusVisible(figure, false);
}

void SceneDialogs::RestoreBubble(SceneId figure, std::optional<int> npcId) {
  // At guide step 33 a female player's bubble for this NPC stays hidden; from 34 on it returns.
  if (npcId == GUIDE_MANAGER_ID && IsFemaleBefore(GUIDE_MANAGER_TALKS)) return;
  if (npcId) scene.RestoreTaskNpc(*npcId);
  stage.SetNpcStatusVisible(figure, true);
}

void SceneDialogs::DisplayNpcDialog(int npcId, Dialogue dialogue) {
  const std::shared_ptr<NpcObject> npc = scene.GetNpc(npcId);
  if (!npc) return;
  // The steps run before the dialogue is chosen, so what they change can still count below.
  addressed_.Run(npcId);

  const bool given = dialogue.message && !dialogue.rows.empty();
  if (!given) {
    // A voice may come without a text. It is moved out before the NPC's own dialogue overwrites
    // it, and then replaces that dialogue's voice.
    std::optional<std::string> voice = std::move(dialogue.voice);
    dialogue = npc->OnDialog();
    if (voice) dialogue.voice = std::move(voice);
  }
  // On a date the tasks aren't asked and the line stays silent.
  if (scene.IsDateScene()) {
    dialogue.voice.reset();
  } else if (Dialogue tasks = taskTalks_ ? taskTalks_(npcId, given || npc->HasDialog()) : Dialogue();
             !tasks.rows.empty()) {
    // A task talk without a voice of its own takes over that of the dialogue it replaces.
    if (!tasks.voice) tasks.voice = std::move(dialogue.voice);
    dialogue = std::move(tasks);
  }
  Dialog(*npc, std::move(dialogue));
}

void SceneDialogs::DisplayNeighborDialog(int neighborId) {
  if (neighborDialog_) neighborDialog_(neighborId);
}

void SceneDialogs::DisplayPetDialog(int petId) {
  if (petDialog_) petDialog_(petId);
}

void SceneDialogs::SetNpcEmoji(int npcId, int emojiId) {
  if (const auto npc = scene.GetNpc(npcId)) npc->ShowEmoji(emojiId);
}

std::string SceneDialogs::ReplacePlayerName(std::string_view text) const {
  return ReplaceAll(text, "#PLAYER1#", core.Get<core::Me>().GetPlayerName());
}

}  // namespace perlan::client
