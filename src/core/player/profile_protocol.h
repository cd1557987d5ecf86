// The requests about profiles, albums, nearby players and ladders, and their answers.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/protocol.h"
#include "core/me/requests.h"

namespace perlan::core {

// The server's store answers with what was asked for, or with one of these or another number.
inline constexpr int KV_HTTP_CONTINUE = 100;  // busy: ask again
inline constexpr int KV_HTTP_OK = 200;
inline constexpr int KV_HTTP_NOT_FOUND = 404;
template <class T>
using KvAnswer = std::variant<int, T>;

// Year, month and day.
using Birthday = std::array<int, 3>;
// The years that the profile's date picker offers, as the pickers of phones commonly do.
inline constexpr int BIRTHDAY_FIRST_YEAR = 1900;
inline constexpr int BIRTHDAY_LAST_YEAR = 2100;
// A day of the calendar within those years: all that the picker can give.
bool IsBirthday(const Birthday& date);

struct ProfileEdit {
  std::optional<Birthday> birthday;
  std::optional<std::string> address;
  std::optional<std::string> signature;

  void Describe(auto& io) {
    io.Optional("birthday", birthday);
    io.Optional("address", address);
    io.Optional("signature", signature);
  }
};

struct ProfileBaby {
  struct Skill {
    Number exp = 0;

    void Describe(auto& io) { io.Optional("exp", exp); }
  };

  std::string name;
  Sex sex = PLAYER_FEMALE;
  int sort = 0;
  Number fans = 0;
  int level = 1;
  Number exp = 0;
  std::map<int, Skill> skill;
  std::vector<int> wearing;

  void Describe(auto& io) {
    io.Optional("name", name);
    io.Optional("sex", sex);
    io.Optional("sort", sort);
    io.Optional("fans", fans);
    io.Optional("level", level);
    io.Optional("exp", exp);
    io.Optional("skill", skill);
    io.Optional("wearing", wearing);
  }
};

// In a picture's address a "?" marks where the size goes.
struct PlayerProfile {
  std::string name;
  Number fame = 0;
  int vip = 0;
  std::optional<std::string> guild_name;
  std::string address;
  std::string signature;
  std::optional<Birthday> birthday;
  std::optional<std::string> portrait;
  std::optional<int> photo_frame;
  std::optional<int> chat_pop;
  std::vector<int> wearing;
  std::vector<ProfileBaby> baby;

  void Describe(auto& io) {
    io.Optional("name", name);
    io.Optional("fame", fame);
    io.Optional("vip", vip);
    io.Optional("guild_name", guild_name);
    io.Optional("address", address);
    io.Optional("signature", signature);
    io.Optional("birthday", birthday);
    io.Optional("portrait", portrait);
    io.Optional("photo_frame", photo_frame);
    io.Optional("chat_pop", chat_pop);
    io.Optional("wearing", wearing);
    io.Sparse("baby", baby);
  }
};

struct AlbumPhoto {
  std::string url;
  bool portrait = false;
  bool audit = false;  // passed review

  void Describe(auto& io) {
    io.Required("url", url);
    io.Flag("portrait", portrait);
    io.Flag("audit", audit);
  }
};

// "_url_" is where the picture is posted and "_file_" names its part; every other member is a form field.
using UploadCertificate = Record;

struct AlbumView {
  std::string account;
  AlbumRange range{};

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("range", range);
  }
};

// The last page of a nearby search ends with an entry without an account.
struct PlayerSearchEntry {
  std::optional<std::string> account;
  std::string name;
  std::optional<Sex> sex;
  int level = 0;
  Number fame = 0;
  std::optional<std::string> portrait;
  std::optional<int> photo_frame;
  std::optional<Number> distance;  // in metres
  std::optional<TimeStamp> active_time;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Sparse("name", name);
    io.Optional("sex", sex);
    io.Sparse("level", level);
    io.Sparse("fame", fame);
    io.Optional("portrait", portrait);
    io.Optional("photo_frame", photo_frame);
    io.Optional("distance", distance);
    io.Optional("active_time", active_time);
  }
};

struct LadderEntry {
  std::string account;
  std::string name;
  Sex sex = PLAYER_FEMALE;
  std::optional<std::string> portrait;
  std::optional<int> photo_frame;
  int vip = 0;
  Number fame = 0;
  int level = 1;
  Number exp = 0;
  std::vector<int> wearing;
  std::vector<ProfileBaby> baby;
  Number total_fans = 0;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("name", name);
    io.Optional("sex", sex);
    io.Optional("portrait", portrait);
    io.Optional("photo_frame", photo_frame);
    io.Optional("vip", vip);
    io.Optional("fame", fame);
    io.Optional("level", level);
    io.Optional("exp", exp);
    io.Optional("wearing", wearing);
    io.Sparse("baby", baby);
    io.Optional("total_fans", total_fans);
  }
};

namespace action {
inline constexpr Action<AlbumRange> DOWNLOAD_PHOTO{"download_photo"};
inline constexpr Action<int> UPLOAD_PHOTO{"upload_photo"};
inline constexpr Action<AlbumRange> DELETE_PHOTO{"delete_photo"};
inline constexpr Action<AlbumView> VIEW_PHOTO{"view_photo"};
inline constexpr Action<std::string> ACCOUNT_PROFILE{"account_profile"};
inline constexpr Action<ProfileEdit> UPDATE_PROFILE{"update_profile"};
inline constexpr Action<> QUERY_PROFILE{"query_profile"};
inline constexpr Action<int> POST_PORTRAIT{"post_portrait"};
inline constexpr Action<std::string> QUERY_PORTRAIT{"query_portrait"};
inline constexpr Action<GeoLocation> POST_LOCATION{"post_location"};
// The filter is the server's to read.
inline constexpr Action<Record> START_SEARCH{"start_search"};
inline constexpr Action<> NEXT_SEARCH{"next_search"};
inline constexpr Action<> END_SEARCH{"end_search"};
inline constexpr Action<std::string> SEARCH_BY_ACCOUNT{"search_by_account"};
inline constexpr Action<LadderId> QUERY_LADDER{"query_ladder"};
}  // namespace action

namespace message {
inline constexpr Message<KvAnswer<std::vector<AlbumPhoto>>> DOWNLOAD_PHOTO{"download_photo"};
inline constexpr Message<KvAnswer<std::vector<UploadCertificate>>> UPLOAD_PHOTO{"upload_photo"};
inline constexpr Message<std::optional<int>> DELETE_PHOTO{"delete_photo"};
inline constexpr Message<KvAnswer<std::vector<AlbumPhoto>>> VIEW_PHOTO{"view_photo"};
inline constexpr Message<KvAnswer<PlayerProfile>> ACCOUNT_PROFILE{"account_profile"};
inline constexpr Message<std::optional<int>> UPDATE_PROFILE{"update_profile"};
inline constexpr Message<KvAnswer<PlayerProfile>> QUERY_PROFILE{"query_profile"};
inline constexpr Message<std::optional<int>> POST_PORTRAIT{"post_portrait"};
inline constexpr Message<KvAnswer<std::optional<std::string>>> QUERY_PORTRAIT{"query_portrait"};
inline constexpr Message<KvAnswer<std::optional<std::vector<PlayerSearchEntry>>>> NEXT_SEARCH{"next_search"};
inline constexpr Message<KvAnswer<std::optional<std::vector<PlayerSearchEntry>>>> SEARCH_BY_ACCOUNT{
    "search_by_account"};
inline constexpr Message<KvAnswer<std::optional<std::vector<LadderEntry>>>> QUERY_LADDER{"query_ladder"};
}  // namespace message

}  // namespace perlan::core
