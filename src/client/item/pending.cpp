/*
 * Gives the item group empty set-up and blank or zero answers, so callers get no pictures and no
 * waiting draws.
 */
#include "client/item/item.h"

namespace perlan::client {

void LotterySupport::Register() {}
void LotterySupport::Init() {}
int LotterySupport::GetLuckyCardCount() const { return 0; }
void Item::Register() {}
void Item::Init() {}
std::string Item::GetItemIcon(int, int) const { return {}; }
std::string Item::GetItemShowPic(int, ShowType) const { return {}; }

}  // namespace perlan::client
