// Profiles, names, albums and portraits, the search by player number and nearby, and the ladders, over every player the
// server knows: the sample roles, the other players and whoever registered.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/baby/record.h"
#include "core/me/me.h"
#include "core/player/constants.h"
#include "core/player/protocol.h"
#include "standin/server/addresses.h"
#include "standin/server/answers.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"

namespace perlan::standin {
namespace {

constexpr int NEARBY_PAGE = 10;
constexpr int LADDER_LENGTH = 50;
constexpr Number EARTH_RADIUS = 6371000;

// The great-circle distance by the haversine formula, in metres. Positions are longitude first and
// in radians: two points 0.01745 apart in latitude alone are about 111 km from each other. A
// missing position gives no distance, which is not the same as 0.
std::optional<Number> Distance(const std::optional<GeoLocation>& a, const std::optional<GeoLocation>& b) {
  if (!a || !b) return std::nullopt;
  const auto [longitude1, latitude1] = *a;
  const auto [longitude2, latitude2] = *b;
  const Number h = std::pow(std::sin((latitude2 - latitude1) / 2), 2) +
                   std::cos(latitude1) * std::cos(latitude2) * std::pow(std::sin((longitude2 - longitude1) / 2), 2);
  // Rounding can push the root a hair above 1 for points on opposite sides of the globe, and the
  // arcsine would then give no number.
  return 2 * EARTH_RADIUS * std::asin(std::min<Number>(1, std::sqrt(h)));
}

// The distance is taken to the location that the other player shares, so it stays empty if either
// side has none. The active time is the present for a player who is online and missing otherwise.
PlayerSearchEntry Found(const Lobby& lobby, const PlayerFace& face, const std::optional<GeoLocation>& from) {
  return {.account = face.account,
          .name = face.name,
          .sex = face.sex,
          .level = face.level,
          .fame = face.fame,
          .portrait = PortraitOf(lobby, face.account),
          .photo_frame = face.photo_frame,
          .distance = Distance(from, face.SharedLocation()),
          .active_time = lobby.Online(face.account) ? std::optional(lobby.store.Now()) : std::nullopt};
}

}  // namespace

// Children come from the running session if the player is online and from her save if not. They
// are copied, so the list doesn't depend on the session.
std::vector<BabyAttrib> ChildrenOf(const Lobby& lobby, std::string_view account) {
  std::vector<BabyAttrib> children;
  if (const GameServer* session = lobby.Online(account)) {
    for (const BabyAttrib* child : session->core.Get<core::Me>().GetBabyBaseAttrib()) children.push_back(*child);
  } else {
    // A player without a save, or a save without children, gives an empty list here.
    const Value save = lobby.store.ReadJson(Text("server/saves/", account, ".json"));
    if (const List* list = save["baby"]["list"].AsList()) {
      for (const Value& child : *list) {
        // A child that can't be read is passed over, and the others are still shown.
        if (std::optional<BabyAttrib> read = TryDecode<BabyAttrib>(child["base"])) children.push_back(*read);
      }
    }
  }
  return children;
}

std::vector<ProfileBaby> Babies(const Lobby& lobby, std::string_view account) {
  std::vector<ProfileBaby> shown;
  for (const BabyAttrib& child : ChildrenOf(lobby, account)) {
    // The reference stays good for the rest of the round, because nothing more is added to the
    // list until the next child.
    ProfileBaby& baby = shown.emplace_back(ProfileBaby{.name = child.sName,
                                                       .sex = child.nSex,
                                                       .sort = child.nSort,
                                                       .fans = child.nFans,
                                                       .level = child.nLevel,
                                                       .exp = child.nExp,
                                                       .wearing = child.tbWearing});
    // Art skills are filled in for grown children alone; a younger one is shown with its skills
    // untouched.
    if (!child.bGrowup) continue;
    for (const ArtSkill skill : ART_SKILLS) baby.skill[skill].exp = child.tbSkill[skill].nExp;
  }
  return shown;
}

namespace {

// A profile is put together from two sources: what the game knows of the player's face, and the
// social record that she edits herself.
PlayerProfile Profile(GameServer& server, const PlayerFace& face) {
  const Lobby& lobby = server.lobby();
  const SocialRecord social = lobby.ReadSocial(face.account);
  return {.name = face.name,
          .fame = face.fame,
          .vip = face.vip,
          .guild_name = AcademyNameOf(server, face.account),
          .address = social.address,
          .signature = social.signature,
          .birthday = social.birthday,
          .portrait = PortraitOf(lobby, face.account),
          .photo_frame = face.photo_frame,
          .chat_pop = face.chat_pop,
          .wearing = face.wearing,
          .baby = Babies(lobby, face.account)};
}

// Both ends of the range are included, and it is cut to the album: with five photos, 3 to 9 gives
// positions 3 and 4. A range that meets no photo is answered as not found.
KvAnswer<std::vector<AlbumPhoto>> Photos(const Lobby& lobby, std::string_view account, AlbumRange range) {
  const std::vector<AlbumPhoto> album = lobby.ReadSocial(account).album;
  std::vector<AlbumPhoto> shown;
  for (int position = std::max(0, range[0]); position <= range[1] && position < static_cast<int>(album.size());
       ++position) {
    shown.push_back(album[position]);
  }
  if (shown.empty()) return KV_HTTP_NOT_FOUND;
  return shown;
}

void AnswerCards(GameServer& server) {
  Lobby& lobby = server.lobby();
  server.On(action::ACCOUNT_PROFILE, [&server, &lobby](const std::string& account) {
    const std::optional<PlayerFace> face = lobby.Face(account);
    server.Send(message::ACCOUNT_PROFILE,
                face ? KvAnswer<PlayerProfile>(Profile(server, *face)) : KvAnswer<PlayerProfile>(KV_HTTP_NOT_FOUND));
  });
  server.On(action::QUERY_PROFILE, [&server] { server.Send(message::QUERY_PROFILE, Profile(server, Self(server))); });
  // The rule has turned down what no phone could show, and a birthday that no picker gives. The texts are kept as they
  // were typed: the phones mask them as they arrive.
  server.On(action::UPDATE_PROFILE, [&server, &lobby](const ProfileEdit& edit) {
    // A text that wasn't sent and one that was turned down look alike from here on: both leave the
    // old text in place.
    const auto passed = [&](const std::optional<std::string>& text) {
      return text ? server.KeepText(*text) : std::nullopt;
    };
    const std::optional<std::string> address = passed(edit.address);
    const std::optional<std::string> signature = passed(edit.signature);
    lobby.ChangeSocial(server.account(), [&](SocialRecord& record) {
      if (address) record.address = *address;
      if (signature) record.signature = *signature;
      if (edit.birthday) record.birthday = *edit.birthday;
    });
    server.Send(message::UPDATE_PROFILE, std::nullopt);
  });
  server.On(action::QUERY_PORTRAIT, [&server, &lobby](const std::string& account) {
    server.Send(message::QUERY_PORTRAIT, PortraitOf(lobby, account));
  });
  // A new name is turned down as a role's name at its registration is; otherwise it is the player's from the answer.
  server.On(action::RENAME, [&server](const std::string& name) {
    // Nothing is stored here; the answer alone carries the decision, and an empty one means that
    // the name is accepted.
    const bool legal = server.IsLegalName(name);
    server.Send(message::RENAME, legal ? std::nullopt : std::optional(host::KV_HTTP_NOT_ACCEPTABLE));
  });
}

// An upload is asked for with a certificate for each photo that the album has room for; the photo takes its place only
// when the picture arrives at the picture service with its certificate, so an upload that fails or is turned down
// leaves the album as it was.
void AnswerAlbum(GameServer& server) {
  Lobby& lobby = server.lobby();
  server.On(action::DOWNLOAD_PHOTO, [&server, &lobby](const AlbumRange& range) {
    server.Send(message::DOWNLOAD_PHOTO, Photos(lobby, server.account(), range));
  });
  server.On(action::VIEW_PHOTO, [&server, &lobby](const AlbumView& view) {
    server.Send(message::VIEW_PHOTO, Photos(lobby, view.account, view.range));
  });
  // A new request takes the place of her earlier one, whose pictures never came.
  server.On(action::UPLOAD_PHOTO, [&server, &lobby](int count) {
    std::vector<UploadCertificate> certificates;
    // With a full album the room is 0, the loop below doesn't run, and the request is answered as
    // not found.
    const int room = PLAYER_ALBUM_MAX_PHOTO - static_cast<int>(lobby.ReadSocial(server.account()).album.size());
    // Reading leaves out certificates that have run out, so writing the table back below also
    // clears them away, whoever they belonged to.
    AwaitedPhotos awaited = ReadAwaitedPhotos(server);
    std::erase_if(awaited, [&](const auto& photo) { return photo.second.account == server.account(); });
    // Asking for five with room for two gives two certificates.
    for (int photo = 0; photo < std::min(count, room); ++photo) {
      // The name is the key by which the picture service finds the owner. The position at its end
      // keeps the names of one request apart, since they share their time.
      const std::string name = Text(server.account(), "-", server.Now().week, "-", server.Now().msec, "-", photo);
      awaited[name] = {server.account(), server.Now()};
      certificates.push_back(Record{{"_url_", Text(PICTURES_URL, "upload")}, {"_file_", "photo"}, {"name", name}});
    }
    // The certificates are stored before the phone learns of them, so that a picture finds its
    // entry waiting.
    WriteAwaitedPhotos(server, awaited);
    server.Send(message::UPLOAD_PHOTO,
                certificates.empty() ? KvAnswer<std::vector<UploadCertificate>>(KV_HTTP_NOT_FOUND) : certificates);
  });
  server.On(action::DELETE_PHOTO, [&server, &lobby](const AlbumRange& range) {
    lobby.ChangeSocial(server.account(), [&](SocialRecord& record) {
      // The range is cut to the album as for viewing: with five photos, 3 to 9 removes positions 3
      // and 4. The end of the erased stretch is exclusive, hence the extra one.
      const int first = std::max(0, range[0]);
      const int last = std::min(range[1], static_cast<int>(record.album.size()) - 1);
      // An empty album makes last -1, so this test also keeps the erase from running on it.
      if (first <= last) record.album.erase(record.album.begin() + first, record.album.begin() + last + 1);
    });
    server.Send(message::DELETE_PHOTO, KV_HTTP_OK);
  });
  server.On(action::POST_PORTRAIT, [&server, &lobby](int index) {
    bool found = false;
    lobby.ChangeSocial(server.account(), [&](SocialRecord& record) {
      // The index is checked before a flag is touched, so a wrong one leaves the present portrait
      // as it is.
      found = index >= 0 && index < static_cast<int>(record.album.size());
      if (!found) return;
      for (int position = 0; position < static_cast<int>(record.album.size()); ++position) {
        // Setting the chosen photo and clearing the others in one pass leaves exactly one
        // portrait.
        record.album[position].portrait = position == index;
      }
    });
    server.Send(message::POST_PORTRAIT, found ? KV_HTTP_OK : KV_HTTP_NOT_FOUND);
  });
}

// Nearby players come nearest first, a page at a time; the last page ends with an empty entry. A player who hides her
// location is neither listed nearby nor given a distance anywhere, so that posted positions can't find her out.
void AnswerSearch(GameServer& server) {
  Lobby& lobby = server.lobby();
  // The three search handlers share this list and keep it alive together; it holds what has not
  // been handed out yet.
  auto nearby = std::make_shared<std::vector<PlayerSearchEntry>>();
  server.On(action::SEARCH_BY_ACCOUNT, [&server, &lobby](const std::string& number) {
    // Her own number is treated like an unknown one, so a player doesn't find herself.
    const std::optional<PlayerFace> face = number == server.account() ? std::nullopt : lobby.Face(number);
    using Answer = KvAnswer<std::optional<std::vector<PlayerSearchEntry>>>;
    server.Send(message::SEARCH_BY_ACCOUNT,
                face ? Answer(std::vector{Found(lobby, *face, Self(server).location)}) : Answer(KV_HTTP_NOT_FOUND));
  });
  server.On(action::START_SEARCH, [&server, &lobby, nearby] {
    const std::optional<GeoLocation> from = Self(server).location;
    // A new search drops what was left of the one before, so its pages don't mix with the new
    // ones.
    nearby->clear();
    for (const std::string& account : lobby.Accounts()) {
      if (account == server.account()) continue;
      if (const std::optional<PlayerFace> face = lobby.Face(account); face && face->SharedLocation()) {
        nearby->push_back(Found(lobby, *face, from));
      }
    }
    std::stable_sort(nearby->begin(), nearby->end(), [](const PlayerSearchEntry& a, const PlayerSearchEntry& b) {
      // A searcher without a location of her own gets no distances. All entries then count as 0,
      // and the stable sort keeps them in the order in which the accounts came.
      return a.distance.value_or(0) < b.distance.value_or(0);
    });
  });
  server.On(action::NEXT_SEARCH, [&server, nearby] {
    // With 23 players the pages hold 10, 10 and 3 with the empty entry behind them; with 20, the
    // second page already ends with it. Without players, the empty entry comes alone.
    const auto end = nearby->begin() + std::min<std::ptrdiff_t>(NEARBY_PAGE, std::ssize(*nearby));
    // The page is copied out before the list is shortened, since erasing makes the iterators
    // invalid.
    std::vector<PlayerSearchEntry> page(nearby->begin(), end);
    nearby->erase(nearby->begin(), end);
    if (nearby->empty()) page.push_back({});
    server.Send(message::NEXT_SEARCH, page);
  });
  server.On(action::END_SEARCH, [nearby] { nearby->clear(); });
}

// The ladder of baby fans holds the players with children, by their children's fans together.
void AnswerLadders(GameServer& server) {
  Lobby& lobby = server.lobby();
  // The ladder is worked out anew for each query from the accounts known at that moment, so there
  // is no stored ranking to keep up to date.
  server.On(action::QUERY_LADDER, [&server, &lobby](LadderId ladder) {
    std::vector<LadderEntry> entries;
    for (const std::string& account : lobby.Accounts()) {
      const std::optional<PlayerFace> face = lobby.Face(account);
      if (!face) continue;
      if (ladder == LADDER_TOP_FAME_FEMALE && face->sex != PLAYER_FEMALE) continue;
      if (ladder == LADDER_TOP_FAME_MALE && face->sex != PLAYER_MALE) continue;
      // Only whether there is a distance matters, not how far it is: both players must have a
      // location, and one at the very same spot still counts.
      if (ladder == LADDER_LOCAL_FAME && !Distance(Self(server).location, face->SharedLocation())) continue;
      LadderEntry entry{.account = face->account,
                        .name = face->name,
                        .sex = face->sex,
                        .portrait = PortraitOf(lobby, face->account),
                        .photo_frame = face->photo_frame,
                        .vip = face->vip,
                        .fame = face->fame,
                        .level = face->level,
                        .wearing = face->wearing};
      if (ladder == LADDER_TOP_BABYFANS) {
        entry.baby = Babies(lobby, account);
        // Players without children are left off this ladder altogether, and don't stand at its end
        // with 0 fans.
        if (entry.baby.empty()) continue;
        // Children with 120 and 80 fans put their parent on the ladder with 200.
        for (const ProfileBaby& baby : entry.baby) entry.total_fans += baby.fans;
      }
      entries.push_back(std::move(entry));
    }
    // Level and baby fans have their own order; the other ladders, the local one included, go by
    // fame. Players who are level with each other keep the order of the accounts.
    std::stable_sort(entries.begin(), entries.end(), [ladder](const LadderEntry& a, const LadderEntry& b) {
      if (ladder == LADDER_TOP_LEVEL) return a.level > b.level;
      if (ladder == LADDER_TOP_BABYFANS) return a.total_fans > b.total_fans;
      return a.fame > b.fame;
    });
    // The cut comes after the sorting, so that it is the lowest who drop out and not the last to
    // be read.
    if (entries.size() > LADDER_LENGTH) entries.resize(LADDER_LENGTH);
    server.Send(message::QUERY_LADDER, std::optional(entries));
  });
}

}  // namespace

void AnswerProfiles(const Backend& backend) {
  AnswerCards(backend.server);
  AnswerAlbum(backend.server);
  AnswerSearch(backend.server);
  AnswerLadders(backend.server);
}

}  // namespace perlan::standin
