// Public chat and the marquee: the public feed while the chat screen holds it open, the marquee queue that plays
// horns, envelopes, effects, presents, brags and notices over every screen, the advert patterns that hide spam, the
// login block list, the chat bubble styles, and the name dictionary by which players' names are masked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/lists.h"
#include "base/time_stamp.h"
#include "base/value.h"
#include "client/channel/messages.h"
#include "client/group.h"
#include "client/runtime/handles.h"
#include "core/activity/settings.h"
#include "core/player/chat_protocol.h"

namespace perlan::client {

struct HttpAnswer;

class Channel final : public Group {
 public:
  static constexpr int SLOT = 40;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // The first banned entry in a name, or nothing when it passes.
  std::optional<std::string> CheckNameFilter(std::string_view name) const;
  // The name with one "*" for each banned character.
  std::string MaskNameFilter(std::string_view name) const;

  // The public feed without adverts, newest first; null while none is held. Clears the newest message and the mark.
  const std::vector<ChannelMessage>* GetChannelMsgList();
  // The newest public message since the last call, handed out once.
  std::optional<ChannelMessage> GetChannelNewMsg();
  // A message from another account arrived since public chat was last read.
  bool IsChannelUnread() const;
  // Each is sent at once; false when the rule refuses.
  bool SendChannelMsg(const std::string& msg, bool horn = false, bool hornFree = false, bool punish = false);
  bool QueryChannelList();
  bool CloseChannel();
  // A public message as if pushed; the chat screen shows the silence notice so.
  void OnSyncChannelMsg(const core::ChannelFeedItem& item, std::optional<core::AsyncDropId> drop = {});
  // Nothing for an effect without settings.
  std::optional<std::string> GetEffectMsg(const core::ChannelPush& push) const;
  // "" for a present without settings. The names go in as they stand.
  std::string GetPresentMsg(int presentId, std::string_view sender, std::string_view receiver) const;

  // The accounts whose chat the player hides until the next login.
  std::vector<std::string> GetFilterAccount() const;
  void AddFilterAccount(const std::string& account);
  void RemoveFilterAccount(const std::string& account);
  bool IsAccountFiltered(std::string_view account) const;
  bool IsFilterAccount(std::string_view account) const { return IsAccountFiltered(account); }

  // Position 1 is the head, which plays last; a negative one is the tail, which plays next; none or one out of
  // range is the head.
  void AddHorn(MarqueeEntry entry, std::optional<int> position = {});
  std::optional<MarqueeEntry> GetHorn();
  void StartHorn();
  // Plays the entry at the tail once nothing covers the screen; false once the queue is empty.
  bool CheckHorn();

  // The default bubble without an id, and always in the starter edition.
  core::ChatPopSetting GetChatPopSetting(std::optional<int> chatPop) const;

 private:
  struct AdvertPatterns {
    std::vector<std::string> qq;
    std::vector<std::string> ads;

    void Describe(auto& io) {
      io.Optional("qq", qq);
      io.Optional("ads", ads);
    }
  };

  void RequestAdverts();
  void SetAdsMsgList(const HttpAnswer& answer);
  bool CheckMsgIsAds(std::string_view text, std::string_view account) const;
  ChannelMessage FromEnvelope(const core::RedEnvelopeRecord& record) const;
  ChannelMessage FromPush(const core::ChannelPush& push) const;
  void OnSyncOpenChannelMsg(const std::vector<core::ChannelFeedItem>& items);
  void OnPush(const core::ChannelFeedItem& item, Outcome<core::AsyncDropId> drop);
  void OnSendChannelMsg(const core::ChannelPush& answer);
  void OnBroadcast(const core::BroadcastNotice& notice);
  void EndHornTimer();

  // Masking a name searches the whole dictionary, and lists show the same few names over and over.
  mutable TextMap<std::string> maskedNames_;
  AdvertPatterns adverts_;
  std::optional<std::vector<ChannelMessage>> list_;
  std::optional<ChannelMessage> newest_;
  bool unread_ = false;
  std::vector<std::string> blocked_;
  std::vector<MarqueeEntry> marquee_;  // the head first; the last plays next
  TimerId hornTimer_;
};

}  // namespace perlan::client
