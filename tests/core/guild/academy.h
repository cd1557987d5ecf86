// The fixture of the academy's tests.
#pragma once

#include "core/activity/activity.h"
#include "core/guild/guild.h"
#include "support/rules/rules_test.h"

namespace perlan::core {

class AcademyTest : public RulesTest {
 protected:
  // As a member since yesterday.
  void Join(GuildPost post, Number exp = 0) {
    Receive(message::REFRESH_GUILD_INFO,
            GuildMembershipPush{"g1", "星光学院", exp, post, Time::AddTime(now, {.days = -1})});
  }

  void LoginAs(GuildPost post, std::string_view changes = "{}") {
    Login(RichSave(changes));
    Join(post);
  }

  void Give(int itemId, int count) {
    OnBoth([=](Core& side) { side.Get<Me>().AddItem(itemId, count); });
  }
};

}  // namespace perlan::core
