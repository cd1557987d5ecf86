// The class of every party hall. While the offered party is held here it puts up the receptionist's or the host's
// invitation; once the party runs it moves the player to the party's place, draws the bubbles that the player taps,
// the party's NPCs with their talks, and at the end picks up what lies about and opens the reward.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/scene/guide_hint.h"
#include "client/scene/places/place.h"
#include "client/scene/tap_bubbles.h"
#include "core/party/record.h"
#include "core/party/settings.h"

namespace perlan::client {

class NpcObject;

class PartyScene final : public PlaceScript, private TapBubbleScript {
 public:
  explicit PartyScene(Game& owner);

  void OnSpecialize(SceneSetting& setting) override;
  void OnEnter() override;
  void OnRefresh() override;
  void OnLeave() override;
  void OnObjActionOver(SceneId object, int action) override;

  void OnPopTouched(SceneId pop) override;
  void OnPopProgressTouched(SceneId bar) override;
  void OnSceneProgressScrollOver(SceneId bar) override;
  void OnSceneDraggingBegin() override;
  bool OnNpcChatTouched(SceneId figure) override;

 private:
  enum PartyStatus { STATUS_NONE = 1, STATUS_ORDERED, STATUS_DOING, STATUS_OVER };

  // Life: party_scene.cpp.
  void RefreshAll();
  void RecoverParty(const core::PartyRecord& party);
  void FinishParty();
  void OnRewardClosed();
  void MoveScene();
  void RecoverScene();
  std::shared_ptr<NpcObject> Waitress();
  void ShowHost();
  void HideHost();

  // Bubbles and taps: party_pops.cpp.
  void RefreshPop();
  void HideAllPop() { bubbles_.HideAll(); }
  void DrawBar(const TapBubble& bubble) override;
  void OnFillEnd(const TapBubble& bubble, bool barClosing) override;
  void DropPopReward(const TapBubble& bubble);
  Number FavorRate() const;

  // The party's NPCs, their talks and the host's greeting: party_talk.cpp.
  void RefreshNpc();
  void HideNpc();
  Dialogue GetNpcDialog(const core::PartyEvent& event, int npcId, size_t step);
  void FinishNpcChat(const core::ChatOption& option, int npcId);
  Dialogue GetHostDialog();

  // The newbie guide: party_guide.cpp.
  void ShowEnterGuide();
  void RefreshGuide();
  void OnGuidePartyShown(const core::PartyRecord& party);
  void OnGuideBubbleTouched(int id);
  void OnGuideBarTapped();
  void OnGuideDragged();
  void OnGuideEventDue(const core::PartyRecord& party);
  void RemoveEventGuide() { eventHint_.Remove(stage); }
  bool GuideAt(int step) const;
  bool Progressless() const;

  void ShowHint(GuideHint& hint, int layer, const char* image, std::string_view words, Point place);

  PartyStatus PartyStatus_ = STATUS_NONE;
  std::optional<core::PartySetting> PartySetting_;
  TapBubbles bubbles_;
  std::optional<int> StarId;
  std::shared_ptr<NpcObject> HostNpc;
  std::map<int, std::shared_ptr<NpcObject>> NpcList;
  bool SceneMoved = false;
  TimerId PartyEndTimer;
  GuideHint talkHint_;    // "begin the interview", "enter the party", "talk to enter the launch"
  GuideHint bubbleHint_;  // "tap a bubble", or "tap again" beside bubble 1, 2 or 3
  bool bubblePointer_ = false;
  GuideHint eventHint_;
  std::optional<SceneId> arrows_;
};

void RegisterPartyScene(Scene& scene);

}  // namespace perlan::client
