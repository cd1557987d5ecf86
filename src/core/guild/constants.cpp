/*
 * Holds the academy's lookup tables, keyed by post, adviser type or item, which the guild rules
 * consult to admit orders and work out rewards.
 */
#include "core/guild/constants.h"

namespace perlan::core {

const std::map<GuildPost, std::string_view> POST_NAME{
    {GUILD_MEMBER_TYPE_MASTER, "校长"}, {GUILD_MEMBER_TYPE_ELDERS, "辅导员"}, {GUILD_MEMBER_TYPE_NORMAL, "学员"}};

const std::map<AdviserType, AdviserStar> ADVISER_STAR{
    {ADVISER_REWARD_ESTIMATE, {5001, "image/ui/guild/adviser_estimate", "杂志名望", "image/ui/common/icon_fame", 0.3}},
    {ADVISER_REWARD_STUDIO, {5002, "image/ui/guild/adviser_studio", "拍摄金钱", "image/ui/common/icon_money1", 0.3}},
    {ADVISER_REWARD_DATE, {217, "image/ui/guild/adviser_date", "约会好感", "image/ui/common/icon_favor", 0.3}},
};

const std::map<AdviserType, std::vector<int>> ADVISER_TASK{
    {ADVISER_REWARD_ESTIMATE, {5001}}, {ADVISER_REWARD_STUDIO, {5002}}, {ADVISER_REWARD_DATE, {5003}}};

// The first place stands at index 0, so the fourth, at index 3, has 0.1. All three advisers share
// these rates.
constexpr std::array<Number, CONSULTANT_GUILD_MAX> LADDER_RATES{0.3, 0.2, 0.15, 0.1, 0.1, 0.05, 0.05, 0.05, 0.05, 0.05};

const std::map<AdviserType, std::array<Number, CONSULTANT_GUILD_MAX>> ADVISER_REWARD{
    {ADVISER_REWARD_ESTIMATE, LADDER_RATES},
    {ADVISER_REWARD_STUDIO, LADDER_RATES},
    {ADVISER_REWARD_DATE, LADDER_RATES}};

// Guild::c2sAddAdviserFavor also uses the keys as its list of accepted items, so a new row makes
// an item usable.
const std::map<int, Number> ADVISER_ITEM_ADD_FAVOR{{ADVISER_ITEM_ADD_FAVOR_LIMIT, 50},
                                                   {ADVISER_ITEM_ADD_FAVOR_DIRECT, 200}};
const std::map<int, Number> ADVISER_ITEM_SUB_FAVOR{{ADVISER_ITEM_SUB_FAVOR_LOW, 40},
                                                   {ADVISER_ITEM_SUB_FAVOR_HIGH, 160}};
// The two items that lower favour have no row, as they bring nothing back.
const std::map<int, int> ADVISER_REWARD_ITEM_COUNT{
    {ADVISER_ITEM_ADD_FAVOR_LIMIT, 1}, {ADVISER_ITEM_ADD_FAVOR_TASK, 2}, {ADVISER_ITEM_ADD_FAVOR_DIRECT, 4}};
const std::map<int, int> GUILD_ADVISER_ADD_WELFARE_POINT{{ADVISER_ITEM_ADD_FAVOR_TASK, 5},
                                                         {ADVISER_ITEM_ADD_FAVOR_DIRECT, 8}};

}  // namespace perlan::core
