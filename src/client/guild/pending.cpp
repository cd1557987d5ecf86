#include "client/guild/guild.h"

namespace perlan::client {

bool Guild::ExchangeItem(ItemType, int, int) { return false; }

}  // namespace perlan::client
