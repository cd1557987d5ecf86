// The mailbox's unread count, and what decides whether the player may speak in public.
#pragma once

#include <string_view>
#include <vector>

#include "core/group.h"
#include "core/shared/spent.h"

namespace perlan::core {

enum MsgPage : int;
enum MsgType : int;
struct ChannelPost;
struct MailRecord;

struct SilenceInfo {
  Number secondsLeft = 0;
  std::optional<Number> price;  // of one message spoken anyway, where that is allowed
};

// What the last public message cost, kept for its refund.
struct PunishChatMoney {
  Spent spent;
  TimeStamp time;
};

class MeChat : public CorePart {
 public:
  using CorePart::CorePart;

  int GetUnreadMsgCnt() const;
  bool AddUnreadMsgCnt(int count);
  bool SubUnreadMsgCnt(int count);
  bool RefreshMsgList();
  bool UpdateMsgList(const std::optional<std::vector<MailRecord>>& list);
  std::optional<MsgPage> GetPageByMsgType(MsgType type) const;

  bool IsChannelMsgOpened() const;
  bool OpenChannelMsg();
  bool CloseChannelMsg();
  std::optional<TimeStamp> GetLastChannelMsgTime() const;
  // Neither blank nor too long, and showable on one line (Texts::IsShowable).
  bool IsChatText(std::string_view text) const;
  bool SendChannelMsg(const ChannelPost& post, TimeStamp now);

  // Whether the server has said yet if the player is silenced.
  bool IsSilenceKnown() const;
  // Nothing while the player may speak.
  std::optional<SilenceInfo> GetSilenceInfo(TimeStamp now) const;
  std::optional<PunishChatMoney> GetPunishChatMoney() const;
  void SetPunishChatMoney(std::optional<PunishChatMoney> money);
};

}  // namespace perlan::core
