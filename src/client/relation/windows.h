// The windows of friends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "client/ui/window_id.h"

namespace perlan::client {

// A friend of the lists, as a picker hands it over.
struct FriendEntry {
  std::string sAccount;
  std::string sName;
};

// Turns the friend screen into a picker: each row gets a button.
struct FriendPickerOption {
  std::string sLabel;
  std::function<bool(const FriendEntry&)> fnBtnCallback;  // true keeps the screen open
  std::string sType;                                      // "send_wedding_candy" greys who had their share of send_id
  std::optional<int> send_id;
};

class FriendApi {
 public:
  virtual ~FriendApi() = default;
  virtual void RefeshTableView(std::string_view control) = 0;
};
inline constexpr WindowId<std::optional<FriendPickerOption>, FriendApi> UI_FRIEND{"UI_FRIEND"};

}  // namespace perlan::client
