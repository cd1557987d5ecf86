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

WINDOW_ROWS(Guild, Row(UI_GUILD_CHANGENAME, {.nType = TYPE_GUILD, .bGuildRename = true}), Row(UI_GUILD, 0),
            MemberRow(UI_GUILD_HOME), MemberRow(UI_GUILD_MANAGE, {.nPage = PAGE_MANAGE_APPPLY}),
            MemberRow(UI_GUILD_HALL, {.nShowType = SHOW_TYPE_ADVISER}));

}  // namespace perlan::client
