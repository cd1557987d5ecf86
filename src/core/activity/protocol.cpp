/*
 * Names the fields of the lottery ranking and the chat report as they travel; a report must name
 * its account, while the other fields here may be missing.
 */
#include "core/activity/protocol.h"

namespace perlan::core {

void LotteryLadderRow::Describe(Fields& io) {
  io.Optional("account", account);
  io.Optional("name", name);
  io.Optional("portrait", portrait);
  io.Optional("fame", fame);
  io.Optional("photo_frame", photo_frame);
  io.Optional("point", point);
}

void LotteryLadderInfo::Describe(Fields& io) {
  io.Optional("ladder", ladder);
  io.Optional("point", point);
}

void ChatReport::Describe(Fields& io) {
  io.Required("account", account);
  io.Optional("msg", msg);
}

}  // namespace perlan::core
