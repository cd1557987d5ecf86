// Chat channels and the marquee.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/group.h"
#include "common/filter.h"

namespace perlan::client {

// One public or academy chat message.
struct ChannelMessage {
  std::string sAccount;
  std::string sName;
  std::string sMsg;  // as sent, not masked
};

class Channel final : public Group {
 public:
  using Group::Group;

  void Init() override;

  // The first banned entry in a name, or nothing when it passes.
  std::optional<std::string> CheckNameFilter(std::string_view name) const;
  // The name with one "*" for each banned character.
  std::string MaskNameFilter(std::string_view name) const;
  // Without its line breaks.
  static std::string FilterReturn(std::string_view text);

  void CheckFixedTimeWelfare();

  // A message from another account arrived since public chat was last read.
  bool IsChannelUnread() const;
  // The newest public message since the last call, handed out once.
  std::optional<ChannelMessage> GetChannelNewMsg();
  // A red envelope waits to be grabbed, in that channel or in any.
  bool IsUnGrabRed(std::optional<int> channelType = {}) const;
  // Returns at once while the list is cached, and otherwise asks the server.
  void QueryRedEnvelope(int channelType, bool waiting);

 private:
  FilterDictionary nameDictionary_;
};

}  // namespace perlan::client
