// The class of every film studio. From the first frame in which the held job of this studio has started, the studio
// stages it: the view and the player at the job's places, the job's costumes, the children and the invited star, and
// the bubbles that the player taps; when the progress is full or the time is up it ends the job and waits until the
// reward was taken.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/job/job.h"
#include "client/scene/guide_hint.h"
#include "client/scene/scene_class.h"
#include "client/scene/tap_bubbles.h"
#include "core/job/record.h"

namespace perlan::client {

class NpcObject;
struct StarContact;

class Studio final : public SceneClass, private TapBubbleScript {
 public:
  explicit Studio(Game& owner);

  void OnSpecialize(SceneSetting& setting) override;
  void OnEnter() override;
  void OnRefresh() override;
  void OnLeave() override;
  void OnObjActionOver(SceneId object, int action) override;
  void OnFinishJobSucess() override;
  void RefreshJobPop() override;

  void OnPopTouched(SceneId pop) override;
  void OnPopProgressTouched(SceneId bar) override;
  void OnSceneProgressScrollOver(SceneId bar) override;
  void OnSceneDraggingBegin() override;
  bool OnNpcChatTouched(SceneId figure) override;

 private:
  enum Status { STATUS_NONE = 1, STATUS_DOING, STATUS_OVER };

  // Life: studio.cpp.
  void RefreshAll();
  void RecoverJob(const core::JobRecord& job);
  void FinishJob();
  void OnJobOver();
  void MoveScene();
  void RecoverScene();
  void MoveCurtain();
  void WearJobCostume();
  std::shared_ptr<NpcObject> Director();

  // Bubbles, the star and the children: studio_pops.cpp.
  void RefreshPop(const core::JobRecord& job);
  void ShowPop(int id, const core::PopState& state);
  void HidePop(int id) { bubbles_.Hide(id); }
  void HideAllPop();
  void ShowInvitePop();
  void HideInvitePop();
  void RefreshStar(const core::JobRecord& job);
  void HideStar();
  void ShowBaby();
  void HideBaby();
  void ShowStarContact();
  bool OnInvite(const StarContact& contact);
  void ChatWithStar();
  void ChatWithBaby(core::Sex sex);
  void DrawBar(const TapBubble& bubble) override;
  void OnFillEnd(const TapBubble& bubble, bool barClosing) override;
  void DropPopReward(const TapBubble& bubble, std::optional<int> surprise);
  const core::PopSetting* PopRow(int id) const;

  // The newbie guide: studio_guide.cpp.
  void RefreshGuide();
  void ShowBubbleGuide();
  void OnGuideBubbleTouched(int id);
  void OnGuideBarTapped(int id);
  void OnGuideDragged(bool hadBar);
  void ShowChatGuide();
  void RemoveTalkGuide();
  void RemoveChatGuide();
  void ShowInviteGuide();
  void RemoveInviteGuide();
  void OpenGuideArrow(int layer, std::optional<Number> left, std::optional<Number> right);
  void CloseGuideArrow();
  bool IsInGroupOne() const;

  Status JobStatus = STATUS_NONE;
  const JobDesc* JobDesc_ = nullptr;
  std::optional<core::JobSetting> JobSetting_;
  TimerId JobOverTimer;
  bool SceneMoved = false;
  bool Curtain = false;
  bool CurtainMoving = false;
  std::vector<SceneId> CurtainList;

  TapBubbles bubbles_;
  std::map<int, std::optional<int>> surprises_;  // the surprise row of each bubble shown
  std::map<int, std::string> SurpriseDesc;
  std::shared_ptr<NpcObject> StarNpc;
  std::map<core::Sex, std::shared_ptr<NpcObject>> BabyNpc;
  std::optional<core::Sex> chattingChild_;  // the one that carries the chat icon

  GuideHint talkHint_;    // before the quiz and the start
  GuideHint bubbleHint_;  // "tap a bubble", or "tap again" over bubble 1 or 2
  std::optional<int> hintedBubble_;
  GuideHint chatHint_;
  GuideHint inviteHint_;
  std::optional<SceneId> downArrow_;
};

}  // namespace perlan::client
