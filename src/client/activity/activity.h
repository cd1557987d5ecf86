// Timed events, VIP and sign-in.
#pragma once

#include "base/value.h"
#include "client/group.h"
#include "core/shared/bubbles.h"

namespace perlan::client {

// One of today's bubbles of a festival.
struct FestivalPop : LayerPoint {
  int id = 0;
  int activity_id = 0;
  std::string desc;
  bool pop_dir = true;
  bool progress_dir = true;
  std::string pop_init_img;
  std::optional<std::string> pop_finish_img;
  std::optional<std::string> doing_anmi;
  bool used = false;
};

class Activity final : public Group {
 public:
  using Group::Group;

  void AutoShowActivityUi();

  void SyncEventSetting(const Value& events);

  void CheckVipRightItem();
  std::vector<FestivalPop> GetFestivalActivitySetting(std::string_view scene);
  void SaveUsedFestivalPopTable(int activityId, int popId);

  // Fills a slot of a jigsaw board with a piece; tells the player when that fails.
  bool UpdatePuzzle(int eventId, int pos, int pieceId);
  // Gives flowers in the flower-collecting event: true when they were given.
  bool AddPoint(int itemId, int count);
};

}  // namespace perlan::client
