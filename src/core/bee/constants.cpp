/*
 * Builds the reward table of both rankings, in which a party's holder gets twice a member's items.
 */
#include "core/bee/constants.h"

namespace perlan::core {
namespace {

BeeRankBracket PartyBracket(int ladder, int surprises, int pearls) {
  return {.ladder = ladder,
          .holder_reward_item = {{BEE_SURPRISE_ITEM_ID, 2 * surprises}, {BEE_WISH_PEARL_ITEM_ID, 2 * pearls}},
          .member_reward_item = {{BEE_SURPRISE_ITEM_ID, surprises}, {BEE_WISH_PEARL_ITEM_ID, pearls}}};
}

BeeRankBracket MemberBracket(int ladder, int surprises) {
  return {.ladder = ladder, .reward_item = {{BEE_SURPRISE_ITEM_ID, surprises}}};
}

}  // namespace

// Brackets must stay in rising order of ladder. PartyBracket(3, 3, 2) serves places 2 and 3: 6 and
// 4 items for the holder, 3 and 2 for a member.
const std::map<BeeRankKind, std::vector<BeeRankBracket>> BEE_RANK_REWARD{
    {BEE_LIST_RANK, {PartyBracket(1, 5, 3), PartyBracket(3, 3, 2), PartyBracket(10, 2, 1)}},
    {BEE_MEMBER_RANK, {MemberBracket(1, 3), MemberBracket(3, 2), MemberBracket(10, 1)}},
};

}  // namespace perlan::core
