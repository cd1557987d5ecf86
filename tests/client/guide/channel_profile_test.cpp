// On the nixa edition, passing the guide's first step sends the channel user's birthday, city and signature to the
// location profile, the signature cut to its first thirty-six characters; other editions send nothing.
#include "client/guide/guide.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class ChannelProfile : public Journey {
 protected:
  ChannelProfile() : Journey({.now = START_TIME, .platform = "nixa"}) { host.app.device.sOemString = "nixa"; }
};

// Forty characters, Chinese and Latin: the last four go.
constexpr char SIGN[] = "一二三四五六七八九十abcdefghij一二三四五六七八九十abcdef尾巴多余";

const Value SAVE = PastGuideSave(R"({"guide": {"status": 0}, "task": {"list": [{"id": 100001, "count": 1}]}})");

TEST_F(ChannelProfile, TheFirstStepPassedSendsTheChannelUsersProfile) {
  host.channel.user =
      host::ChannelUserInfo{.sName = "小鹿", .sCity = "上海", .tbBirthday = std::array{1999, 5, 6}, .sSign = SIGN};
  Login(SAVE);
  Settle();
  ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), 1);
  EXPECT_EQ(Sent("update_profile"), std::vector{Json(R"({"address": "上海", "birthday": [1999, 5, 6],
      "signature": "一二三四五六七八九十abcdefghij一二三四五六七八九十abcdef"})")});
}

class OwnEditionProfile : public Journey {};

TEST_F(OwnEditionProfile, TheOwnEditionSendsNoProfile) {
  host.channel.user = host::ChannelUserInfo{.sCity = "上海", .sSign = SIGN};
  Login(SAVE);
  Settle();
  ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), 1);
  EXPECT_TRUE(Sent("update_profile").empty());
}

}  // namespace
}  // namespace perlan::client
