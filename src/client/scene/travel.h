// Stations and airports, and their lists of destinations.
#pragma once

#include "client/scene/component.h"
#include "client/scene/steps.h"

namespace perlan::client {

// Who takes part when the player opens a station's first list, once its guide arrow shows.
enum class TrafficOpened { GUIDE };

class SceneTravel : public SceneComponent {
 public:
  using SceneComponent::SceneComponent;

  void LoadTraffic();
  bool IsAirportListOpen() const { return AirportListOpen.has_value(); }

  // In a feature's Register.
  void AddStep(TrafficOpened slot, std::function<void()> step) { opened_.Add(slot, std::move(step)); }

 protected:
  // Both are false for what is none of theirs.
  bool OnTrafficTrigger(SceneId trigger);
  bool OnTrafficListTouched(SceneId list, int row);
  void ClearTravel();

 private:
  struct OpenList {
    SceneId trigger;
    SceneId nSelectListId;
    int AirportListPage = 0;
  };

  const TrafficPoint& PointOf(SceneId trigger) const;
  void AdjustDestinations(std::vector<TrafficDestination>& destinations) const;
  bool RefusesToOpen() const;
  bool RefusesDestination(std::string_view destination) const;
  void ShowGuideArrow();
  void RemoveGuideArrow();
  void SetTrafficSection(SceneId trigger, int page);
  host::SelectionRow MakeRow(const TrafficDestination& destination) const;
  void CloseList();
  void Depart(const TrafficDestination& destination, Vehicle vehicle);

  std::map<SceneId, size_t> TrafficInfo;  // the point of each bubble
  std::optional<OpenList> AirportListOpen;
  SceneId GuideArrow;
  SceneSteps<TrafficOpened> opened_;
};

}  // namespace perlan::client
