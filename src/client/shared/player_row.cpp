/*
 * Fills one cell from a player's data and a look that names the tags. The portrait comes from the
 * loader, which starts the download on the first draw and has nothing to give until it is in, so
 * the list has to draw the row again when the loader reports it. The other parts are drawn at
 * once, whatever becomes of the portrait.
 */
#include "client/shared/player_row.h"

#include "base/text.h"
#include "client/game.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/controls.h"
#include "client/ui/ui.h"

namespace perlan::client {

// A picture that could not be fetched keeps the default and the mark.
void DrawPlayerRow(Game& game, PortraitLoader& portraits, const Cell& cell, const PlayerRowLook& look,
                   const PlayerRowPlayer& player) {
  // The portrait is a pointer to an optional address: both must hold something before the double
  // dereference below, and the account is needed as the loader's key.
  const bool fetched = player.portrait && *player.portrait && !player.account.empty();
  const std::optional<std::string> picture = fetched ? portraits.Get(player.account, **player.portrait) : std::nullopt;
  const std::string shown =
      picture.value_or(look.large ? "image/ui/player/base_pic_size_3" : "image/ui/player/base_pic_size_1");
  if (look.portraitButton) {
    cell.SetBtnObj(look.portrait, {shown});
  } else {
    cell.SetImageObj(look.portrait, shown);
  }
  // The mark depends on the address as well: a row without one has nothing to wait for and shows
  // the plain default.
  if (fetched && !picture) {
    cell.SetImageObj(look.loading,
                     look.large ? "image/ui/common/network_connect_size_3" : "image/ui/common/network_connect_size_2");
  } else {
    // Takes away the mark that an earlier draw of this cell may have set.
    cell.RemoveObj(look.loading);
  }
  // Rank 4 in a large row gives "image/ui/player/round_rank_4_size_3".
  const std::string ring = Text("image/ui/player/round_rank_", player.rank, look.large ? "_size_3" : "_size_1");
  if (look.rankRingButton) {
    cell.SetBtnObj(look.rankRing, {ring});
  } else {
    cell.SetImageObj(look.rankRing, ring);
  }
  if (const std::optional<std::string> frame =
          game.Get<Ui>().shared.GetPhotoFramePic(player.photoFrame, look.photoFrameSize)) {
    cell.SetImageObj(look.photoFrame, *frame);
  }
  if (look.rank) cell.SetImageObj(look.rank, game.Get<Ui>().shared.GetRankImg(player.rank, 1));
  cell.SetImageObj(look.sex, player.sex == core::PLAYER_FEMALE ? "image/ui/player/female_icon_size_2"
                                                               : "image/ui/player/male_icon_size_2");
  cell.SetTextObj(look.name, game.Get<Ui>().shared.GetFriendRemark(player.account, player.name));
  if (look.levelIcon) cell.SetImageObj(look.levelIcon, "image/ui/player/lv_size_2");
  if (look.level) cell.SetTextObj(look.level, player.level);
}

}  // namespace perlan::client
