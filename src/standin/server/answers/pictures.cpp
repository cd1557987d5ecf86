// The picture service. Pictures are only names here, so any bytes will do. An uploaded photo joins the album of the
// player whose certificate it brings, once, while the album has room; anything else is turned down.
#include "base/text.h"
#include "core/player/constants.h"
#include "standin/server/addresses.h"
#include "standin/server/answers.h"
#include "standin/server/lobby.h"

namespace perlan::standin {
namespace {

WebAnswer TakePhoto(GameServer& server, const WebRequest& request) {
  const std::string name = request.TextAt("name");
  Record awaited = Decode<std::optional<Record>>(server.ReadTable(AWAITED_PHOTOS)).value_or(Record());
  const std::string* account = awaited[name].AsText();
  if (!account) return {host::KV_HTTP_INVALID};
  const std::string owner = *account;
  awaited.Set(name, std::nullopt);
  server.WriteTable(AWAITED_PHOTOS, awaited);
  bool kept = false;
  server.lobby().ChangeSocial(owner, [&](SocialRecord& record) {
    kept = static_cast<int>(record.album.size()) < PLAYER_ALBUM_MAX_PHOTO;
    if (kept) record.album.push_back({.url = Text(PICTURES_URL, "album/", name, "-?.jpg"), .audit = true});
  });
  return kept ? WebAnswer{} : WebAnswer{host::KV_HTTP_INVALID};
}

}  // namespace

void AnswerPictures(const Backend& backend) {
  backend.web.Route(std::string(PICTURES_URL), "", [](const WebRequest&) { return WebAnswer{.body = "picture"}; });
  backend.web.Route(Text(PICTURES_URL, "upload"), "",
                    [&server = backend.server](const WebRequest& request) { return TakePhoto(server, request); });
}

}  // namespace perlan::standin
