/*
 * Leaves the recharge callback with an empty body, so calling it changes nothing.
 */
#include "client/ibshop/ibshop.h"

namespace perlan::client {

void IbShop::OnRechargeCallback() {}

}  // namespace perlan::client
