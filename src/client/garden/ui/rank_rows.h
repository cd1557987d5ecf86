// The rows of the garden's rankings and of a guardian star's fans: the portrait, the place, the value, the selected
// gardener on the stage and the ring that opens another player's card.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/shared/podium.h"
#include "client/shared/portrait_loader.h"
#include "core/garden/constants.h"
#include "core/garden/social_protocol.h"

namespace perlan::core {
class View;
}

namespace perlan::client {

class Window;

inline constexpr int GARDEN_RANK_FRAME_TAG = 4;

struct GardenRankRow {
  core::Gardener who;
  Number value = 0;
  std::optional<TimeStamp> time;  // when the value was reached
};

struct GardenRankLook {
  const char* valueIcon = "";
  bool remarkOnStage = false;   // the stage names a friend by her remark
  bool unselectRedraws = true;  // else the touched row keeps its frame while the card is open
};

class GardenRankRows {
 public:
  GardenRankRows(Window& window, GardenRankLook look);

  void SetTable(std::string list);
  // Sorts them: the higher value first, and at an equal value the earlier.
  void Fill(std::vector<GardenRankRow> rows);
  bool empty() const { return rows_.empty(); }
  // From 1.
  std::optional<int> PlaceOf(std::string_view account) const;
  void Select(int row);
  void Unselect(bool redraw);
  // The own ring only selects; another's opens her card, after which the row is selected again.
  void PressFrame(int row);

 private:
  void Draw(const class Cell& cell, int row);
  void Reload() const;

  Window& window_;
  GardenRankLook look_;
  std::string list_;
  std::vector<GardenRankRow> rows_;
  std::optional<int> selected_;
  std::optional<int> remembered_;
  Podium podium_;
  PortraitLoader portraits_;
};

// The lines of each ranking's rewards: "第1名：", "第2、3名：" or "第4-10名：" with the prize.
std::map<core::GardenRankType, std::string> GardenRankRewardTexts(const core::View& core);

}  // namespace perlan::client
