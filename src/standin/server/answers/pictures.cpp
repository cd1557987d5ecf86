// The picture service. Pictures are only names here, so any bytes will do. An uploaded photo joins the album of the
// player whose certificate it brings, once, while the album has room; anything else is turned down.
#include "base/text.h"
#include "common/time.h"
#include "core/player/constants.h"
#include "standin/server/addresses.h"
#include "standin/server/answers.h"
#include "standin/server/lobby.h"

namespace perlan::standin {
namespace {

// A certificate is used up by the picture that brings it, taken or turned down.
WebAnswer TakePhoto(GameServer& server, const WebRequest& request) {
  const std::string name = request.TextAt("name");
  AwaitedPhotos awaited = ReadAwaitedPhotos(server);
  const AwaitedPhoto* photo = Find(awaited, name);
  const std::optional<std::string> owner = photo ? std::optional(photo->account) : std::nullopt;
  awaited.erase(name);
  WriteAwaitedPhotos(server, awaited);
  if (!owner) return {host::KV_HTTP_INVALID};
  bool kept = false;
  server.lobby().ChangeSocial(*owner, [&](SocialRecord& record) {
    kept = static_cast<int>(record.album.size()) < PLAYER_ALBUM_MAX_PHOTO;
    if (kept) record.album.push_back({.url = Text(PICTURES_URL, "album/", name, "-?.jpg"), .audit = true});
  });
  return kept ? WebAnswer{} : WebAnswer{host::KV_HTTP_INVALID};
}

}  // namespace

AwaitedPhotos ReadAwaitedPhotos(const GameServer& server) {
  AwaitedPhotos good;
  const Value table = server.ReadTable(AWAITED_PHOTOS);
  const Record* names = table.AsRecord();
  if (!names) return good;
  for (const auto& [name, entry] : *names) {
    const std::optional<AwaitedPhoto> photo = TryDecode<AwaitedPhoto>(entry);
    if (photo && Time::CalcTimeStampDiff(server.Now(), photo->time) < PHOTO_CERTIFICATE_LIFETIME)
      good.emplace(name, *photo);
  }
  return good;
}

void WriteAwaitedPhotos(GameServer& server, const AwaitedPhotos& photos) {
  server.WriteTable(AWAITED_PHOTOS, Encode(photos));
}

void AnswerPictures(const Backend& backend) {
  backend.web.Route(std::string(PICTURES_URL), "", [](const WebRequest&) { return WebAnswer{.body = "picture"}; });
  backend.web.Route(Text(PICTURES_URL, "upload"), "",
                    [&server = backend.server](const WebRequest& request) { return TakePhoto(server, request); });
}

}  // namespace perlan::standin
