// What the academies' answers share between their files: the table of every academy, kept in the store and started
// from sample academies of other players, and the reading of it that every answer goes through.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/codec.h"
#include "base/lists.h"
#include "core/guild/guild.h"
#include "core/player/player.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"
#include "standin/server/population.h"

namespace perlan::standin::academies {

// An answer reads the whole table into a copy of its own, finds an academy in that copy with Of or
// ById, edits it in place and hands the copy to Write; until then nothing is saved. The pointers
// that Of and ById return lead into that copy, so they last only as long as it does and while its
// vectors don't grow. Membership, Entry, Record, Member and Ladder turn the table into what is
// sent, some of it as seen by the account being answered. Member counts, ladder places and
// advisers' holders are worked out on each request, so no edit has to keep them in step.
constexpr std::string_view SAMPLES = "/server/academies.json";
// Names an entry of the store, where SAMPLES names one of the settings; the two are read through
// different objects.
constexpr std::string_view TABLE = "server/academies.json";
constexpr int MAX_CHAT = 40;
constexpr int LADDER_PLACES = 10;  // the academies that the ladder lists

struct AcademyMember {
  std::string account;
  GuildPost type = GUILD_MEMBER_TYPE_NORMAL;
  std::optional<TimeStamp> join_time;
  // Holds points of activity and not a number of days: an interview raises it by the same amount
  // as today_active and total_active.
  Number days_active = 0;
  Number total_active = 0;
  Number today_active = 0;
  Number yesterday_active = 0;
  Number welfare_point = 0;
  // At most one share for each adviser type is added here and in week_adviser, as later favour for
  // the same type is summed into the share already there.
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
  // The key within Academy::advisers: lookups take the first standing of a type, so a second one
  // of the same type would be ignored.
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
  // Keyed by the adviser type's number; the handlers index it with an AdviserType, which converts
  // to int.
  std::map<int, AdviserEventRecord> events;

  void Describe(auto& io) {
    // The record describes itself to the same io, so its fields lie beside members and chat and
    // not in an object of their own. A new field here must not take a name that the record already
    // uses.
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
    // Null means that no table has been stored yet. Once Write has stored one, the samples are no
    // longer read, and changes to them don't show.
    const Value stored = lobby_.store.ReadJson(TABLE);
    if (!stored.IsNull()) return Decode<AcademyTable>(stored);
    const SettingsReader& settings = server_.core.settings;
    return settings.Exists(SAMPLES) ? settings.Json<AcademyTable>(SAMPLES) : AcademyTable{};
  }
  // Replaces the whole table, so the one passed in should come from a Read in the same answer: a
  // copy kept from earlier would undo whatever was written in between.
  void Write(const AcademyTable& table) const { lobby_.store.WriteJson(TABLE, Encode(table)); }

  // Null when the account is in no academy. The first match in table order wins, so an account has
  // to be a member of one academy at most.
  static Academy* Of(AcademyTable& table, std::string_view account) {
    return FindIf(table.academies, [&](const Academy& academy) {
      return FindBy(academy.members, &AcademyMember::account, account) != nullptr;
    });
  }
  // Of one of its members.
  static GuildPost PostOf(const Academy& academy, std::string_view account) {
    const AcademyMember* member = FindBy(academy.members, &AcademyMember::account, account);
    // An account that isn't a member gets the normal post too, so this can't tell whether somebody
    // belongs to the academy.
    return member ? member->type : GUILD_MEMBER_TYPE_NORMAL;
  }
  static Academy* ById(AcademyTable& table, std::string_view id) {
    return FindIf(table.academies, [&](const Academy& academy) { return academy.record.guild_id == id; });
  }

  std::optional<GuildMembershipPush> Membership(AcademyTable& table, std::string_view account) const {
    Academy* academy = Of(table, account);
    if (!academy) return std::nullopt;
    // Never null here, because Of chose the academy by finding this same account among its
    // members.
    const AcademyMember& member = *FindBy(academy->members, &AcademyMember::account, account);
    return GuildMembershipPush{.guild_id = academy->record.guild_id,
                               .guild_name = academy->record.name,
                               .exp = academy->record.exp,
                               .type = member.type,
                               .join_time = member.join_time};
  }
  // To that player now, or at the next login.
  void TellMembership(AcademyTable& table, const std::string& account) const {
    // Built from the table passed in and not from the store, so the change of membership must
    // already be made in it. An account in no academy gives an empty push, which is sent all the
    // same.
    const std::optional<GuildMembershipPush> push = Membership(table, account);
    if (account == server_.account()) return server_.Send(message::REFRESH_GUILD_INFO, push);
    if (lobby_.Online(account)) server_.SendTo(account, message::REFRESH_GUILD_INFO, push);
  }

  GuildEntry Entry(const Academy& academy) const {
    const AcademyMember* master = FindBy(academy.members, &AcademyMember::type, GUILD_MEMBER_TYPE_MASTER);
    // Without a master both the name and the account stay empty; with a master who has no face in
    // the lobby, only the name does.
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
    // Works on a copy, so the stored record keeps its own values for the fields filled in below.
    // The academy must be an element of the table and not a copy, as LadderPlace knows it by its
    // address.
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
    // Counts the academies ahead of this one. With experience 500, 300, 300 and 100 in table
    // order, the second gets place 2, while the third also counts the equal one before it and gets
    // 3. An eleventh place is past LADDER_PLACES and gives nothing.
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
    // A member whom the lobby has no face for is still listed, with the account and default values
    // for the rest.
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
    // The limit on members follows from experience alone, so it changes as the academy gains some,
    // without being stored.
    return server_.core.Get<core::Guild>().GetMemberMaxByExp(academy.record.exp);
  }

  // The academy with the most favour of an adviser holds it, once that reaches the limit.
  std::vector<AdviserLadderEntry> Ladder(const AcademyTable& table, AdviserType type, bool last) const {
    std::vector<AdviserLadderEntry> ladder;
    for (const Academy& academy : table.academies) {
      const AdviserStanding* standing = FindBy(academy.advisers, &AdviserStanding::type, type);
      // An academy that has no standing with this adviser is left out, while one whose standing is
      // at zero is listed.
      if (!standing) continue;
      ladder.push_back({.sGuildId = academy.record.guild_id,
                        .sName = academy.record.name,
                        .nPhoto = academy.record.photo,
                        .nFavor = last ? standing->last_favor : standing->favor,
                        .reward = last ? standing->last_reward : std::nullopt});
    }
    // The sort has to be stable: academies with equal favour stay in table order, which decides
    // who holds the adviser when the top is shared.
    std::stable_sort(ladder.begin(), ladder.end(), [](const auto& a, const auto& b) { return a.nFavor > b.nFavor; });
    // Only the running ladder marks a holder, and only in first place; favour exactly at the limit
    // is enough.
    if (!last && !ladder.empty() && ladder[0].nFavor >= ADVISER_FAVOR_LIMIT) ladder[0].belong = true;
    return ladder;
  }

  std::optional<AdviserBelongInfo> Holder(const AcademyTable& table, AdviserType type) const {
    const std::vector<AdviserLadderEntry> ladder = Ladder(table, type, false);
    // Relies on Ladder having sorted and marked the first entry, so a leader below the limit
    // counts as no holder.
    if (ladder.empty() || !ladder[0].belong) return std::nullopt;
    return AdviserBelongInfo{.guild_name = ladder[0].sName,
                             .photo = ladder[0].nPhoto,
                             .favor = ladder[0].nFavor,
                             .time = table.belong_time.value_or(server_.Now())};
  }

  void Chat(Academy& academy, const ChannelPush& line) const {
    academy.chat.push_back(line);
    // Drops the oldest line from the front: with 40 lines kept, the new one makes 41 and the first
    // goes. This changes only the table in memory, which the caller has to write.
    if (Count(academy.chat) > MAX_CHAT) academy.chat.erase(academy.chat.begin());
    for (const AcademyMember& member : academy.members) {
      // The account being answered gets the line through Send, other members through SendTo and
      // only while online. Those offline get nothing now, but the line stays in the academy's
      // chat.
      if (member.account == server_.account()) {
        server_.Send(message::SYNC_GUILD_MSG, GuildChatLine(line));
      } else if (lobby_.Online(member.account)) {
        server_.SendTo(member.account, message::SYNC_GUILD_MSG, GuildChatLine(line));
      }
    }
  }

  // Both members are references, so copying an Academies copies no state, and the server must
  // outlive all copies.
  GameServer& server_;
  Lobby& lobby_;
};

// The star interviews, and the star advisers' favour, ladders and tasks.
void AnswerInterviews(GameServer& server, Academies academies);
// Takes the Academies by value so that each handler can keep its own copy after this call has
// returned.
void AnswerAdvisers(GameServer& server, Academies academies);

}  // namespace perlan::standin::academies
