// The services of the store or social app through which this edition is distributed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/time_stamp.h"

namespace perlan::host {

struct ChannelUserInfo {
  std::string sName;
  std::string sCity;
  std::optional<std::array<int, 3>> tbBirthday;  // year, month, day
  std::string sSign;
};

// One of a channel friend's roles in this game.
struct ChannelFriendRole {
  std::string zone;  // four characters of prefix, then the zone id
  std::string account;
};

struct ChannelFriend {
  std::string sChannelUserId;
  std::string sName;
  int nSex = 0;
  std::optional<Number> nDistance;  // in metres
  std::optional<TimeStamp> tbActiveTime;
  std::optional<std::string> sPortrait;  // a full address
  std::vector<ChannelFriendRole> tbZone;
};

struct Payment {
  std::string bill;
  std::string account;
  int goodsId = 0;
  int quantity = 1;
  Number price = 0;
  std::string product;
};

class Channel {
 public:
  virtual ~Channel() = default;

  virtual bool IsChannelReady() const = 0;
  // They end in OnChannelLogin and OnChannelLogout.
  virtual void ChannelLogin() = 0;
  virtual void ChannelLogout() = 0;
  // The outcome of the development edition's login screen, which the host passes on to OnChannelLogin.
  virtual void FinishDeveloperLogin(std::string_view account) = 0;
  // The own-account service has logged the player in.
  virtual void NotifyLogin(std::string_view token) = 0;

  virtual std::optional<ChannelUserInfo> GetChannelUserInfo() const = 0;
  // Whether the query started; OnChannelFriendList brings the answer.
  virtual bool QueryChannelFriendList() = 0;
  virtual bool InviteChannelFriend(std::string_view userId, std::string_view text) = 0;
  virtual void OpenPersonalCenter() = 0;
  virtual void OpenForum() = 0;

  // Whether the payment screen is up; OnRechargeCallback reports its end.
  virtual bool Recharge(const Payment& payment) = 0;

  virtual void SubmitData(std::string_view event, const std::vector<std::string>& values) = 0;
  virtual void RegisterRole(int zone, std::string_view account) = 0;
};

}  // namespace perlan::host
