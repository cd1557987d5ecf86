// The academy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/channel/channel.h"
#include "client/group.h"
#include "core/guild/constants.h"
#include "core/guild/views.h"
#include "core/item/constants.h"

namespace perlan::client {

class Guild final : public Group {
 public:
  using Group::Group;

  void Register() override;
  // The academy that holds that adviser in this logic week.
  std::optional<std::string> GetAdviserBelong(core::AdviserType type) const;
  // The academy shop: true when the rule took the order, which then shows what it gave.
  bool ExchangeItem(core::ItemType goodsType, int goodsId, int count);
  // An academy reward can be taken.
  bool CheckGuildTips();
  bool IsGuildMsgUnread() const;
  // The newest academy message since the last call, handed out once.
  std::optional<ChannelMessage> GetGuildNewMsg();
  // Asks for the player's academy record; false when the player has none or a query waits.
  bool QueryMyGuild();
  // The academy record last answered; null while there is none.
  const core::GuildRecord* GetGuildInfo() const;
  // An adviser news told which academy holds that adviser since then.
  void UpdateAdviserBelong(core::AdviserType type, std::optional<TimeStamp> time, const std::string& academy);
  // The academy chat, as public chat has it: the list newest first, null until it is answered.
  bool QueryGuildChatList();
  const std::vector<ChannelMessage>* GetGuildMsgList();
  bool SendGuildMsg(const std::string& msg);
};

}  // namespace perlan::client
