// Report mode belongs to the world page: a turn to the academy's page ends it, and the world's list is drawn again
// without its report buttons.
#include "client/channel/windows.h"
#include "client/guild/guild.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class ReportModePages : public Journey {};

TEST_F(ReportModePages, ATurnToTheAcademyPageEndsReportModeOnTheWorldList) {
  Login(PastGuideSave(R"({"base": {"level": 20}})"));
  ui().CloseOtherWindow();
  ui().SaveGuideRecord("scene_effect");
  Settle();
  ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903001"));
  Settle();
  CloseBox();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayerGuildInfo()->sGuildId);
  Open(UI_CHANNELCHAT);
  Wait({.seconds = 1});
  Receive(core::message::SYNC_CHANNEL_MSG,
          core::ChannelFeedItem(core::ChannelPush{.account = "200010", .name = "路人", .rank = 1, .msg = "闲聊"}));
  // Reads the table's cells afresh on each call, so one lambda serves before and after the taps.
  // It gives the first row that holds 闲聊, or "none" when no row does.
  const auto line = [this] {
    const std::vector<std::string> rows = At(UI_CHANNELCHAT, "TbvPublicChatList").Cells();
    const auto found = std::ranges::find_if(rows, [](const std::string& row) { return HasText(row, "闲聊"); });
    return found == rows.end() ? std::string("none") : *found;
  };
  // "none" would pass this check too, but the one after the tap needs 举报 in the row and so fails
  // if the line never came.
  ASSERT_THAT(line(), Not(HasSubstr("举报")));
  Tap("BtnReport");
  ASSERT_THAT(line(), HasSubstr("举报"));
  Tap("BtnGuildChat");
  Tap("世界");
  EXPECT_EQ(TextOf(UI_CHANNELCHAT, "BtnReport"), "举报模式");
  // Both halves count: "none" has no 举报 either, so 闲聊 shows that the line is still listed on the
  // world page.
  EXPECT_THAT(line(), AllOf(HasSubstr("闲聊"), Not(HasSubstr("举报"))));
}

}  // namespace
}  // namespace perlan::client
