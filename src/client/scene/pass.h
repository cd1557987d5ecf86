// The pass over the current scene in every frame: the guide's doors, the door to a shoot, the NPCs of tasks, talks
// that start by themselves, and the reminders that wait for a quiet moment.
#pragma once

#include <memory>

#include "client/npc/npc_object.h"
#include "client/scene/auto_talk.h"
#include "client/scene/component.h"
#include "client/scene/steps.h"
#include "client/ui/window_id.h"

namespace perlan::core {
struct TaskNpcPos;
struct TaskRecord;
}  // namespace perlan::core

namespace perlan::client {

// The reminders that wait until nothing else claims the screen, in the order that the pass runs them. Each feature
// adds its own in its Register; each guards itself against showing twice.
enum class IdleCheck {
  PLAYER_LEVELUP,
  BABY_LEVELUP,
  GARDEN_LEVELUP,
  VIP_RIGHT_ITEM,
  ACCOUNT_BIND,
  UPGRADE,
  MAKER_INFO,
  TASK_GUIDE,
  USER_INFO,
  DRESS_RANK,
  NIXA_LOTTERY,
  TROUBLE_LOST_COSTUME,
  FIXED_TIME_WELFARE,
  RETURN_MAIL,
};

// What the pass asks of the features, which each fills in its Register.
struct PassSources {
  // The party's: whether the scene is where the one under way takes place. There, as on a date, the pass only looks
  // for a level-up and takes the bubbles away.
  std::function<bool(std::string_view scene)> IsPartyScene;
  // The shoot's: opens the door to the studio while the player is to go there.
  std::function<void()> OpenShootDoor;
  // The tasks': the new tasks, whose revision changes with them, and the talks that start by themselves.
  std::function<int()> GetNewTaskRevision;
  std::function<const std::vector<int>&()> GetNewTaskTable;
  std::function<std::vector<AutoTalkEntry>()> GetAutoTalkTaskInfo;
  // The task's window, which holds back the talks of a task until the player has read her first task, and which a
  // talk that starts by itself closes.
  WindowKey taskInfo;
  // While one of these shows, no talk starts by itself.
  std::vector<WindowKey> autoTalkHolds;
};

class ScenePass : public SceneComponent {
 public:
  using SceneComponent::SceneComponent;

  void SceneRefresh();

  // The task NPCs that stand in this scene, by position.
  const std::map<int, std::shared_ptr<NpcObject>>& GetTaskPosList() const { return visit_.NpcPosList; }
  // Whether the task's talk at that place can be held here and now.
  bool OwnsTaskPos(int taskId, const core::TaskNpcPos& place) const;
  // Gives an NPC its everyday bubble back after a task's talk, and frees its position.
  void RestoreTaskNpc(int npcId);
  void HideTaskNpc();
  bool IsAutoTalkTaskShow() const { return visit_.AutoTalkTaskShow; }

  void AddIdleCheck(IdleCheck slot, std::function<void()> check) { idleChecks_.Add(slot, std::move(check)); }
  PassSources pass;

 protected:
  void OnAutoMoveToPosOver();
  void ClearPass() { visit_ = {}; }

 private:
  struct Visit {
    std::map<int, int> TaskPosList;  // the task that owns each position
    std::map<int, std::shared_ptr<NpcObject>> NpcPosList;
    std::vector<std::shared_ptr<NpcObject>> TaskNpcList;
    std::map<int, std::optional<int>> RestoreNpcList;  // with the position that a running task's talk frees
    std::optional<std::pair<int, std::optional<int>>> AutoTalkTaskInfo;
    std::optional<int> AutoTalkTaskId;  // a visit serves the talks of one task only
    std::optional<int> AutoTalkNpcId;
    bool AutoTalkTaskShow = false;
  };

  void UnlockGuideDoors();
  bool IsPartyOrDateScene() const;
  bool PlaceTaskTalks(const core::TaskRecord& task);
  void PlaceOffers();
  const std::vector<int>& OffersHere();
  bool HoldsPosition(int taskId, const core::TaskNpcPos& place, const NpcObject& npc) const;
  void TakePosition(int taskId, const core::TaskNpcPos& place, const std::shared_ptr<NpcObject>& npc, bool prompt);
  void KeepTaskBubble(NpcObject& npc, bool prompt);
  void SteerAutoTalk();

  // The new tasks that a talk in this scene offers, in their order. A veteran has thousands of new tasks, too many
  // to look through in every frame, so the list is made again only when they or the scene change.
  struct Offers {
    int newTasks = -1;  // the revision of the new tasks
    std::string scene;
    std::vector<int> here;
  };

  Visit visit_;
  Offers offers_;
  SceneSteps<IdleCheck> idleChecks_;
};

}  // namespace perlan::client
