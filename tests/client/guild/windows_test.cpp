#include "client/guild/windows.h"

#include "client/guild/guild.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// A member of another player's academy, which takes whoever applies.
void JoinAndOpen(EveryWindow& test, const std::function<void(Game&)>& open) {
  test.Login();
  test.game().ui.CloseOtherWindow();
  test.game().guild.RequestJoinGuild("903001");
  test.Wait({.seconds = 1});
  test.game().ui.CloseOtherWindow();
  open(test.game());
}

}  // namespace

WINDOW_ROWS(Guild, Row(UI_GUILD_CHANGENAME, {.nType = TYPE_GUILD, .bGuildRename = true}), Row(UI_GUILD, 0),
            RowOpenedBy(UI_GUILD_HOME, [](EveryWindow& test) {
              JoinAndOpen(test, [](Game& game) { game.ui.OpenWindow(UI_GUILD_HOME); });
            }));

}  // namespace perlan::client
