/*
 * Answers the calls below with fixed results: zero boxes sent and opened, and false for the sends
 * and the open check.
 */
#include "client/gift/gift.h"

namespace perlan::client {

GiftToday Gift::GetGiftTodayInfo(int) const { return {}; }
bool Gift::SendGift(const std::string&, const std::string&, int) { return false; }
bool Gift::OpenGift(int, const std::string&) { return false; }
bool Gift::SendPresent(const core::PresentOrder&) { return false; }
bool Gift::RandomPresent(const core::PresentDrawOrder&) { return false; }

}  // namespace perlan::client
