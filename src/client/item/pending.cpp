#include "client/item/item.h"

namespace perlan::client {

std::string Item::GetItemShowPic(int, ShowType) const { return {}; }

}  // namespace perlan::client
