/*
 * Builds the price text from two optional parts, cash first and then diamonds.
 */
#include "client/shared/price_question.h"

#include "base/text.h"

namespace perlan::client {

std::string PriceText(const core::Price& price) {
  return Text(price.cash > 0 ? Text(price.cash, "现金") : "", price.diamonds > 0 ? Text(price.diamonds, "钻石") : "");
}

}  // namespace perlan::client
