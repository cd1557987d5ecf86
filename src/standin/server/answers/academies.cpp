// The academies: their members and posts, applications, chat, star interviews, the star advisers' favour and the
// welfare, kept in one table that every session shares. Sample academies of other players start it.
#include <algorithm>

#include "base/codec.h"
#include "base/lists.h"
#include "base/text.h"
#include "common/filter.h"
#include "common/time.h"
#include "core/guild/guild.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/red_envelope/red_envelope.h"
#include "host/http.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"
#include "standin/server/population.h"

namespace perlan::standin {
namespace {

constexpr std::string_view SAMPLES = "/server/academies.json";
constexpr std::string_view TABLE = "server/academies.json";
constexpr int MAX_CHAT = 40;
constexpr int LADDER_PLACES = 10;  // the academies that the ladder lists
constexpr int REQUESTS_MAX = 20;   // applications that wait at one academy
constexpr std::string_view NAME_FILTER = "/common/player/namefilter.csv";

struct AcademyMember {
  std::string account;
  GuildPost type = GUILD_MEMBER_TYPE_NORMAL;
  std::optional<TimeStamp> join_time;
  Number days_active = 0;
  Number total_active = 0;
  Number today_active = 0;
  Number yesterday_active = 0;
  Number welfare_point = 0;
  std::vector<GuildAdviserShare> today_adviser;
  std::vector<GuildAdviserShare> week_adviser;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("type", type);
    io.Optional("join_time", join_time);
    io.Optional("days_active", days_active);
    io.Optional("total_active", total_active);
    io.Optional("today_active", today_active);
    io.Optional("yesterday_active", yesterday_active);
    io.Optional("welfare_point", welfare_point);
    io.Sparse("today_adviser", today_adviser);
    io.Sparse("week_adviser", week_adviser);
  }
};

struct Application {
  std::string account;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("time", time);
  }
};

struct AdviserStanding {
  AdviserType type = ADVISER_REWARD_ESTIMATE;
  Number favor = 0;
  std::optional<Number> last_reward;  // of the last period's ladder
  Number last_favor = 0;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Optional("favor", favor);
    io.Optional("last_reward", last_reward);
    io.Optional("last_favor", last_favor);
  }
};

struct Academy {
  GuildRecord record;
  std::vector<AcademyMember> members;
  std::vector<Application> requests;
  std::vector<ChannelPush> chat;
  std::vector<AdviserStanding> advisers;
  std::map<int, AdviserEventRecord> events;

  void Describe(auto& io) {
    record.Describe(io);
    io.Optional("members", members);
    io.Sparse("requests", requests);
    io.Sparse("chat", chat);
    io.Sparse("advisers", advisers);
    io.Sparse("events", events);
  }
};

struct AcademyTable {
  // An academy that each of these sample roles belongs to, from the day before it starts playing, and the post it
  // holds there when it isn't a plain member's.
  std::map<std::string, std::string> roles;
  std::map<std::string, GuildPost> posts;
  int next_id = 903001;
  std::vector<Academy> academies;
  std::optional<TimeStamp> belong_time;  // of the last refresh of the advisers' holders

  void Describe(auto& io) {
    io.Optional("roles", roles);
    io.Optional("posts", posts);
    io.Optional("next_id", next_id);
    io.Optional("academies", academies);
    io.Optional("belong_time", belong_time);
  }
};

class Academies {
 public:
  explicit Academies(GameServer& server) : server_(server), lobby_(server.lobby()) {}

  AcademyTable Read() const {
    const Value stored = lobby_.store.ReadJson(TABLE);
    if (!stored.IsNull()) return Decode<AcademyTable>(stored);
    const SettingsReader& settings = server_.core.settings;
    return settings.Exists(SAMPLES) ? settings.Json<AcademyTable>(SAMPLES) : AcademyTable{};
  }
  void Write(const AcademyTable& table) const { lobby_.store.WriteJson(TABLE, Encode(table)); }

  static Academy* Of(AcademyTable& table, std::string_view account) {
    return FindIf(table.academies, [&](const Academy& academy) {
      return FindBy(academy.members, &AcademyMember::account, account) != nullptr;
    });
  }
  // Of one of its members.
  static GuildPost PostOf(const Academy& academy, std::string_view account) {
    const AcademyMember* member = FindBy(academy.members, &AcademyMember::account, account);
    return member ? member->type : GUILD_MEMBER_TYPE_NORMAL;
  }
  static Academy* ById(AcademyTable& table, std::string_view id) {
    return FindIf(table.academies, [&](const Academy& academy) { return academy.record.guild_id == id; });
  }

  std::optional<GuildMembershipPush> Membership(AcademyTable& table, std::string_view account) const {
    Academy* academy = Of(table, account);
    if (!academy) return std::nullopt;
    const AcademyMember& member = *FindBy(academy->members, &AcademyMember::account, account);
    return GuildMembershipPush{.guild_id = academy->record.guild_id,
                               .guild_name = academy->record.name,
                               .exp = academy->record.exp,
                               .type = member.type,
                               .join_time = member.join_time};
  }
  // To that player now, or at the next login.
  void TellMembership(AcademyTable& table, const std::string& account) const {
    const std::optional<GuildMembershipPush> push = Membership(table, account);
    if (account == server_.account()) return server_.Send(message::REFRESH_GUILD_INFO, push);
    if (lobby_.Online(account)) server_.SendTo(account, message::REFRESH_GUILD_INFO, push);
  }

  GuildEntry Entry(const Academy& academy) const {
    const AcademyMember* master = FindBy(academy.members, &AcademyMember::type, GUILD_MEMBER_TYPE_MASTER);
    const std::optional<PlayerFace> face = master ? lobby_.Face(master->account) : std::nullopt;
    return {.guild_id = academy.record.guild_id,
            .name = academy.record.name,
            .photo = academy.record.photo,
            .exp = academy.record.exp,
            .member_count = Count(academy.members),
            .master = face ? face->name : "",
            .master_account = master ? master->account : "",
            .active = academy.record.active,
            .notice = academy.record.notice,
            .request_flag = FindBy(academy.requests, &Application::account, server_.account()) != nullptr};
  }

  GuildRecord Record(const AcademyTable& table, const Academy& academy) const {
    GuildRecord record = academy.record;
    const AcademyMember* self = FindBy(academy.members, &AcademyMember::account, server_.account());
    record.member_type = self ? self->type : GUILD_MEMBER_TYPE_NORMAL;
    record.member_count = Count(academy.members);
    record.member_request_count = Count(academy.requests);
    record.ladder = LadderPlace(table, academy);
    return record;
  }

  // Its place on the ladder, which lists the academies by experience and, where that is alike, as the table does.
  static std::optional<int> LadderPlace(const AcademyTable& table, const Academy& academy) {
    int place = 1;
    bool before = true;
    for (const Academy& other : table.academies) {
      if (&other == &academy) {
        before = false;
      } else if (other.record.exp > academy.record.exp || (before && other.record.exp == academy.record.exp)) {
        ++place;
      }
    }
    return place <= LADDER_PLACES ? std::optional(place) : std::nullopt;
  }

  GuildMember Member(const AcademyMember& member) const {
    const PlayerFace face = lobby_.Face(member.account).value_or(PlayerFace{.account = member.account});
    std::vector<GuildMemberBaby> children;
    for (const ProfileBaby& child : Babies(lobby_, member.account))
      children.push_back({.sex = child.sex, .wearing = child.wearing});
    return {.account = member.account,
            .name = face.name,
            .sex = face.sex,
            .level = face.level,
            .vip = face.vip,
            .rank = server_.core.Get<core::Player>().FameToRank(face.fame).rank,
            .type = member.type,
            .portrait = PortraitOf(lobby_, member.account),
            .photo_frame = face.photo_frame,
            .wearing = face.wearing,
            .baby = std::move(children),
            .today_active = member.today_active,
            .yesterday_active = member.yesterday_active,
            .days_active = member.days_active,
            .total_active = member.total_active,
            .welfare_point = member.welfare_point,
            .today_adviser = member.today_adviser,
            .week_adviser = member.week_adviser};
  }

  int Most(const Academy& academy) const {
    return server_.core.Get<core::Guild>().GetMemberMaxByExp(academy.record.exp);
  }

  // The academy with the most favour of an adviser holds it, once that reaches the limit.
  std::vector<AdviserLadderEntry> Ladder(const AcademyTable& table, AdviserType type, bool last) const {
    std::vector<AdviserLadderEntry> ladder;
    for (const Academy& academy : table.academies) {
      const AdviserStanding* standing = FindBy(academy.advisers, &AdviserStanding::type, type);
      if (!standing) continue;
      ladder.push_back({.sGuildId = academy.record.guild_id,
                        .sName = academy.record.name,
                        .nPhoto = academy.record.photo,
                        .nFavor = last ? standing->last_favor : standing->favor,
                        .reward = last ? standing->last_reward : std::nullopt});
    }
    std::stable_sort(ladder.begin(), ladder.end(), [](const auto& a, const auto& b) { return a.nFavor > b.nFavor; });
    if (!last && !ladder.empty() && ladder[0].nFavor >= ADVISER_FAVOR_LIMIT) ladder[0].belong = true;
    return ladder;
  }

  std::optional<AdviserBelongInfo> Holder(const AcademyTable& table, AdviserType type) const {
    const std::vector<AdviserLadderEntry> ladder = Ladder(table, type, false);
    if (ladder.empty() || !ladder[0].belong) return std::nullopt;
    return AdviserBelongInfo{.guild_name = ladder[0].sName,
                             .photo = ladder[0].nPhoto,
                             .favor = ladder[0].nFavor,
                             .time = table.belong_time.value_or(server_.Now())};
  }

  void Chat(Academy& academy, const ChannelPush& line) const {
    academy.chat.push_back(line);
    if (Count(academy.chat) > MAX_CHAT) academy.chat.erase(academy.chat.begin());
    for (const AcademyMember& member : academy.members) {
      if (member.account == server_.account()) {
        server_.Send(message::SYNC_GUILD_MSG, GuildChatLine(line));
      } else if (lobby_.Online(member.account)) {
        server_.SendTo(member.account, message::SYNC_GUILD_MSG, GuildChatLine(line));
      }
    }
  }

  GameServer& server_;
  Lobby& lobby_;
};

void Share(std::vector<GuildAdviserShare>& shares, AdviserType type, Number count) {
  if (GuildAdviserShare* share = FindBy(shares, &GuildAdviserShare::type, type)) {
    share->count += count;
  } else {
    shares.push_back({type, count});
  }
}

// An academy's name is turned down when the name filter holds a word of it.
std::function<bool(const std::string&)> NameCheck(GameServer& server) {
  return [&server, filter = std::make_shared<std::optional<FilterDictionary>>()](const std::string& name) {
    if (!*filter) *filter = Filter::CreateDictionary(server.core.settings, NAME_FILTER);
    return Filter::CheckDictionary(**filter, name).has_value();
  };
}

void AnswerMembership(GameServer& server, const Academies academies) {
  const auto banned = NameCheck(server);
  server.OnLogin([&server, academies] {
    AcademyTable table = academies.Read();
    server.Send(message::REFRESH_GUILD_INFO, academies.Membership(table, server.account()));
  });
  server.On(action::QUERY_GUILD_LADDER, [&server, academies] {
    AcademyTable table = academies.Read();
    std::vector<GuildEntry> ladder;
    for (const Academy& academy : table.academies) ladder.push_back(academies.Entry(academy));
    std::stable_sort(ladder.begin(), ladder.end(), [](const auto& a, const auto& b) { return a.exp > b.exp; });
    if (Count(ladder) > LADDER_PLACES) ladder.resize(LADDER_PLACES);
    server.Send(message::QUERY_GUILD_LADDER, ladder);
  });
  server.On(action::CREATE_GUILD, [&server, academies, banned](const GuildFounding& founding) {
    if (banned(founding.name)) return server.Send(message::CREATE_GUILD, GuildStatus{host::KV_HTTP_NOT_ACCEPTABLE});
    AcademyTable table = academies.Read();
    // Her phone may not have heard yet that she was taken in somewhere.
    if (Academies::Of(table, server.account())) return server.Send(message::CREATE_GUILD, GUILD_COMMON_ERROR);
    if (FindIf(table.academies, [&](const Academy& academy) { return academy.record.name == founding.name; })) {
      return server.Send(message::CREATE_GUILD, CREATE_GUILD_NAME_EXIST);
    }
    Academy academy;
    academy.record = {.guild_id = Text(table.next_id++),
                      .name = founding.name,
                      .photo = founding.photo.value_or(1),
                      .notice = server.KeepText(founding.notice.value_or(""), TextLines::Several).value_or("")};
    academy.members.push_back(
        {.account = server.account(), .type = GUILD_MEMBER_TYPE_MASTER, .join_time = server.Now()});
    table.academies.push_back(std::move(academy));
    academies.Write(table);
    academies.TellMembership(table, server.account());
    server.Send(message::CREATE_GUILD, GUILD_COMMON_SUCESS);
  });
  server.On(action::REQUEST_JOIN_GUILD, [&server, academies](const std::string& id) {
    AcademyTable table = academies.Read();
    Academy* academy = Academies::ById(table, id);
    if (!academy) return server.Send(message::REQUEST_JOIN_GUILD, {.status = GUILD_NOT_EXIST, .id = id});
    if (Academies::Of(table, server.account()))
      return server.Send(message::REQUEST_JOIN_GUILD, {.status = GUILD_COMMON_ERROR, .id = id});
    if (!FindBy(academy->requests, &Application::account, server.account())) {
      if (Count(academy->requests) >= REQUESTS_MAX) {
        return server.Send(message::REQUEST_JOIN_GUILD, {.status = REQUEST_JOIN_GUILD_LIMIT, .id = id});
      }
      academy->requests.push_back({server.account(), server.Now()});
    }
    // Another player's academy takes whoever applies while there is room.
    const AcademyMember* master = FindBy(academy->members, &AcademyMember::type, GUILD_MEMBER_TYPE_MASTER);
    const bool taken = master && academies.lobby_.population &&
                       academies.lobby_.population->IsMember(master->account) &&
                       Count(academy->members) < academies.Most(*academy);
    if (taken) {
      std::erase_if(academy->requests, [&](const Application& request) { return request.account == server.account(); });
      academy->members.push_back({.account = server.account(), .join_time = server.Now()});
    }
    academies.Write(table);
    server.Send(message::REQUEST_JOIN_GUILD, {.status = GUILD_COMMON_SUCESS, .id = id});
    if (taken) academies.TellMembership(table, server.account());
  });
  server.On(action::APPROVE_JOIN_GUILD, [&server, academies](const GuildApproval& approval) {
    AcademyTable table = academies.Read();
    Academy* academy = Academies::Of(table, server.account());
    GuildApprovalAnswer answer{.status = APPROVE_ALREADY_HANDLED, .info = GuildMember{.account = approval.account}};
    if (!academy || Academies::PostOf(*academy, server.account()) == GUILD_MEMBER_TYPE_NORMAL) {
      answer.status = GUILD_COMMON_ERROR;
    } else if (FindBy(academy->requests, &Application::account, approval.account)) {
      if (!approval.accept) {
        answer.status = APPROVE_REFUSE_SUCCESS;
      } else if (Academies::Of(table, approval.account)) {
        answer.status = APPROVE_JOIN_GUILD_LATE;
      } else if (Count(academy->members) >= academies.Most(*academy)) {
        answer.status = APPROVE_JOIN_GUILD_LIMIT;
      } else {
        academy->members.push_back({.account = approval.account, .join_time = server.Now()});
        answer = {.status = GUILD_COMMON_SUCESS, .info = academies.Member(academy->members.back())};
      }
      if (answer.status != APPROVE_JOIN_GUILD_LIMIT) {
        std::erase_if(academy->requests,
                      [&](const Application& request) { return request.account == approval.account; });
      }
      academies.Write(table);
      if (answer.status == GUILD_COMMON_SUCESS) academies.TellMembership(table, approval.account);
    }
    server.Send(message::APPROVE_JOIN_GUILD, answer);
  });
  server.On(action::QUIT_GUILD, [&server, academies] {
    AcademyTable table = academies.Read();
    Academy* academy = Academies::Of(table, server.account());
    if (!academy) return server.Send(message::QUIT_GUILD, GUILD_COMMON_ERROR);
    const AcademyMember& self = *FindBy(academy->members, &AcademyMember::account, server.account());
    if (self.type == GUILD_MEMBER_TYPE_MASTER && academy->members.size() > 1) {
      return server.Send(message::QUIT_GUILD, QUIT_GUILD_MASTER_ONLY);
    }
    // The last one out dissolves it.
    if (academy->members.size() == 1) {
      const std::string id = academy->record.guild_id;
      std::erase_if(table.academies, [&](const Academy& each) { return each.record.guild_id == id; });
    } else {
      std::erase_if(academy->members, [&](const AcademyMember& member) { return member.account == server.account(); });
    }
    academies.Write(table);
    academies.TellMembership(table, server.account());
    server.Send(message::QUIT_GUILD, GUILD_COMMON_SUCESS);
  });
  server.On(action::KICK_OUT_GUILD, [&server, academies](const std::string& account) {
    AcademyTable table = academies.Read();
    Academy* academy = Academies::Of(table, server.account());
    const AcademyMember* self = academy ? FindBy(academy->members, &AcademyMember::account, server.account()) : nullptr;
    const AcademyMember* kicked = academy ? FindBy(academy->members, &AcademyMember::account, account) : nullptr;
    if (!self || !kicked || kicked->type <= self->type) {
      const GuildStatus status =
          kicked && kicked->type == GUILD_MEMBER_TYPE_ELDERS ? KICK_OUT_GUILD_MASTER_NO_AUTH : GUILD_COMMON_ERROR;
      return server.Send(message::KICK_OUT_GUILD, {.status = status});
    }
    std::erase_if(academy->members, [&](const AcademyMember& member) { return member.account == account; });
    academies.Write(table);
    academies.TellMembership(table, account);
    server.Send(message::KICK_OUT_GUILD, {.status = GUILD_COMMON_SUCESS, .member = account});
  });
  server.On(action::SET_POST_GUILD, [&server, academies](const GuildPostChange& change) {
    AcademyTable table = academies.Read();
    Academy* academy = Academies::Of(table, server.account());
    AcademyMember* self = academy ? FindBy(academy->members, &AcademyMember::account, server.account()) : nullptr;
    AcademyMember* member = academy ? FindBy(academy->members, &AcademyMember::account, change.account) : nullptr;
    if (!self || !member || self->type != GUILD_MEMBER_TYPE_MASTER || member == self) {
      return server.Send(message::SET_POST_GUILD, {.status = GUILD_COMMON_ERROR});
    }
    if (change.type == GUILD_MEMBER_TYPE_ELDERS &&
        std::count_if(academy->members.begin(), academy->members.end(), [](const AcademyMember& each) {
          return each.type == GUILD_MEMBER_TYPE_ELDERS;
        }) >= GUILD_ELDERS_MAX) {
      return server.Send(message::SET_POST_GUILD, {.status = GUILD_ELDERS_MAX_LIMIT});
    }
    member->type = change.type;
    if (change.type == GUILD_MEMBER_TYPE_MASTER) self->type = GUILD_MEMBER_TYPE_NORMAL;
    academies.Write(table);
    academies.TellMembership(table, change.account);
    academies.TellMembership(table, server.account());
    server.Send(message::SET_POST_GUILD, {.status = GUILD_COMMON_SUCESS, .info = change});
  });
  server.On(action::CHANGE_GUILD_INFO, [&server, academies](const GuildInfoChange& change) {
    AcademyTable table = academies.Read();
    Academy* academy = Academies::Of(table, server.account());
    if (!academy) return;
    const GuildPost post = Academies::PostOf(*academy, server.account());
    if ((change.notice || change.photo) && post != GUILD_MEMBER_TYPE_MASTER) return;
    if (change.announcement && post == GUILD_MEMBER_TYPE_NORMAL) return;
    // Both are shown on a panel of their own, over several lines.
    const auto passed = [&](const std::optional<std::string>& text) {
      return text ? server.KeepText(*text, TextLines::Several) : std::nullopt;
    };
    const std::optional<std::string> notice = passed(change.notice);
    const std::optional<std::string> announcement = passed(change.announcement);
    if (notice.has_value() != change.notice.has_value()) return;
    if (announcement.has_value() != change.announcement.has_value()) return;
    if (notice) academy->record.notice = *notice;
    if (change.photo) academy->record.photo = *change.photo;
    if (announcement) {
      academy->record.announcement = *announcement;
      academy->record.modify_announcement_time = server.Now();
    }
    academies.Write(table);
  });
  server.On(action::CHANGE_GUILD_NAME, [&server, academies, banned](const std::string& name) {
    if (banned(name)) return server.Send(message::CHANGE_GUILD_NAME, GuildStatus{host::KV_HTTP_NOT_ACCEPTABLE});
    AcademyTable table = academies.Read();
    Academy* academy = Academies::Of(table, server.account());
    if (!academy || Academies::PostOf(*academy, server.account()) != GUILD_MEMBER_TYPE_MASTER)
      return server.Send(message::CHANGE_GUILD_NAME, GUILD_COMMON_ERROR);
    if (FindIf(table.academies, [&](const Academy& each) { return each.record.name == name; })) {
      return server.Send(message::CHANGE_GUILD_NAME, CREATE_GUILD_NAME_EXIST);
    }
    const GuildRenaming renaming{.status = GUILD_COMMON_SUCESS,
                                 .renamed = academy->record.rename,
                                 .old_name = academy->record.name,
                                 .new_name = name};
    // After the free rename the answer takes the price, and a master who can't pay it keeps the old name.
    if (!server.Offer(message::CHANGE_GUILD_NAME, renaming)) {
      return server.Send(message::CHANGE_GUILD_NAME, GUILD_COMMON_ERROR);
    }
    academy->record.name = name;
    academy->record.rename = true;
    academies.Write(table);
    academies.TellMembership(table, server.account());
  });
  server.On(action::QUERY_MYGUILD, [&server, academies] {
    AcademyTable table = academies.Read();
    const Academy* academy = Academies::Of(table, server.account());
    if (!academy) return server.Send(message::QUERY_MYGUILD, GUILD_NOT_EXIST);
    server.Send(message::QUERY_MYGUILD, academies.Record(table, *academy));
  });
  server.On(action::QUERY_MEMBER_DETAIL, [&server, academies] {
    AcademyTable table = academies.Read();
    const Academy* academy = Academies::Of(table, server.account());
    if (!academy) return server.Send(message::QUERY_MEMBER_DETAIL, GUILD_NOT_EXIST);
    std::vector<GuildMember> members;
    for (const AcademyMember& member : academy->members) members.push_back(academies.Member(member));
    server.Send(message::QUERY_MEMBER_DETAIL, members);
  });
  server.On(action::QUERY_MEMBER_REQUEST, [&server, academies] {
    AcademyTable table = academies.Read();
    const Academy* academy = Academies::Of(table, server.account());
    if (!academy) return server.Send(message::QUERY_MEMBER_REQUEST, GUILD_NOT_EXIST);
    if (Academies::PostOf(*academy, server.account()) == GUILD_MEMBER_TYPE_NORMAL)
      return server.Send(message::QUERY_MEMBER_REQUEST, GUILD_COMMON_ERROR);
    std::vector<GuildApplicant> applicants;
    for (const Application& request : academy->requests) {
      const PlayerFace face = academies.lobby_.Face(request.account).value_or(PlayerFace{.account = request.account});
      applicants.push_back({.account = request.account,
                            .name = face.name,
                            .rank = server.core.Get<core::Player>().FameToRank(face.fame).rank,
                            .level = face.level,
                            .request_time = request.time});
    }
    server.Send(message::QUERY_MEMBER_REQUEST, applicants);
  });
  server.On(action::SEARCH_GUILD, [&server, academies](const std::string& id) {
    AcademyTable table = academies.Read();
    const Academy* academy = Academies::ById(table, id);
    if (!academy) return server.Send(message::SEARCH_GUILD, GUILD_NOT_EXIST);
    server.Send(message::SEARCH_GUILD, GuildSearchResult{{academies.Entry(*academy)}});
  });
  server.On(action::RANDOM_RECOMMEND, [&server, academies] {
    AcademyTable table = academies.Read();
    std::vector<GuildEntry> entries;
    for (const Academy& academy : table.academies) {
      if (Count(academy.members) < academies.Most(academy)) entries.push_back(academies.Entry(academy));
    }
    server.Send(message::RANDOM_RECOMMEND, entries);
  });
  server.On(action::SEND_GUILD_MSG, [&server, academies](const std::string& sent) {
    AcademyTable table = academies.Read();
    Academy* academy = Academies::Of(table, server.account());
    const std::optional<std::string> text = server.KeepText(sent);
    server.Send(message::SEND_GUILD_MSG);
    if (!academy || !text) return;
    const PlayerFace self = Self(server);
    academies.Chat(*academy, {.account = self.account,
                              .name = self.name,
                              .rank = server.core.Get<core::Me>().GetBaseAttrib().nRank,
                              .vip = self.vip,
                              .portrait = PortraitOf(academies.lobby_, self.account),
                              .msg = *text,
                              .photo_frame = self.photo_frame,
                              .time = server.Now()});
    academies.Write(table);
  });
  server.On(action::QUERY_GUILD_MSG, [&server, academies] {
    AcademyTable table = academies.Read();
    const Academy* academy = Academies::Of(table, server.account());
    if (!academy) return server.Send(message::QUERY_GUILD_MSG, GUILD_NOT_EXIST);
    // A line kept without its writer's rank, portrait and VIP level, as the sample academies' lines are, goes out with
    // them as she has them now, as the world chat's lines do.
    std::vector<GuildChatLine> lines;
    for (ChannelPush line : academy->chat) {
      const PlayerFace face = academies.lobby_.Face(line.account).value_or(PlayerFace{.account = line.account});
      if (!line.rank) line.rank = server.core.Get<core::Player>().FameToRank(face.fame).rank;
      if (!line.portrait) line.portrait = PortraitOf(academies.lobby_, line.account);
      if (!line.vip) line.vip = face.vip;
      lines.emplace_back(std::move(line));
    }
    server.Send(message::QUERY_GUILD_MSG, lines);
  });
}

void AnswerInterviews(GameServer& server, const Academies academies) {
  server.On(action::BEGIN_INTERVIEW, [&server](int) {
    server.Send(message::BEGIN_INTERVIEW,
                {.seed = static_cast<Seed>(server.random.Random(1, 999999)), .time = server.Now()});
  });
  server.On(action::DO_INTERVIEW, [&server, academies](const InterviewChoice& choice) {
    if (choice.next_index <= MAX_TALK_IN_INTERVIEW) return;
    AcademyTable table = academies.Read();
    if (Academy* academy = Academies::Of(table, server.account())) {
      ++academy->record.interview_count;
      academy->record.exp += core::INTERVIEW_REWARD_GUILDEXP;
      academy->record.active += core::INTERVIEW_REWARD_GUILDACTIVE;
      academy->record.welfare_point += GUILD_INTERVIEW_ADD_WELFARE_POINT;
      academy->record.add_welfare_time = server.Now();
      AcademyMember& self = *FindBy(academy->members, &AcademyMember::account, server.account());
      self.today_active += core::INTERVIEW_REWARD_GUILDACTIVE;
      self.days_active += core::INTERVIEW_REWARD_GUILDACTIVE;
      self.total_active += core::INTERVIEW_REWARD_GUILDACTIVE;
      self.welfare_point += GUILD_INTERVIEW_ADD_WELFARE_POINT;
      academies.Write(table);
    }
    server.Send(message::FINISH_INTERVIEW, {.reward_item = InterviewPrize{.id = ADVISER_REWARD_ITEM, .count = 25}});
  });
  server.On(action::INTERVIEW_REWARD, [&server, academies] {
    AcademyTable table = academies.Read();
    const Academy* academy = Academies::Of(table, server.account());
    if (!academy) return server.Send(message::INTERVIEW_REWARD, GUILD_COMMON_ERROR);
    const AcademyMember& self = *FindBy(academy->members, &AcademyMember::account, server.account());
    if (self.join_time && Time::CompareDay(*self.join_time, server.Now()) == 0) {
      return server.Send(message::INTERVIEW_REWARD, INTERVIEW_REWARD_JOINDAY_LIMIT);
    }
    const InterviewRewardTier* tier = core::Guild::GetInterviewReward(academy->record.interview_yesterday.value_or(0));
    if (!tier) return server.Send(message::INTERVIEW_REWARD, INTERVIEW_NO_REWARD);
    server.Send(message::INTERVIEW_REWARD,
                InterviewRewardAnswer{.status = GUILD_COMMON_SUCESS,
                                      .time = server.Now(),
                                      .reward = InterviewDailyReward{
                                          .star = tier->star, .guildmoney = tier->guildmoney, .energy = tier->energy}});
  });
}

void AnswerAdvisers(GameServer& server, const Academies academies) {
  server.On(action::QUERY_ADVISER_BELONG, [&server, academies] {
    AcademyTable table = academies.Read();
    std::vector<AdviserHolder> holders;
    for (const auto& [type, star] : ADVISER_STAR) {
      if (const std::optional<AdviserBelongInfo> holder = academies.Holder(table, type)) {
        holders.push_back({.type = type, .time = holder->time, .guild_name = holder->guild_name});
      }
    }
    server.Send(message::QUERY_ADVISER_BELONG, GuildAnswer<std::vector<AdviserHolder>>(holders));
  });
  server.On(action::QUERY_ADVISER_FAVOR, [&server, academies] {
    AcademyTable table = academies.Read();
    const Academy* academy = Academies::Of(table, server.account());
    if (!academy) return server.Send(message::QUERY_ADVISER_FAVOR, GUILD_NOT_EXIST);
    std::map<AdviserType, AdviserFavorEntry> favor;
    for (const auto& [type, star] : ADVISER_STAR) {
      AdviserFavorEntry& entry = favor[type];
      if (const AdviserStanding* standing = FindBy(academy->advisers, &AdviserStanding::type, type)) {
        entry.favor = standing->favor;
        if (standing->favor >= ADVISER_FAVOR_LIMIT) entry.reward = ADVISER_REWARD.at(type).back();
      }
      entry.belong = academies.Holder(table, type);
    }
    server.Send(message::QUERY_ADVISER_FAVOR, favor);
  });
  server.On(action::QUERY_ADVISER_LADDER, [&server, academies](AdviserType type) {
    server.Send(message::QUERY_ADVISER_LADDER, academies.Ladder(academies.Read(), type, false));
  });
  server.On(action::QUERY_ADVISER_LADDER_HIS, [&server, academies](AdviserType type) {
    server.Send(message::QUERY_ADVISER_LADDER_HIS, academies.Ladder(academies.Read(), type, true));
  });
  server.On(action::QUERY_ADVISER_EVENT, [&server, academies] {
    AcademyTable table = academies.Read();
    const Academy* academy = Academies::Of(table, server.account());
    if (!academy) return server.Send(message::QUERY_ADVISER_EVENT, GUILD_NOT_EXIST);
    server.Send(message::QUERY_ADVISER_EVENT, academy->events);
  });
  server.On(action::ADD_ADVISER_FAVOR, [&server, academies](const AdviserRaise& raise) {
    AcademyTable table = academies.Read();
    Academy* academy = Academies::Of(table, server.account());
    if (!academy) return server.Send(message::ADD_ADVISER_FAVOR, {.status = GUILD_COMMON_ERROR});
    const Number favor = FindOr(ADVISER_ITEM_ADD_FAVOR, raise.item_id) * raise.item_count;
    AdviserStanding* standing = FindBy(academy->advisers, &AdviserStanding::type, raise.type);
    if (!standing) standing = &academy->advisers.emplace_back(AdviserStanding{.type = raise.type});
    standing->favor += favor;
    AcademyMember& self = *FindBy(academy->members, &AcademyMember::account, server.account());
    Share(self.today_adviser, raise.type, favor);
    Share(self.week_adviser, raise.type, favor);
    const Number welfare = FindOr(GUILD_ADVISER_ADD_WELFARE_POINT, raise.item_id) * raise.item_count;
    if (welfare > 0) {
      academy->record.welfare_point += welfare;
      academy->record.add_welfare_time = server.Now();
    }
    const PlayerFace face = Self(server);
    AdviserEventRecord& events = academy->events[raise.type];
    events.type = raise.type;
    events.contribute.push_back({.time = server.Now(),
                                 .account = face.account,
                                 .player_name = face.name,
                                 .item_id = raise.item_id,
                                 .item_count = raise.item_count,
                                 .favor = favor,
                                 .event = 1 + Count(events.contribute) % 3});
    academies.Write(table);
    server.Send(message::ADD_ADVISER_FAVOR, {.status = GUILD_COMMON_SUCESS,
                                             .type = raise.type,
                                             .favor = favor,
                                             .item_id = raise.item_id,
                                             .item_count = raise.item_count});
  });
  server.On(action::SUB_ADVISER_FAVOR, [&server, academies](const AdviserLowering& lowering) {
    AcademyTable table = academies.Read();
    Academy* target = Academies::ById(table, lowering.target_guild);
    Academy* own = Academies::Of(table, server.account());
    AdviserFavorAnswer answer{
        .status = ADVISER_GUILD_NOT_EXIST, .type = lowering.type, .target_guild = lowering.target_guild};
    if (target && own) {
      AdviserStanding* standing = FindBy(target->advisers, &AdviserStanding::type, lowering.type);
      const Number favor = FindOr(ADVISER_ITEM_SUB_FAVOR, lowering.item_id) * lowering.item_count;
      answer.target_name = target->record.name;
      if (!standing || standing->favor - favor < ADVISER_FAVOR_LIMIT) {
        answer.status = ADVISER_FAVOR_LIMIT_ERROR;
      } else {
        standing->favor -= favor;
        answer.status = GUILD_COMMON_SUCESS;
        answer.favor = favor;
        const PlayerFace face = Self(server);
        AdviserEventRecord& mine = own->events[lowering.type];
        mine.type = lowering.type;
        mine.contribute.push_back({.time = server.Now(),
                                   .account = face.account,
                                   .player_name = face.name,
                                   .item_id = lowering.item_id,
                                   .item_count = lowering.item_count,
                                   .favor = favor,
                                   .guild_id = target->record.guild_id,
                                   .guild_name = target->record.name});
        AdviserEventRecord& theirs = target->events[lowering.type];
        theirs.type = lowering.type;
        theirs.attack.push_back({.time = server.Now(),
                                 .item_id = lowering.item_id,
                                 .item_count = lowering.item_count,
                                 .favor = favor,
                                 .guild_name = own->record.name});
        target->record.attacked_time = server.Now();
        for (const AcademyMember& member : target->members) {
          if (academies.lobby_.Online(member.account)) server.SendTo(member.account, message::GUILD_ATTACKED);
        }
      }
      academies.Write(table);
    }
    server.Send(message::SUB_ADVISER_FAVOR, answer);
  });
  server.On(action::START_ADVISER_TASK, [&server, academies](AdviserType type) {
    AcademyTable table = academies.Read();
    if (!Academies::Of(table, server.account())) return server.Send(message::START_ADVISER_TASK, {});
    server.Send(message::START_ADVISER_TASK, {.task = ADVISER_TASK.at(type).at(0), .time = server.Now()});
  });
}

}  // namespace

void TakeIntoAcademy(GameServer& server, std::string_view role, const std::string& account) {
  const Academies academies(server);
  AcademyTable table = academies.Read();
  const std::string* id = Find(table.roles, std::string(role));
  Academy* academy = id ? Academies::ById(table, *id) : nullptr;
  if (!academy || Academies::Of(table, account)) return;
  // A role that heads its academy takes over from the member who did, who stays on as an elder.
  const GuildPost post = FindOr(table.posts, std::string(role), GUILD_MEMBER_TYPE_NORMAL);
  for (AcademyMember& member : academy->members) {
    if (post == GUILD_MEMBER_TYPE_MASTER && member.type == GUILD_MEMBER_TYPE_MASTER)
      member.type = GUILD_MEMBER_TYPE_ELDERS;
  }
  academy->members.push_back(
      {.account = account, .type = post, .join_time = Time::AddTime(server.Now(), {.days = -1})});
  academies.Write(table);
}

std::optional<std::string> AcademyOf(GameServer& server) {
  AcademyTable table = Academies(server).Read();
  const Academy* academy = Academies::Of(table, server.account());
  return academy ? std::optional(academy->record.guild_id) : std::nullopt;
}

std::optional<std::string> AcademyNameOf(GameServer& server, std::string_view account) {
  AcademyTable table = Academies(server).Read();
  const Academy* academy = Academies::Of(table, account);
  return academy ? std::optional(academy->record.name) : std::nullopt;
}

Number WelfarePointOf(GameServer& server) {
  AcademyTable table = Academies(server).Read();
  const Academy* academy = Academies::Of(table, server.account());
  return academy ? FindBy(academy->members, &AcademyMember::account, server.account())->welfare_point : 0;
}

// Every member online hears it in the academy's chat, the sender too, whose lists take it from there.
std::optional<RedEnvelopeRecord> HandOutInAcademy(GameServer& server, RedEnvelopeRecord envelope) {
  AcademyTable table = Academies(server).Read();
  const Academy* academy = Academies::Of(table, server.account());
  if (!academy) return std::nullopt;
  Lobby& lobby = server.lobby();
  envelope.sGuildId = academy->record.guild_id;
  envelope = lobby.Keep(std::move(envelope));
  for (const AcademyMember& member : academy->members) {
    if (member.account == server.account()) {
      server.Send(message::SYNC_GUILD_MSG, GuildChatLine(envelope));
    } else if (lobby.Online(member.account)) {
      server.SendTo(member.account, message::SYNC_GUILD_MSG, GuildChatLine(envelope));
    }
  }
  return envelope;
}

RedEnvelopeCreated HandOutWelfare(GameServer& server, const RedEnvelopeOrder& order) {
  const Academies academies(server);
  AcademyTable table = academies.Read();
  Academy* academy = Academies::Of(table, server.account());
  RedEnvelopeCreated answer;
  answer.id = order.id;
  answer.time = server.Now();
  if (!academy || Academies::PostOf(*academy, server.account()) == GUILD_MEMBER_TYPE_NORMAL ||
      !core::Guild::InGuildSelfareTime(server.Now())) {
    return answer;
  }
  if (academy->record.welfare_time && Time::CompareDay(*academy->record.welfare_time, server.Now()) == 0) return answer;
  const RedEnvelopeSetting* tier = nullptr;
  for (const auto& [id, row] : server.core.Get<core::RedEnvelope>().GetRedEnvelopeSetting()) {
    if (row.IsWelfare() && row.need_guild_point <= academy->record.welfare_point &&
        (!tier || row.need_guild_point > tier->need_guild_point)) {
      tier = &row;
    }
  }
  if (!tier) return answer;
  academy->record.welfare_time = server.Now();
  academies.Write(table);
  answer.status = RED_ENVELOPE_SUCESS;
  answer.id = tier->id;
  answer.info = HandOutInAcademy(server, EnvelopeFrom(server, tier->id, order.msg, tier->limit));
  return answer;
}

void AnswerAcademies(const Backend& backend) {
  GameServer& server = backend.server;
  const Academies academies(server);
  AnswerMembership(server, academies);
  AnswerInterviews(server, academies);
  AnswerAdvisers(server, academies);
}

}  // namespace perlan::standin
