// The class of every date spot. It lets the player invite a star through the invite bubble and the contact book,
// stands the star at the spot, and, from the frame in which the rules hold a begun date here, stages the date: the
// star's bubble, the bubbles that the player taps, the time limit, and the end with its grade.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "client/scene/guide_hint.h"
#include "client/scene/scene_class.h"
#include "client/scene/tap_bubbles.h"
#include "core/date/record.h"
#include "core/date/settings.h"

namespace perlan::client {

class NpcObject;
class Scene;
struct StarContact;
struct Dialogue;

class DateSpot final : public SceneClass, private TapBubbleScript {
 public:
  explicit DateSpot(Game& owner);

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
  enum Status { STATUS_NONE = 1, STATUS_ENTER, STATUS_INVITE, STATUS_DOING, STATUS_OVER };

  // The spot and its staging: date_spot.cpp.
  void RefreshAll();
  void RefreshSpot();
  void RefreshInvite(int starId);
  void RefreshStar();
  void RecoverDate(const core::DateRecord& date);
  void OnDateOver();
  void FinishDate();
  void MoveScene();
  void RecoverScene();
  void ShowInvitePop();
  void HideInvitePop() { bubbles_.HideInvite(); }
  void ShowReceptionistChat();
  void HideReceptionistChat();
  void HideStar();
  void SetStarBubble(std::string_view image);
  void ShowStarContact();
  bool OnInvite(const StarContact& contact);
  const core::DateStage* Stage() const;
  Number TopProgress(const core::DateRecord& date) const;
  const DatePositions* Positions() const;

  // The guide of the first dates: date_guide.cpp.
  bool TaskRunning() const;
  void AddInviteGuide(bool starInvited);
  void RemoveGuide();
  void ShowMixBarArrow();
  void RefreshGuideArrow();

  // The bubbles: date_pops.cpp.
  void RefreshPop(const core::DateRecord* date);
  void ShowPop(int id, int done, int needed);
  void HidePop(int id) { bubbles_.Hide(id); }
  void HideAllPop() { bubbles_.HideAll(); }
  void HideProgress() { bubbles_.HideProgress(); }
  void DrawBar(const TapBubble& bubble) override;
  void OnFillEnd(const TapBubble& bubble, bool barClosing) override;
  void DropPopReward(const TapBubble& bubble);
  Number FavorRate() const;

  // What the star says: date_talk.cpp.
  Dialogue GetStarDialog();
  Dialogue GetHonorariumDialog(const core::DateTroubleRecord& trouble);
  Dialogue GetEventDialog();
  Dialogue GetQuickDateDialog();
  void AnswerEvent(bool right, int emoji);
  void CancelDate();
  void OnQuickDate();
  void DropQuickReward(const core::QuickDateResult& reward);

  Status DateStatus = STATUS_NONE;
  std::optional<core::SpotSetting> SpotSetting;
  std::optional<core::DateSetting> DateSetting;
  TimerId DateOverTimer;
  std::optional<int> StarId;
  std::shared_ptr<NpcObject> StarNpc;
  std::optional<std::string> starBubble_;  // what the star's bubble shows
  std::shared_ptr<NpcObject> Receptionist;
  bool SceneMoved = false;
  bool ChatShow = false;
  GuideHint guide_;                                      // GuideImgId and GuideTxtId
  mutable std::pair<int, bool> taskRunning_{-1, false};  // the record's revision, and TaskRunning's answer at it
  TapBubbles bubbles_;
};

void RegisterDateSpot(Scene& scene);

}  // namespace perlan::client
