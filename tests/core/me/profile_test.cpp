// The player's album places and photo frames.
#include "core/player/constants.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class ProfileTest : public RulesTest {};

// A frame is owned once; only an owned frame, or none, is worn.
TEST_F(ProfileTest, AFrameIsOwnedOnceAndWornOnlyWhenOwned) {
  Login();
  // Copied before the change, so the later comparison shows one new entry at the end and the
  // earlier frames in their old order.
  const std::vector<int> owned = core.Get<Me>().GetPhotoFrame().tbList;
  const int frame = 9920;
  // Others see the frame worn.
  OnBoth([&](Core& side) {
    EXPECT_TRUE(side.Get<Me>().AddPhotoFrame(frame));
    EXPECT_FALSE(side.Get<Me>().AddPhotoFrame(frame));
    // Cleared between adding and wearing, so that the flag seen below can come only from the
    // wearing: a refused frame leaves it down and an accepted one raises it.
    side.Get<Me>().ResetUpdatePublic();
    EXPECT_FALSE(side.Get<Me>().WearPhotoFrame(frame + 1));
    EXPECT_FALSE(side.Get<Me>().IsUpdatePublic());
    EXPECT_TRUE(side.Get<Me>().WearPhotoFrame(frame));
    EXPECT_TRUE(side.Get<Me>().IsUpdatePublic());
  });
  std::vector<int> expected = owned;
  expected.push_back(frame);
  EXPECT_EQ(core.Get<Me>().GetPhotoFrame().tbList, expected);
  EXPECT_EQ(core.Get<Me>().GetPhotoFrame().nWear, frame);
  // An empty value takes the frame off.
  OnBoth([](Core& side) { EXPECT_TRUE(side.Get<Me>().WearPhotoFrame(std::nullopt)); });
  EXPECT_EQ(core.Get<Me>().GetPhotoFrame().nWear, std::nullopt);
}

TEST_F(ProfileTest, EachAlbumExtensionAddsAPlace) {
  Login();
  const int places = core.Get<Me>().GetAlbumCount();
  OnBoth([](Core& side) { side.Get<Me>().AddBuyAlbumCount(); });
  EXPECT_EQ(core.Get<Me>().GetAlbumCount(), places + 1);
  // The total is the free places plus the stored extensions, so a purchase has to show in
  // nAlbumExtendCount too.
  EXPECT_EQ(core.Get<Me>().GetAlbumCount(),
            PLAYER_ALBUM_FREE_MAX_PHOTO + core.Get<Me>().GetBaseAttrib().nAlbumExtendCount);
}

}  // namespace
}  // namespace perlan::core
