#include "core/player/chat_protocol.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

struct Speaker {
  const char* name;
  int level;
  Number recharge;  // 60 makes VIP level 1
  bool heard;
};

class ChannelRights : public RulesTest, public testing::WithParamInterface<Speaker> {};

// The channel is for players of level 10 and for any VIP below it.
TEST_P(ChannelRights, TheChannelTakesTheLevelOrAVip) {
  const Speaker& speaker = GetParam();
  Login(RichSave(Text(R"({"base": {"level": )", speaker.level, R"(, "recharge": )", speaker.recharge, "}}")));
  EXPECT_EQ(bool(Act(action::SEND_CHANNEL_MSG, {.msg = "大家好"})), speaker.heard);
}

INSTANTIATE_TEST_SUITE_P(Channel, ChannelRights,
                         testing::Values(Speaker{"BelowTheLevel", 9, 59, false}, Speaker{"AtTheLevel", 10, 0, true},
                                         Speaker{"AVipBelowTheLevel", 9, 60, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace perlan::core
