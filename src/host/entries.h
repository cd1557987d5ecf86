// What the host calls, on one thread and one call at a time. No exception comes back out: see App::ReportError.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/protocol.h"

namespace perlan::host {

struct ChannelFriend;

class Entries {
 public:
  virtual ~Entries() = default;

  // Once, first of all.
  virtual void Init() = 0;
  // Once a frame.
  virtual void OnRefresh() = 0;
  // True keeps the timer.
  virtual bool OnTimer(int id) = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;

  virtual void OnProtocol(const ProtocolMessage& message) = 0;
  virtual void OnDrop() = 0;
  virtual void OnDownloadDone(int request, int status) = 0;
  // The archive's path, and 0 for success.
  virtual void OnUnzipCallback(std::string_view path, int status) = 0;

  // The authentication text, or nothing for a failure.
  virtual void OnChannelLogin(const std::optional<std::string>& auth) = 0;
  virtual void OnChannelLogout() = 0;
  // The development edition has no channel, and asks the game for its own login screen instead.
  virtual void OnDeveloperLogin() = 0;
  virtual void OnChannelFriendList(const std::vector<ChannelFriend>& friends) = 0;
  virtual void OnRechargeCallback() = 0;
  // 0 for success.
  virtual void OnGetSmsCode(int result, std::string_view message) = 0;
  virtual void OnIntroVideoStopped() = 0;
};

}  // namespace perlan::host
