// The card's loading mark over the portrait: it stays while the portrait can't be had, and goes when the profile page
// comes back once the profile is in.
#include "client/lbs/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr char KEEN[] = "200001";  // 林小鹿, whose portrait is her first photo

class CardLoading : public Journey {};

TEST_F(CardLoading, TheMarkGoesWhenTheProfilePageComesBackOnceTheProfileIsIn) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  host.web.ScriptOnce("200001-1-", {.status = 404});
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  ASSERT_EQ(TextOf(UI_LBSDETAILINFO, "TxtNameInfo"), "林小鹿");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "ImgPortrait"), "image/ui/player/base_pic_size_2");
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "ImgLoading").IsVisible()) << "the portrait failed";
  Tap("BtnAlbumManage");
  Tap("资料");
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "ImgLoading").IsVisible());
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "ImgPortrait"), "image/ui/player/base_pic_size_2");
}

}  // namespace
}  // namespace perlan::client
