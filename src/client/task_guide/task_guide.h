// Leads the player, one hop a frame, to where the next step of a task is done.
#pragma once

#include "client/task_guide/route_graph.h"

namespace perlan::client {

// What the player is asked to press.
enum GuideStatus {
  GUIDE_STATUS_CLICK_CITY = 1,
  GUIDE_STATUS_CLICK_TRAGGER,
  GUIDE_STATUS_CLICK_NPC_POP,
  GUIDE_STATUS_CLICK_AGENT_POP,
  GUIDE_STATUS_CLICK_MANAGER_POP,
  GUIDE_STATUS_CLICK_ART_DIRECTOR_POP,
  GUIDE_STATUS_CLICK_NPC,
  GUIDE_STATUS_CLICK_READ_TEXT,
  GUIDE_STATUS_CLICK_LUCKY_CAT,
};

enum SceneStatus { SCENE_STATUS_ON_THE_WAY = 1, SCENE_STATUS_IS_CUR_SCENE, SCENE_STATUS_NOT_FIND_WAY };

struct GuideInfo {
  std::optional<int> nTaskId;  // absent while no navigation runs
  std::optional<int> nSubTaskId;
  int nGuideCount = 0;  // only the first step shows messages
  std::optional<GuideStatus> nStatus;
  std::string sSrcScene;  // the hop last pointed at
  std::string sDstScene;
  std::optional<int> nJobId;  // 0 is any job
  bool guild_view = false;    // an interview is to be booked on the academy's screens
};

class TaskGuide final : public Group, public RouteGraph {
 public:
  static constexpr int SLOT = 10;
  explicit TaskGuide(Game& owner) : Group(owner), RouteGraph(owner) {}

  void Register() override;
  void OnEnterGame() override;
  void OnRefresh();

  // The player's preference.
  bool IsGuide() const;
  // False when the first step finds that it can't lead her.
  bool StartGuide(int taskId);
  void StopGuide();
  // Takes the arrow away, and pauses or resumes.
  void ClearGuide(bool intermit = false);
  void RemoveIntermit() { Intermit = false; }
  void DelGuideArrow();

  const GuideInfo& GetCurGuideInfo() const { return CurGuideInfo; }
  void SetCurGuideInfoStatus(GuideStatus status) { CurGuideInfo.nStatus = status; }
  std::optional<int> GetCurGuideTask() const { return CurGuideInfo.nTaskId; }

  // What the screens on the way highlight.
  std::optional<std::string> GetGuideNextScene(bool closeArrow);
  std::optional<int> GetGuideJobId() const { return CurGuideInfo.nJobId; }
  std::optional<int> GetGuideEstimateId() const;
  bool GetGuideInterviewStatus() const { return CurGuideInfo.guild_view; }

 private:
  friend class Guidance;

  struct Arrow {
    Spot spot;  // what it points at
    std::string sScene;
    SceneId wnd;
    std::optional<int> nNpcId;
  };

  bool GuideTask();
  void Tell(std::string text);
  bool IsFirstStep() const { return CurGuideInfo.nGuideCount == 0; }

  SceneStatus GuideToScene(const std::string& target);
  void PointAtHop(const std::string& from, const std::string& to);
  void ShowGuideArrow(Spot spot, Number rise);
  void PlaceArrow(Spot spot, Number rise, std::optional<int> npcId = {});
  void MoveScene(Spot spot);
  void MoveToNpc(int npcId);
  Number GetLayerAr(int layer);

  GuideInfo CurGuideInfo;
  std::optional<Arrow> GuideArrow;
  bool Intermit = false;
  std::string SceneMove;  // where the camera has been panned already
  TextMap<std::map<int, Number>> SceneLayerAr;

  // Each base has these two of its own.
  Game& game = Group::game;
  const core::View& core = Group::core;
};

}  // namespace perlan::client
