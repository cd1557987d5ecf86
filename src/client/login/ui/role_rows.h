// A row of the lists of roles that this device has played, as the bound-role list and the recent-role list draw it,
// with the portraits that they fetch.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/time_stamp.h"
#include "client/ui/cells.h"

namespace perlan::client {

class Game;
class Window;

struct RoleRow {
  int zone = 0;
  std::string account;
  std::string zone_name;
  int rank = 1;
  int level = 1;
  std::optional<int> frame;
  std::string name;
  int sex = 0;
  std::optional<std::string> portrait;
};

enum PortraitStatus { STATUS_PORTRAIT_NONE = 1, STATUS_PORTRAIT_DOWNLOAD = 2, STATUS_PORTRAIT_DONE = 3 };

inline constexpr int ORDER_DELETE = 1;
inline constexpr int ORDER_SELECT = 15;

// Fetches each portrait once while the window is open, and redraws the table when one has come.
class Portraits {
 public:
  Portraits(Window& window, Table table);

  // The picture to show, and where its download stands.
  std::pair<std::string, PortraitStatus> GetPortrait(const RoleRow& role);
  void Clear() { PortraitUrlMap.clear(); }

 private:
  struct Fetch {
    PortraitStatus status = STATUS_PORTRAIT_NONE;
    std::string url;
  };

  Window& window_;
  Table table_;
  std::string PhotoSizeMiddle;
  std::map<std::string, Fetch> PortraitUrlMap;
};

// `portraitClick` makes the portrait a button, tagged ORDER_DELETE.
void DrawRoleRow(Game& game, const Cell& cell, const RoleRow& role, bool selected, Portraits& portraits,
                 bool portraitButton);

// Newest first; one without a time counts as the oldest.
bool NewerFirst(const std::optional<TimeStamp>& a, const std::optional<TimeStamp>& b);

}  // namespace perlan::client
