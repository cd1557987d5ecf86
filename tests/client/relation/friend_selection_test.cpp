#include "client/lbs/windows.h"
#include "client/relation/relation.h"
#include "client/relation/windows.h"
#include "client/ui/windows.h"
#include "standin/host/control.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr char KEEN[] = "200001";    // 林小鹿
constexpr char PROUD[] = "200003";   // 闪耀的前辈
constexpr char STARRY[] = "200005";  // 夜空%s旅人
constexpr char LIT[] = "image/ui/lbs/friend_row_bg_hl_9sprite";

// A card that only remembers how it was opened, so that a test can play the changes made on it.
class SelectionCard final : public Window {
 public:
  using Window::Window;
  void OnOpen(const LbsDetailInfoArgs& args) { opened.push_back(args); }
  static inline std::vector<LbsDetailInfoArgs> opened;
};

class FriendSelection : public Journey {
 protected:
  void Enter() {
    SelectionCard::opened.clear();
    files.Override("/client/ui/lbsdetailinfo.json", "[]");
    Start();
    ui().AddClass<SelectionCard>(UI_LBSDETAILINFO);
    host.population().Befriend("veteran", ACCOUNT);
    Login(Patched(RichSave(), Json(R"({"relation": {"follow": ["200001", "200005", "200003"]}})")));
    Open(UI_FRIEND);
    Tap("BtnFollow");
  }
  std::vector<std::string> Rows() const { return At(UI_FRIEND, "TbvFollowList").Cells(true); }
  bool Lit(int row) const { return At(UI_FRIEND, "TbvFollowList").Layer(row, 3).Picture() == LIT; }
};

// The selection belongs to its player: a follow that the card takes off the list, above or below her, leaves her row
// lit and her name on the stand.
TEST_F(FriendSelection, TheSelectedRowFollowsItsPlayerWhenAnotherRowGoes) {
  Enter();
  ASSERT_EQ(Rows().size(), 3u);
  EXPECT_THAT(Rows()[0], HasSubstr("闪耀的前辈"));
  EXPECT_THAT(Rows()[1], HasSubstr("夜空%s旅人"));
  EXPECT_THAT(Rows()[2], HasSubstr("林小鹿"));
  Tap("TbvFollowList/0/1");
  ui().CloseWindow(UI_LBSDETAILINFO);
  Tap("TbvFollowList/2/1");
  ui().CloseWindow(UI_LBSDETAILINFO);
  ASSERT_EQ(SelectionCard::opened.size(), 2u);
  ASSERT_EQ(SelectionCard::opened[0].sAccount, PROUD);
  ASSERT_EQ(SelectionCard::opened[1].sAccount, KEEN);
  Tap("TbvFollowList/1");
  EXPECT_TRUE(Lit(1));
  EXPECT_EQ(TextOf(UI_FRIEND, "TxtName"), "夜空%s旅人");

  // The row above goes: hers moves up with her.
  ASSERT_TRUE(game().Get<Relation>().Unfollow(PROUD));
  SelectionCard::opened[0].fnChange();
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_TRUE(Lit(0));
  EXPECT_FALSE(Lit(1));
  // The row below goes: hers stays where it is.
  ASSERT_TRUE(game().Get<Relation>().Unfollow(KEEN));
  SelectionCard::opened[1].fnChange();
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_THAT(Rows()[0], HasSubstr("夜空%s旅人"));
  EXPECT_TRUE(Lit(0));
  EXPECT_EQ(TextOf(UI_FRIEND, "TxtName"), "夜空%s旅人");
  // A press on her row's card is hers.
  Tap("TbvFollowList/0/1");
  ASSERT_EQ(SelectionCard::opened.size(), 3u);
  EXPECT_EQ(SelectionCard::opened[2].sAccount, STARRY);
  EXPECT_TRUE(Lit(0));
}

}  // namespace
}  // namespace perlan::client
