#include "client/ui/windows.h"
#include "core/baby/constants.h"
#include "core/me/me.h"
#include "support/client/probe.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class ChildMenuRows : public SceneJourney {
 protected:
  std::vector<std::string> Rows() {
    std::vector<std::string> shown;
    for (int i = 1; i <= 4; ++i) {
      const standin::Control& row = At(UI_CHAT, Text("BtnSelect", i));
      if (row.InView()) shown.push_back(row.Content());
    }
    return shown;
  }
};

// Each menu over a child in the home ends with the way out of it, and so does the grown child's ask to go to the park.
TEST_F(ChildMenuRows, EachChildsMenuEndsWithCancel) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [
    {"base": {"name": "小米", "sex": 1, "level": 12}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();
  Tap("npc/281");
  ASSERT_TRUE(IsOpen(UI_CHAT));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"喂养", "怀抱", "成长快乐", "取消"}));
  Tap("取消");
  Logout();

  save.AsRecord()->Set("baby",
                       test::Json(R"({"list": [{"base": {"name": "小豆", "sex": 1, "level": 30, "growup": true}}]})"));
  Enter(save);
  GoTo("sh_home");
  Tap("npc/283");
  ASSERT_TRUE(IsOpen(UI_CHAT));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"喂养", "明星课堂", "前往迪士尼乐园", "取消"}));
  Tap("前往迪士尼乐园");
  EXPECT_THAT(TextOf(UI_CHAT, "TxtChat"), HasSubstr("妈咪，迪士尼乐园已经开了～，可以带我去吗？"));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"当然可以～", "带你们一起去～", "取消"}));
  // One child goes for cash, both for diamonds.
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect1"), Text(core::ONE_BABY_ENTER_DISNEY_COST_MONEY1));
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect2"), Text(core::TWO_BABY_ENTER_DISNEY_COST_MONEY2));
}

}  // namespace
}  // namespace perlan::client
