// Gift boxes and presents between players: the requests, the check before the mailbox opens a box, and the answers
// with their async drops, the return-gift offer and the friendship points.
#pragma once

#include <string>

#include "client/group.h"
#include "core/gift/protocol.h"
#include "core/present/protocol.h"

namespace perlan::core {
struct GiftSetting;
}

namespace perlan::client {

// Boxes of one id sent and opened today.
struct GiftToday {
  int nSent = 0;
  int nOpened = 0;
};

class Gift final : public Group {
 public:
  static constexpr int SLOT = 23;
  using Group::Group;

  void Register() override;
  void Init() override;

  GiftToday GetGiftTodayInfo(int giftId) const;
  // False, with a box, when the rule refuses.
  bool SendGift(const std::string& account, const std::string& name, int giftId);
  // Whether the mailbox may reply that the box is opened.
  bool OpenGift(int giftId, const std::string& senderName);
  // Behind the waiting screen; false when the rule refuses.
  bool SendPresent(const core::PresentOrder& order);
  bool RandomPresent(const core::PresentDrawOrder& order);

  // Free boxes of one kind are limited per day by the VIP level: false, with a box, once today's are sent.
  bool CheckSendLimit(const core::GiftSetting& gift) const;

 private:
  void OnSendGift(const core::GiftReceipt& receipt, Outcome<core::GiftSettled> settled);
  void OnOpenGift(const core::GiftOpening& opening, Outcome<core::AsyncDropId> drop);
  void OnSendPresent(const core::PresentReceipt& receipt, Outcome<core::AsyncDropId> drop);
  void OnRandomPresent(const core::PresentDraw& draw, Outcome<core::AsyncDropId> drop);

  void OfferReturn(const core::GiftOpening& opening, const std::string& name);
  bool PickAsyncDrop(core::AsyncDropId drop, std::string_view name);

  // The other side's name, between a send or an open check and its answer.
  std::string partner_;
};

}  // namespace perlan::client
