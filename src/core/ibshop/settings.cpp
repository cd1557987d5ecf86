/*
 * Ties each column name of the two goods tables to the member that holds it, so a column renamed
 * in the data has to be renamed here too.
 */
#include "core/ibshop/settings.h"

#include "core/shared/columns.h"

namespace perlan::core {

void RechargeGoods::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("price", price);
  io.Required("reward_money3", reward_money3);
  io.Check(reward_money3 >= 0, "reward_money3", "negative");
  DescribeAmount(io, "return_money2", return_money2);
  DescribeAmount(io, "first_money2", first_money2);
  DescribeAmount(io, "daily_money2", daily_money2);
  // IsMonthCard looks at daily_money2 and not at this, so a lifetime alone makes no month card.
  io.Optional("lifetime", lifetime);
  io.Optional("reward_item", reward_item);
  DescribePath(io, "picture", picture, "image/ui/ibshop/");
  DescribePath(io, "pic_audit", pic_audit, "image/ui/ibshop/");
}

void IbGoods::Describe(Fields& io) {
  io.Required("id", id);
  DescribeAmount(io, "price2", price2);
  DescribeAmount(io, "reward_energy", reward_energy);
  DescribeAmount(io, "reward_money1", reward_money1);
}

}  // namespace perlan::core
