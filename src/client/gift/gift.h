// Gift boxes and presents between players: the requests, the check before the mailbox opens a box, and the answers
// with their async drops, the return-gift offer and the friendship points.
#pragma once

#include <string>

#include "client/group.h"
#include "core/gift/protocol.h"
#include "core/present/protocol.h"

namespace perlan::client {

// Boxes of one id sent and opened today.
struct GiftToday {
  int nSent = 0;
  int nOpened = 0;
};

class Gift final : public Group {
 public:
  using Group::Group;

  GiftToday GetGiftTodayInfo(int giftId) const;
  // False, with a box, when the rule refuses.
  bool SendGift(const std::string& account, const std::string& name, int giftId);
  // Whether the mailbox may reply that the box is opened.
  bool OpenGift(int giftId, const std::string& senderName);
  // Behind the waiting screen; false when the rule refuses.
  bool SendPresent(const core::PresentOrder& order);
  bool RandomPresent(const core::PresentDrawOrder& order);
};

}  // namespace perlan::client
