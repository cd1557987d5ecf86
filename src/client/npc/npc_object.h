// One figure that a scene can show: an NPC, a pet, a star, an encounter player or the player.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/npc/dialogue.h"
#include "client/npc/painters.h"
#include "client/runtime/callbacks.h"
#include "core/npc/npc.h"

namespace perlan::client {

inline constexpr char BUBBLE_TALK[] = "image/scene/obj/chatpop";
inline constexpr char BUBBLE_SHOP[] = "image/scene/obj/img_npc_buy";
inline constexpr char BUBBLE_TASK[] = "image/scene/obj/img_npctask";

// Picture figures that start one after another don't move in step.
enum class Start { AtOnce, Delayed };

class NpcObject : public GamePart, public std::enable_shared_from_this<NpcObject> {
 public:
  explicit NpcObject(Game& owner);
  virtual ~NpcObject();

  void InitNpc(const core::NpcSetting& setting);
  void InitNeighbor(int neighborId);
  void InitPlayer();

  // Only a figure with a dialogue of its own gets a bubble when it is placed.
  virtual bool HasDialog() const { return false; }
  virtual Dialogue OnDialog() { return {}; }
  virtual std::vector<std::string> GetNpcChatList() const;
  std::string GetRandomChat() const;

  SceneId Show(const ScenePosition& place, Start start = Start::AtOnce, std::optional<int> wingApart = {});
  SceneId ShowPetNpc(SceneId owner, Number offset, Pose pose, Start start = Start::Delayed);
  // Draws a dressed figure again where it stands.
  SceneId Refresh();
  void Hide() { tbPaintSceneNpc.Hide(); }
  void Appear() { tbPaintSceneNpc.Appear(); }
  void Disappear() { tbPaintSceneNpc.Disappear(); }
  void ShowCallback(int part) { tbPaintSceneNpc.ShowCallback(part); }

  // Empty while it is not shown.
  SceneId figure() const { return tbPaintSceneNpc.figure(); }
  const ScenePosition& place() const { return tbPaintSceneNpc.place(); }
  bool IsSameNpc(SceneId other) const { return tbPaintSceneNpc.IsSameNpc(other); }
  bool IsDressed() const { return !tbPictures; }

  // The bubble by which the figure is touched, at its talk anchor or that much higher.
  void SetBubble(std::string_view image, Number rise = 0);
  void ClearBubble();
  void SetBubbleVisible(bool visible);
  void ShowEmoji(int emojiId);

  // For a row's callback: it keeps the object alive.
  template <class Function>
  auto Keep(Function function) {
    return KeepAlive(shared_from_this(), std::move(function));
  }

  int nNpcId = 0;  // 0 for the player and for encounter players
  core::Sex nSex = core::PLAYER_FEMALE;
  std::optional<int> nRank;
  std::string sName;
  std::string sClass;
  core::BubbleAnchor tbTalkPos;
  core::BubbleAnchor tbEmojiPos;
  std::optional<std::vector<std::string>> tbPictures;
  std::vector<int> tbWearing;
  bool bTaskStatus = false;  // it carries the task bubble
  std::string sUrl;          // the bubble last set on a pet

  // Of an encounter player.
  int nNeighborId = 0;
  std::string sAccount;
  std::optional<int> nPet;
  bool bSpecial = false;  // a senior, whom the player may respect

 private:
  void InitPerson(core::Sex sex, std::string name, int rank, std::vector<int> worn);
  std::vector<int> ChooseLook(const core::NpcSetting& setting) const;
  Number StartDelay(Start start) const;
  Point Offset(const core::BubbleAnchor& anchor) const;
  SceneId Captioned(SceneId figure);

  ScenePaintNpc tbPaintSceneNpc;
};

// The base of every NPC script, which adds OnDialog and, as a rule, chat lines.
class NpcClass : public NpcObject {
 public:
  using NpcObject::NpcObject;

  bool HasDialog() const final { return true; }
  Dialogue OnDialog() override = 0;
};

}  // namespace perlan::client
