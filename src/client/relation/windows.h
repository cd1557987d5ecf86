// The windows of friends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/time_stamp.h"
#include "client/ui/window_id.h"
#include "core/avatar/constants.h"
#include "core/constants.h"

namespace perlan::client {

// One row of the friend, follow or black list, as a picker hands it over. Black-list rows have no level, distance,
// activity, portrait or frame.
struct FriendEntry {
  std::string sAccount;
  std::string sName;  // as received: shown through the remark and the name filter
  core::Sex nSex = core::PLAYER_FEMALE;
  int nLevel = 0;
  int nVip = 0;
  Number nFame = 0;
  int nRank = 1;
  std::optional<Number> nDistance;  // in metres
  std::optional<TimeStamp> tbActiveTime;
  std::optional<std::string> sPortrait;  // a "?" where the size goes
  core::WornList tbWearing;
  std::optional<int> nPhotoFrame;
  bool bChannelFriend = false;  // also a friend in the social app
  std::string sChannelUserId;   // rows of the channel page only
};

// Turns the friend screen into a picker: the friends page only, and each row gets a button.
struct FriendPickerOption {
  std::string sLabel;
  std::function<bool(const FriendEntry&)> fnBtnCallback;                  // true keeps the screen open
  std::function<bool(const FriendEntry&)> fnFilter;                       // lists only the friends it accepts
  std::function<bool(const FriendEntry&, const FriendEntry&)> fnCompare;  // a strict weak order; fame first without
  std::string sType;  // "dress_vote", "invite_bee" or "send_wedding_candy" (greys who had their share of send_id)
  std::optional<int> send_id;
};

class FriendApi {
 public:
  virtual ~FriendApi() = default;
  virtual void RefeshTableView(std::string_view control) = 0;
};
inline constexpr WindowId<std::optional<FriendPickerOption>, FriendApi> UI_FRIEND{"UI_FRIEND"};

}  // namespace perlan::client
