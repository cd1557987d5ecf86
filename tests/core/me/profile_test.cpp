// The player's album places and photo frames.
#include "core/player/constants.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class ProfileTest : public RulesTest {};

// A frame is owned once; only an owned frame, or none, is worn.
TEST_F(ProfileTest, AFrameIsOwnedOnceAndWornOnlyWhenOwned) {
  Login();
  const std::vector<int> owned = core.me.GetPhotoFrame().tbList;
  const int frame = 9920;
  // Others see the frame worn.
  OnBoth([&](Core& side) {
    EXPECT_TRUE(side.me.AddPhotoFrame(frame));
    EXPECT_FALSE(side.me.AddPhotoFrame(frame));
    side.me.ResetUpdatePublic();
    EXPECT_FALSE(side.me.WearPhotoFrame(frame + 1));
    EXPECT_FALSE(side.me.IsUpdatePublic());
    EXPECT_TRUE(side.me.WearPhotoFrame(frame));
    EXPECT_TRUE(side.me.IsUpdatePublic());
  });
  std::vector<int> expected = owned;
  expected.push_back(frame);
  EXPECT_EQ(core.me.GetPhotoFrame().tbList, expected);
  EXPECT_EQ(core.me.GetPhotoFrame().nWear, frame);
  OnBoth([](Core& side) { EXPECT_TRUE(side.me.WearPhotoFrame(std::nullopt)); });
  EXPECT_EQ(core.me.GetPhotoFrame().nWear, std::nullopt);
}

TEST_F(ProfileTest, EachAlbumExtensionAddsAPlace) {
  Login();
  const int places = core.me.GetAlbumCount();
  OnBoth([](Core& side) { side.me.AddBuyAlbumCount(); });
  EXPECT_EQ(core.me.GetAlbumCount(), places + 1);
  EXPECT_EQ(core.me.GetAlbumCount(), PLAYER_ALBUM_FREE_MAX_PHOTO + core.me.GetBaseAttrib().nAlbumExtendCount);
}

}  // namespace
}  // namespace perlan::core
