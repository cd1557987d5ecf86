#include "client/baby/windows.h"
#include "client/ui/windows.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class WardrobeClash : public SceneJourney {};

// A piece of the outfit the wardrobe opened with, bought from its cell, is put on again: what can't be worn with it
// comes off the figure.
TEST_F(WardrobeClash, APieceBoughtFromItsCellTakesOffWhatClashesWithIt) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"costume": [729601, 704601, 706601, 719601, 714601, 715601], "list": [
      {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1,
                "wearing": [719001, 715601, 714601, 729601, 704601, 706601]}}]})"));
  Enter(save);
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  ASSERT_THAT(TextOf(UI_BABYAVATAR, "AvtTry"), HasSubstr("child_top_715601"));
  Tap("GrdSuitFemale/1");
  EXPECT_EQ(TextOf(UI_BABYAVATAR, "TxtName"), "女童蓬蓬裙");
  Tap("GrdSuitFemale/1/2");
  EXPECT_EQ(BoxText(), "是否愿意花费30钻石购买此件服饰");
  Tap("确定");
  Settle();
  ASSERT_TRUE(core().Get<core::Me>().GetBabyCostumeStatus(719001));
  EXPECT_THAT(TextOf(UI_BABYAVATAR, "AvtTry"), HasSubstr("child_suit_common_1"));
  EXPECT_THAT(TextOf(UI_BABYAVATAR, "AvtTry"), Not(HasSubstr("child_top_715601")));
}

}  // namespace
}  // namespace perlan::client
