#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"
#include "core/me/me.h"

namespace perlan::client {
namespace {

class MakeUpOwnedRows : public Dressing {
 protected:
  // The names of the faces page's cells under that filter, in order.
  std::vector<std::string> Listed(const char* filter) {
    Tap(filter);
    std::vector<std::string> names;
    for (int cell = 0; CanTap(Text("GrdFaces/", cell)) && cell < 20; ++cell) {
      Tap(Text("GrdFaces/", cell));
      names.push_back(TextOf(UI_AVATARDIY, "TxtName"));
    }
    return names;
  }
};

// An owned eyes or mouth piece is listed once, in front, under its own row; the pieces not owned follow by level.
TEST_F(MakeUpOwnedRows, AnOwnedEyesOrMouthPieceIsListedOnceInFront) {
  Enter(PastGuideSave());
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().AddCostume(310003);
    side.Get<core::Me>().AddCostume(330002);
  });
  Open(UI_AVATARDIY);
  Tap("PageAvatarDiy/1");
  EXPECT_EQ(Listed("BtnEyes"), (std::vector<std::string>{"丹凤眼", "清澈杏眼", "弯弯笑眼", "星空眼妆"}));
  EXPECT_EQ(Listed("BtnMouth"), (std::vector<std::string>{"樱桃红唇", "浅笑", "嘟嘟唇", "晚宴红唇"}));
}

}  // namespace
}  // namespace perlan::client
