// The three kinds of bubbles. A touched bubble turns into a bar, a touched bar does the work and fills, and the end of
// the fill finishes it. Of each kind at most one bar shows.
#pragma once

#include "client/activity/activity.h"
#include "client/scene/bubbles.h"
#include "client/task/task.h"

namespace perlan::client {

inline constexpr int OBJ_ID_BASE_SEARCH = 10000;
inline constexpr int OBJ_ID_BASE_TASK = 20000;
inline constexpr int OBJ_ID_BASE_FESTIVAL = 30000;

class BubbleKind : public SceneComponent {
 public:
  using SceneComponent::SceneComponent;
  virtual ~BubbleKind() = default;

  bool empty() const { return bubbles_.empty(); }
  void OnEvent(const host::SceneEvent& event);
  // Takes them all off the scene.
  void Clear();

 protected:
  struct Bubble {
    BubbleSpot place;
    std::string picture;
  };

  virtual void ShowBar(int id) = 0;
  virtual void OnBarTouched(int id) = 0;
  // The bar is still there.
  virtual void OnFillEnd(int id) = 0;

  void Add(int id, Bubble bubble);
  void Remove(int id);
  SceneId IdOf(int id) const { return {bubbles_.at(id).place.spot.layer, id}; }
  void Fill(int id, Number value, Number seconds);
  // All but the one whose bar shows.
  void ShowBubbles();
  void HideBubbles();

  std::map<int, Bubble> bubbles_;
  bool filling_ = false;

 private:
  void CloseBar();
  void EndFill();

  std::optional<int> hit_;
};

class SearchBubbles final : public BubbleKind {
 public:
  using BubbleKind::BubbleKind;

  void LoadSearch();
  void ForgetSpots() { spots_.reset(); }
  void ForgetTimes() { SearchTimeList.clear(); }

 private:
  Number CountUsablePoints() const;
  void ShowBar(int id) override;
  void OnBarTouched(int id) override;
  void OnFillEnd(int id) override;

  std::optional<std::vector<SearchSpot>> spots_;  // of this scene, once read
  TextMap<TimeStamp> SearchTimeList;
};

class TaskBubbles final : public BubbleKind {
 public:
  using BubbleKind::BubbleKind;

  void Load(TaskPops pops);

 private:
  TaskPop& PopOf(int id) { return round_.pops.at(id - OBJ_ID_BASE_TASK); }
  void ShowBar(int id) override;
  void OnBarTouched(int id) override;
  void OnFillEnd(int id) override;
  void DropRewards(const TaskPop& pop);

  TaskPops round_;
};

class FestivalBubbles final : public BubbleKind {
 public:
  using BubbleKind::BubbleKind;

  void Load();
  void OnImgActionOver(SceneId image);

 private:
  void ShowBar(int id) override;
  void OnBarTouched(int id) override;
  void OnFillEnd(int id) override;
  void LeaveFinishPicture(int id);

  std::map<int, FestivalPop> FestivalPopInfo;
  std::map<SceneId, int> animations_;  // the bubble that each plays for
};

}  // namespace perlan::client
