// From the channel login into the game, and out again.
#pragma once

#include <optional>
#include <string>

#include "base/time_stamp.h"
#include "base/value.h"
#include "client/group.h"
#include "host/app.h"

namespace perlan::client {

struct ZoneInfo {
  int zone = 0;
  std::string name;
};

class Login final : public Group {
 public:
  using Group::Group;

  const ZoneInfo* GetZoneInfo() const;

  std::optional<host::SystemInfo> GetSystemInfo();
  std::optional<int> GetNixa2BrivaneZone() const;
  std::optional<std::string> GetBrivaneToken(bool brivanePackage) const;

  void OnChannelLogin(const std::optional<std::string>& auth);
  void OnChannelLogout();
  void OnDrop();

  void EnterGame();
  void LeaveGame();
  bool GetEnterGameStatus() const { return EnterGameStatus; }
  void Logout();

 private:
  bool Logged = false;
  bool EnterGameStatus = false;
};

}  // namespace perlan::client
