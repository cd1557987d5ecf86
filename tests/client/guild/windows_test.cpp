#include "client/guild/windows.h"

#include "client/guild/guild.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// Opened for a member of another player's academy, which takes whoever applies.
template <class Args, class Api>
WindowCase MemberRow(WindowId<Args, Api> id, std::type_identity_t<Args> args = {}) {
  return RowOpenedBy(id, [id, args](EveryWindow& test) {
    test.Login();
    test.game().ui.CloseOtherWindow();
    test.game().guild.RequestJoinGuild("903001");
    test.Wait({.seconds = 1});
    test.game().ui.CloseOtherWindow();
    test.game().ui.OpenWindow(id, args);
  });
}

}  // namespace

WINDOW_ROWS(Guild, Row(UI_GUILD_CHANGENAME, {.nType = TYPE_GUILD_NAME, .bGuildRename = true}), Row(UI_GUILD, 0),
            MemberRow(UI_GUILD_HOME), MemberRow(UI_GUILD_MANAGE, {.nPage = PAGE_MANAGE_APPPLY}),
            MemberRow(UI_GUILD_HALL, {.nShowType = SHOW_TYPE_ADVISER}), MemberRow(UI_GUILD_VIEW, {.nCount = 12}),
            MemberRow(UI_GUILD_WELFARE), MemberRow(UI_GUILD_EXCHANGE_LIST),
            MemberRow(UI_GUILD_ADVISER, core::ADVISER_REWARD_DATE),
            MemberRow(UI_GUILD_ADVISER_ITEM, {.nItemId = core::ADVISER_ITEM_ADD_FAVOR_DIRECT}),
            MemberRow(UI_GUILD_ADVISER_BAD, core::ADVISER_REWARD_ESTIMATE),
            MemberRow(UI_GUILD_ADVISER_LADDER, core::ADVISER_REWARD_ESTIMATE),
            MemberRow(UI_GUILD_ADVISER_HISTORY, core::ADVISER_REWARD_DATE),
            MemberRow(UI_GUILD_ADVISER_RECORD, {.nPage = 2}));

}  // namespace perlan::client
