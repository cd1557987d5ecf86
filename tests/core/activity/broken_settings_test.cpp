// A broken row of the activity settings stops the start and names its file and its column.
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class BrokenActivitySettingsTest : public RulesTest {
 protected:
  // Returns the start's error with this text in place of the file, or an empty string when the
  // start goes through. The file's former text is put back before returning; a broken table left
  // behind could stop the start of a later case and hide its own error.
  std::string ErrorWith(std::string_view path, const std::string& text) {
    const std::optional<std::string> before = files.GetSetting(path);
    files.Override(path, text);
    const std::string error = StartError();
    files.Override(path, before);
    return error;
  }
};

TEST_F(BrokenActivitySettingsTest, EachCheckedColumnIsNamedAfterThePath) {
  const std::string welfare = "/common/activity/vip_welfare.csv";
  const std::string active = "/common/activity/daily_active.csv";
  const std::string reward = "/common/activity/daily_active_reward.csv";
  const std::string series = "/common/activity/series_recharge.csv";
  // For ids, days and amounts, an empty cell, 0 and -1 all break the rule of a number above 0. In
  // the last three cases the series are checked by id: days 1, 2, 4 lack day 3, and days 3, 2 lack
  // day 1, while days 2, 1 of series 1 beside day 1 of series 3 pass.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {welfare, "id,req_vip\n0,1\n", ":id必须为大于0的数字"},
      {welfare, "id,req_vip\n1,\n", ":req_vip必须为大于0的数字"},
      {welfare, "id,req_vip\n1,0\n", ":req_vip必须为大于0的数字"},
      {active, "id,type,point\n,login,10\n", ":id必须为大于0的数字"},
      {active, "id,type,point\n1,,10\n", ":type不能为空！"},
      {active, "id,type,point\n1,login,0\n", ":point必须为大于0的数字"},
      {reward, "id,need_point\n-1,30\n", ":id必须为大于0的数字"},
      {reward, "id,need_point\n1,\n", ":need_point必须为大于0的数字"},
      {series, "id,day,need_recharge\n1,0,60\n", ":day必须为大于0的数字"},
      {series, "id,day,need_recharge\n1,1,0\n", ":need_recharge必须为大于0的数字"},
      // The days of a series run from 1 without a gap, in any order of the rows.
      {series, "id,day,need_recharge\n1,1,60\n1,2,60\n1,4,60\n", ":id为1的连续充值活动day配置有问题"},
      {series, "id,day,need_recharge\n2,3,60\n2,2,60\n", ":id为2的连续充值活动day配置有问题"},
      {series, "id,day,need_recharge\n1,2,60\n1,1,60\n3,1,60\n", ""},
  };
  for (const auto& [path, table, message] : cases) {
    EXPECT_EQ(ErrorWith(path, table), message.empty() ? "" : path + message) << table;
  }
}

}  // namespace
}  // namespace perlan::core
