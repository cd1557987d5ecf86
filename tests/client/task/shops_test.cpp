#include <set>

#include "client/main_screen/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/task/task.h"
#include "client/task/windows.h"
#include "core/me/me.h"
#include "core/task/task.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class TaskShops : public Journey {
 protected:
  void Unlock(std::string_view property) {
    const std::string name(property);
    OnBoth([this, name](core::Core& side) { side.Get<core::Me>().SetTaskProperty(name, game().Now()); });
  }
};

TEST_F(TaskShops, TaskGoodsAreBoughtWithPaidDiamondsOnly) {
  Login(PastGuideSave(R"({"base": {"money2": 5000, "money3": 30}})"));
  Unlock("perlan_gift_shop");
  Open(UI_TASK_GOODS);
  ASSERT_TRUE(IsOpen(UI_TASK_GOODS));
  EXPECT_EQ(TextOf(UI_TASK_GOODS, "TxtTitle"), "珀岚的推荐");
  EXPECT_EQ(TextOf(UI_TASK_GOODS, "ImgGoods1"), "image/ui/activity/task_goods_1");
  EXPECT_EQ(TextOf(UI_TASK_GOODS, "ImgGoods2"), "image/ui/activity/task_goods_2");
  // The hours as they are, the minutes and seconds with two digits.
  EXPECT_EQ(TextOf(UI_TASK_GOODS, "TxtCountdown"), "抢购倒计时：23:59:59");
  Tap("BtnBuy1");
  EXPECT_EQ(BoxText(), "是否愿意花费10付费钻石购买？(当前拥有30付费钻石和5000免费钻石)");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "裁缝材料包×1");
  Tap("BtnOk");
  EXPECT_EQ(base().nMoney3, 20);
  EXPECT_EQ(base().nMoney2, 5000);
  EXPECT_EQ(TextOf(UI_TASK_GOODS, "BtnBuy1"), "已购买");
  EXPECT_FALSE(At(UI_TASK_GOODS, "BtnBuy1").IsEnabled());
  EXPECT_TRUE(At(UI_TASK_GOODS, "BtnBuy2").IsEnabled());
  // Opened again, the shop shows what was bought as it opens.
  ui().CloseWindow(UI_TASK_GOODS);
  Open(UI_TASK_GOODS);
  ASSERT_TRUE(IsOpen(UI_TASK_GOODS));
  EXPECT_EQ(TextOf(UI_TASK_GOODS, "BtnBuy1"), "已购买");
  EXPECT_FALSE(At(UI_TASK_GOODS, "BtnBuy1").IsEnabled());
  EXPECT_EQ(TextOf(UI_TASK_GOODS, "BtnBuy2"), "购买");
  EXPECT_TRUE(At(UI_TASK_GOODS, "BtnBuy2").IsEnabled());

  // 25 paid diamonds are more than she has, however many free ones.
  Tap("BtnBuy2");
  EXPECT_EQ(BoxText(), "您的付费钻石不足，无法完成本次支付！");
  Tap("确定");
  Wait({.seconds = 24 * 3600});
  EXPECT_EQ(BoxText(), "限时购买已经结束！");
  EXPECT_FALSE(IsOpen(UI_TASK_GOODS));
  EXPECT_EQ(Sent("buy_task_goods"), (List{Record{{"id", 1}, {"item_id", 501}}}));
}

// The countdown pads the minutes and seconds, not the hours, and at 0 the sale is over: the box says so under its
// title and the shop closes, without a countdown of nothing.
TEST_F(TaskShops, TheCountdownRunsToTheEndOfTheSale) {
  Login(PastGuideSave());
  Unlock("perlan_gift_shop");
  Open(UI_TASK_GOODS);
  ASSERT_EQ(TextOf(UI_TASK_GOODS, "TxtCountdown"), "抢购倒计时：23:59:59");
  Wait({.seconds = 24 * 3600 - 3725 - 5});
  std::set<std::string> shown;
  for (int second = 0; second < 3725 + 10 && IsOpen(UI_TASK_GOODS); ++second) {
    shown.insert(TextOf(UI_TASK_GOODS, "TxtCountdown"));
    Wait({.seconds = 1});
  }
  EXPECT_TRUE(shown.contains("抢购倒计时：1:02:05"));
  EXPECT_TRUE(shown.contains("抢购倒计时：0:00:59"));
  EXPECT_TRUE(shown.contains("抢购倒计时：0:00:01"));
  EXPECT_FALSE(shown.contains("抢购倒计时：0:00:00"));
  EXPECT_FALSE(IsOpen(UI_TASK_GOODS));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "限时购买");
  EXPECT_EQ(CloseBox(), "限时购买已经结束！");
}

TEST_F(TaskShops, ThePromptListsWhereTasksAreTaken) {
  // A push task is offered by a call and never listed, though it could be taken now and names where.
  const std::string conditions(*files.GetSetting("/common/task/task_condition.json"));
  files.Override("/common/task/task_condition.json",
                 ReplaceAll(conditions, R"("randomtask": 1, "condition": {"dependtask": 7})",
                            R"("randomtask": 1, "condition": {"scene": "bj_wangfujing"})"));
  Login(PastGuideSave());
  Wait({.seconds = 3});
  Open(UI_TASK_PROMPT, {.sOpener = UI_ATTRIBUTE});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "任务信息");
  EXPECT_EQ(BoxText(), "您暂时没有可领取的任务，可稍后再试或者提升角色等级。");
  EXPECT_FALSE(IsOpen(UI_TASK_PROMPT));
  Tap("确定");

  ASSERT_TRUE(game().Get<Client>().PostSync(core::action::BUY_TASK_PROMPT));
  Unlock("sample_prompt");
  Open(UI_TASK_PROMPT, {.sOpener = UI_ATTRIBUTE});
  ASSERT_TRUE(IsOpen(UI_TASK_PROMPT));
  const std::vector<PromptTaskEntry> entries = game().Get<Task>().GetPromptTask();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].id, 77004);  // daily before main
  EXPECT_EQ(entries[1].id, 77005);
  EXPECT_EQ(entries[0].scene, "bj_wangfujing");
  EXPECT_EQ(Sent("buy_task_prompt").size(), 1u);
  // A divider stands above every row but the first.
  const std::vector<std::string> rows = At(UI_TASK_PROMPT, "TbvList").Cells(true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0], testing::AllOf(HasSubstr("接受任务"), Not(HasSubstr("line_divide"))));
  EXPECT_THAT(rows[1], HasSubstr("line_divide"));
  // Each row: the task's name, and the city and the place where it is taken.
  EXPECT_THAT(At(UI_TASK_PROMPT, "TbvList").Cells(),
              testing::ElementsAre("逛逛王府井 前往“北京·王府井”接受任务", "店员的烦恼 前往“北京·王府井”接受任务"));
}

// A task that no place offers, but a call outdoors, says so where no call can come.
TEST_F(TaskShops, ThePromptSaysATaskComesByACallOutdoors) {
  const std::string conditions(*files.GetSetting("/common/task/task_condition.json"));
  files.Override("/common/task/task_condition.json",
                 ReplaceAll(conditions, R"("accept_property": "sample_prompt", "scene": "bj_wangfujing")",
                            R"("accept_property": "sample_prompt", "outdoor": 1)"));
  Login(PastGuideSave());
  Wait({.seconds = 3});
  ASSERT_TRUE(game().Get<Client>().PostSync(core::action::BUY_TASK_PROMPT));
  Unlock("sample_prompt");
  game().Get<Scene>().LoadScene("agent_office");
  Wait({.seconds = 5});
  Open(UI_TASK_PROMPT, {.sOpener = UI_ATTRIBUTE});
  ASSERT_TRUE(IsOpen(UI_TASK_PROMPT));
  EXPECT_THAT(At(UI_TASK_PROMPT, "TbvList").Cells(),
              testing::ElementsAre("逛逛王府井 户外电话触发", "店员的烦恼 前往“北京·王府井”接受任务"));
}

// In an outdoor scene such a call could come, so the task isn't listed there; once a finish above level 15 keeps the
// calls away, it is listed there too.
TEST_F(TaskShops, AnOutdoorCallIsListedOutdoorsOnlyWhileTheCallsAreKeptAway) {
  constexpr int DONE = 5001;  // its sub-tasks done, its reward waiting
  const std::string conditions(*files.GetSetting("/common/task/task_condition.json"));
  files.Override("/common/task/task_condition.json",
                 ReplaceAll(conditions, R"("accept_property": "sample_prompt", "scene": "bj_wangfujing")",
                            R"("accept_property": "sample_prompt", "outdoor": 1)"));
  Login(PastGuideSave(
      Text(R"({"base": {"level": 16}, "task": {"list": [{"id": )", DONE, R"(, "active": true, "sub": []}]}})")));
  Wait({.seconds = 3});
  ASSERT_TRUE(game().Get<Client>().PostSync(core::action::BUY_TASK_PROMPT));
  Unlock("sample_prompt");
  game().Get<Scene>().LoadScene("bj_wangfujing");
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Open(UI_TASK_PROMPT, {.sOpener = UI_ATTRIBUTE});
  ASSERT_TRUE(IsOpen(UI_TASK_PROMPT));
  constexpr char BY_CALL[] = "逛逛王府井 户外电话触发";
  EXPECT_THAT(At(UI_TASK_PROMPT, "TbvList").Cells(), Not(testing::Contains(BY_CALL)));
  ui().CloseOtherWindow();

  ASSERT_TRUE(game().Get<Task>().FinishTask(DONE));
  ui().CloseOtherWindow();
  Open(UI_TASK_PROMPT, {.sOpener = UI_ATTRIBUTE});
  ASSERT_TRUE(IsOpen(UI_TASK_PROMPT));
  EXPECT_THAT(At(UI_TASK_PROMPT, "TbvList").Cells(), testing::Contains(BY_CALL));
}

}  // namespace
}  // namespace perlan::client
