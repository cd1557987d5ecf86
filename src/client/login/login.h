// From the channel login into the game, and out again.
#pragma once

#include <optional>
#include <string>

#include "client/group.h"
#include "client/runtime/client.h"
#include "client/runtime/handles.h"
#include "core/player/session.h"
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

  void Register() override;

  std::optional<host::SystemInfo> GetSystemInfo();
  std::optional<int> GetNixa2BrivaneZone() const;
  std::optional<std::string> GetBrivaneToken(bool brivanePackage) const;

  void OnChannelLogin(const std::optional<std::string>& auth);
  void OnChannelLogout();
  void OnDrop();

  // Connects to a game server and asks it to log the role in.
  void LoginWith(std::string_view address, int port, const GameAccount& role);
  void EnterGame();
  void LeaveGame();
  bool GetEnterGameStatus() const { return EnterGameStatus; }
  void Logout();

  void CheckMakerInfo();

  // The editions that pay through the maker's account.
  bool IsNixaPackage() const;
  bool IsRavuOldPkg() const;
  // Asks the pay service how this edition pays. Gives the query's address, or nothing when it couldn't be sent.
  std::optional<std::string> QueryPackageList(HttpCallback callback, std::optional<int> channelId = {},
                                              std::optional<int> packageId = {});
  // "错误" with the text; closing it logs the player out.
  void ErrorMsgBox(std::string text);

 private:
  void OnLogin(const LoginAnswer& answer);

  std::string CurrentAccount;
  RefreshId GameRefreshId;
  bool Logged = false;
  bool EnterGameStatus = false;
};

}  // namespace perlan::client
