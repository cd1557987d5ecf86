#include "client/task/task.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int EVERY_KIND = 77002;

class SubTaskLines : public Journey {};

// Before the task is taken every counted sub-task reads as its goal reached.
TEST_F(SubTaskLines, EveryKindHasItsLine) {
  Login(PastGuideSave());
  const std::vector<std::string> lines{
      "提升角色等级至12级",
      "获得白色T恤",
      "努力工作，赚够5000的现金",
      "拓展新的社交圈，提示名望至龙套演员级",
      "放手购物，拥有20件衣服",
      "去王府井找店员小艾了解情况",
      "参与一次影视拍摄",
      "邀请明星参与一次影视拍摄",
      "参与的拍摄并达成3星",
      "邀请明星参与影视拍摄达成4星",
      "拍摄获得6星 (0/6)",
      "邀请明星参与影视拍摄达成8星(0/8)",
      "与明星朋友完成约会并达成3星",
      "出席一次派对",
      "前往王府井",
      "前往王府井，熟读桌上的台词剧本",
      "穿戴上白色T恤",
      "完成指定的新手引导任务",
      "拥有3个好友，成为社交达人",
      "上传2张照片，展示自己的魅力",
      "完成婚礼",
      "参与复古校园的拍摄并达成3星",
      "找viz完成5次杂志封面拍摄(5/5)",
      "预约工作",
      "分享游戏给小伙伴，一起来玩吧(0/3)",
      "擦桌子(3/3)",
      "和配偶好感度达到3心",
      "舞蹈课(6/6)",
      "加入或者创建偶像学院",
      "游乐园(20/20)",
      "在上海的家花房中种植3次鲜花(3/3)",
      "在上海的家花房中摘2次鲜花(2/2)",
      "完成1次学院星访谈(1/1)",
      "完成4次招财猫(4/4)",
      "读一读她的短信",
      "再领养一个孩子",
  };
  for (int subTask = 1; subTask <= static_cast<int>(lines.size()); ++subTask) {
    EXPECT_EQ(game().task.GetSubTaskDesc(EVERY_KIND, subTask), lines[subTask - 1]) << subTask;
  }
}

}  // namespace
}  // namespace perlan::client
