// Chat bubbles: the frames around a player's chat lines, bought with garden coins and put on one at a time.
#pragma once

#include "core/activity/settings.h"
#include "core/chat_pop/protocol.h"
#include "core/group.h"

namespace perlan::core {

class ChatPop final : public Rules<ChatPop> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 28;

  void Register(Sync& sync) override;
  void Init() override;

  const std::vector<ChatPopSetting>& GetChatPopSetting() const { return settings_; }
  const ChatPopSetting* GetChatPopSetting(int id) const;

 private:
  bool c2sBuyChatPop(int id);
  bool c2sUseChatPop(int id);

  std::vector<ChatPopSetting> settings_;
};

}  // namespace perlan::core
