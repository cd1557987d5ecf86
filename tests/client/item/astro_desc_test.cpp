// Each star sign keeps the words that the lottery's fortune reads for it, in the order of its rows.
#include <string>
#include <vector>

#include "client/item/item.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class AstroDescriptions : public Journey {};

TEST_F(AstroDescriptions, ASignHoldsItsRowsInOrder) {
  Login(RichSave("{}"));
  const AstroSign* aries = game().Get<Item>().GetAstroSetting(1);
  ASSERT_TRUE(aries);
  ASSERT_GE(aries->descList.size(), 2u);
  EXPECT_EQ(aries->descList[0], "热情的白羊座今天运气不错。");
  EXPECT_EQ(aries->descList[1], "白羊座的幸运色是红色。");
}

}  // namespace
}  // namespace perlan::client
