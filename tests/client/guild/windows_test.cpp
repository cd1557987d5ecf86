/*
 * Lists the academy windows as rows of a shared window test, each row carrying the steps that
 * bring a player to the state the window is opened in. Plain rows go in without joining an academy
 * here, member rows first join academy 903001, and post rows also change her post in the server's
 * stored table and then push it to the client. The steps run in that order because the later ones
 * edit the membership that the join created.
 */
#include "client/guild/windows.h"

#include "client/guild/guild.h"
#include "core/guild/protocol.h"
#include "core/me/me.h"
#include "standin/server/population.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// Opened for a member of another player's academy, which takes whoever applies.
template <class Args, class Api>
WindowCase MemberRow(WindowId<Args, Api> id, std::string state, std::type_identity_t<Args> args = {}) {
  return RowOpenedBy(id, std::move(state), [id, args](EveryWindow& test) {
    test.Login();
    test.game().Get<Ui>().CloseOtherWindow();
    test.game().Get<Guild>().RequestJoinGuild("903001");
    test.Wait({.seconds = 1});
    test.game().Get<Ui>().CloseOtherWindow();
    test.game().Get<Ui>().OpenWindow(id, args);
  });
}
// The type_identity_t wrapper keeps args out of deduction, so Args comes from the id alone and a
// braced value such as {.nPage = 2} is accepted.
template <class Args, class Api>
WindowCase MemberRow(WindowId<Args, Api> id, std::type_identity_t<Args> args = {}) {
  return MemberRow(id, "", args);
}

// Opened for the same member once the server has given her `post`.
template <class Args, class Api>
WindowCase PostRow(WindowId<Args, Api> id, std::string state, core::GuildPost post,
                   std::type_identity_t<Args> args = {}) {
  // Captured by value, since the steps run after this function has returned.
  return RowOpenedBy(id, std::move(state), [id, post, args](EveryWindow& test) {
    test.Login();
    test.game().Get<Ui>().CloseOtherWindow();
    test.game().Get<Guild>().RequestJoinGuild("903001");
    // The join has to be answered before the stored members and her own membership are read below.
    test.Wait({.seconds = 1});
    test.game().Get<Ui>().CloseOtherWindow();
    Value table = test.host.lobby().store.ReadJson("server/academies.json");
    // A reference into table, so the edits below land in what is written back. It takes the first
    // academy without checking its id, so 903001 must stay first in the file.
    Record& academy = *table.AsRecord()->Find("academies")->AsList()->front().AsRecord();
    for (Value& member : *academy.Find("members")->AsList()) {
      if (member["account"] == Value("001001")) member.AsRecord()->Set("type", post);
      // For the master's post, 200003 becomes a counsellor in the same pass, so the two do not
      // both hold it; for a counsellor's post only her own entry changes.
      if (post == core::GUILD_MEMBER_TYPE_MASTER && member["account"] == Value("200003")) {
        member.AsRecord()->Set("type", core::GUILD_MEMBER_TYPE_ELDERS);
      }
    }
    test.host.lobby().store.WriteJson("server/academies.json", table);
    // Dereferenced unchecked, so the join must have succeeded.
    const core::GuildMembership& joined = *test.game().core.Get<core::Me>().GetPlayerGuildInfo();
    // The stored table does not by itself tell the client, so the push repeats her membership with
    // only the post replaced.
    test.Receive(core::message::REFRESH_GUILD_INFO, core::GuildMembershipPush{.guild_id = *joined.sGuildId,
                                                                              .guild_name = *joined.sGuildName,
                                                                              .exp = joined.nExp.value_or(0),
                                                                              .type = post,
                                                                              .join_time = joined.tbJoinTime});
    test.game().Get<Ui>().OpenWindow(id, args);
    test.Wait({.seconds = 1});
  });
}

}  // namespace

// The state text tells apart rows of one window: UI_GUILD_MANAGE stands here three times, once
// with an empty state.
WINDOW_ROWS(Guild, Row(UI_GUILD_CHANGENAME, {.nType = TYPE_GUILD_NAME, .bGuildRename = true}), Row(UI_GUILD, 0),
            MemberRow(UI_GUILD_HOME), MemberRow(UI_GUILD_MANAGE, {.nPage = PAGE_MANAGE_APPPLY}),
            MemberRow(UI_GUILD_HALL, {.nShowType = SHOW_TYPE_ADVISER}), MemberRow(UI_GUILD_VIEW, {.nCount = 12}),
            MemberRow(UI_GUILD_WELFARE), MemberRow(UI_GUILD_EXCHANGE_LIST),
            MemberRow(UI_GUILD_ADVISER, core::ADVISER_REWARD_DATE),
            MemberRow(UI_GUILD_ADVISER_ITEM, {.nItemId = core::ADVISER_ITEM_ADD_FAVOR_DIRECT}),
            MemberRow(UI_GUILD_ADVISER_BAD, core::ADVISER_REWARD_ESTIMATE),
            MemberRow(UI_GUILD_ADVISER_LADDER, core::ADVISER_REWARD_ESTIMATE),
            MemberRow(UI_GUILD_ADVISER_HISTORY, core::ADVISER_REWARD_DATE),
            MemberRow(UI_GUILD_ADVISER_RECORD, {.nPage = 2}),
            // A member sees the ladder alone, without the buttons that apply.
            MemberRow(UI_GUILD, "ForAMember", 1), PostRow(UI_GUILD_HOME, "Master", core::GUILD_MEMBER_TYPE_MASTER),
            PostRow(UI_GUILD_MANAGE, "MembersForTheMaster", core::GUILD_MEMBER_TYPE_MASTER),
            PostRow(UI_GUILD_MANAGE, "MembersForACounsellor", core::GUILD_MEMBER_TYPE_ELDERS),
            PostRow(UI_GUILD_WELFARE, "ForTheMaster", core::GUILD_MEMBER_TYPE_MASTER));

}  // namespace perlan::client
