#include "client/login/ui/role_rows.h"

#include "base/text.h"
#include "client/game.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/window.h"
#include "common/time.h"
#include "core/constants.h"
#include "host/config.h"

namespace perlan::client {
namespace {

constexpr Number THUMBNAIL_SIZE = 188;
constexpr char DEFAULT_PORTRAIT[] = "image/ui/player/base_pic_size_1";

enum Tag {
  TAG_FRAME = 2,
  TAG_LOADING,
  TAG_RANK_RING,
  TAG_PHOTO_FRAME,
  TAG_RANK,
  TAG_SEX,
  TAG_NAME,
  TAG_LEVEL_ICON,
  TAG_LEVEL,
  TAG_ZONE,
};

Placement At(Number x, Number y, Number width = 0, Number height = 0) {
  return {.x = x, .y = y, .width = width, .height = height};
}

}  // namespace

Portraits::Portraits(Window& window, Table table) : window_(window), table_(std::move(table)) {
  const host::DisplayConfig& display = window.owner().host.config.display;
  const Number size = THUMBNAIL_SIZE * display.resource_design_width / display.original_design_width;
  PhotoSizeMiddle = Text("?imageMogr/v2/auto-orient/thumbnail/", size, "x", size, "/format/jpg&");
}

std::pair<std::string, PortraitStatus> Portraits::GetPortrait(const RoleRow& role) {
  const std::string id = Text(role.zone, "-", role.account);
  if (const Fetch* known = Find(PortraitUrlMap, id)) {
    return {known->status == STATUS_PORTRAIT_DONE ? known->url : DEFAULT_PORTRAIT, known->status};
  }
  if (!role.portrait || role.portrait->empty()) return {DEFAULT_PORTRAIT, STATUS_PORTRAIT_NONE};
  const std::string url = ReplaceAll(*role.portrait, "?", PhotoSizeMiddle);
  PortraitUrlMap[id] = {STATUS_PORTRAIT_DOWNLOAD, url};
  const auto fetched = [this, id](const HttpAnswer& answer) {
    Fetch* fetch = Find(PortraitUrlMap, id);
    if (!answer.ok() || !fetch) return;
    fetch->status = STATUS_PORTRAIT_DONE;
    table_.ReloadData();
  };
  window_.owner().Get<Client>().RequestGet(url, fetched, {.owner = window_.UIGROUP.name});
  return {DEFAULT_PORTRAIT, STATUS_PORTRAIT_DOWNLOAD};
}

void DrawRoleRow(Game& game, const Cell& cell, const RoleRow& role, bool selected, Portraits& portraits,
                 bool portraitButton) {
  cell.ClearObj();
  const auto [picture, status] = portraits.GetPortrait(role);
  const Placement face = At(0.1, 0.5, 0.12, 0.8);
  if (portraitButton) {
    cell.SetBtnObj(ORDER_DELETE, {picture}, "", {}, face);
  } else {
    cell.SetImageObj(ORDER_DELETE, picture, face);
  }
  if (status == STATUS_PORTRAIT_DOWNLOAD) cell.SetImageObj(TAG_LOADING, "image/ui/common/network_connect_size_2", face);
  cell.SetImageObj(TAG_FRAME,
                   selected ? "image/ui/common/frame_size_4_sl_9sprite" : "image/ui/common/frame_size_4_9sprite");
  cell.SetImageObj(TAG_RANK_RING, Text("image/ui/player/round_rank_", role.rank, "_size_1"), face);
  if (const auto frame = game.Get<Player>().GetPhotoFramePic(role.frame, 1))
    cell.SetImageObj(TAG_PHOTO_FRAME, *frame, face);
  cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(role.rank), At(0.25, 0.7));
  cell.SetImageObj(
      TAG_SEX,
      role.sex == core::PLAYER_FEMALE ? "image/ui/player/female_icon_size_2" : "image/ui/player/male_icon_size_2",
      At(0.3, 0.7));
  cell.SetTextObj(TAG_NAME, role.name, {}, At(0.45, 0.7));
  cell.SetImageObj(TAG_LEVEL_ICON, "image/ui/player/lv_size_2", At(0.3, 0.3));
  cell.SetTextObj(TAG_LEVEL, role.level, {}, At(0.36, 0.3));
  cell.SetTextObj(TAG_ZONE, Text("服务器：", role.zone, "区，", role.zone_name), {}, At(0.6, 0.3));
  cell.SetBtnObj(ORDER_SELECT, WithHighlight("image/ui/common/btn_size_4_9sprite"), "确 认", {}, At(0.88, 0.5));
}

bool NewerFirst(const std::optional<TimeStamp>& a, const std::optional<TimeStamp>& b) {
  return Time::CompareTimeStamp(a.value_or(Time::GetInitTime()), b.value_or(Time::GetInitTime())) > 0;
}

}  // namespace perlan::client
