// The academies: their members and posts, applications, chat and the welfare, kept in one table that every session
// shares (academies.h); the star interviews and advisers answer in academy_advisers.cpp.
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
#include "standin/server/answers/academies.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"
#include "standin/server/population.h"

namespace perlan::standin {
namespace academies {
namespace {

constexpr int REQUESTS_MAX = 20;  // applications that wait at one academy
constexpr std::string_view NAME_FILTER = "/common/player/namefilter.csv";

// An academy's name is turned down when the name filter holds a word of it.
std::function<bool(const std::string&)> NameCheck(GameServer& server) {
  // The handlers hold copies of this function, and the shared pointer gives them one dictionary
  // between them. It is built when the first name is checked, not when the handlers are
  // registered, and is then reused, so a later change to the filter's file goes unseen.
  return [&server, filter = std::make_shared<std::optional<FilterDictionary>>()](const std::string& name) {
    if (!*filter) *filter = Filter::CreateDictionary(server.core.settings, NAME_FILTER);
    return Filter::CheckDictionary(**filter, name).has_value();
  };
}

// Each handler reads the table into a local copy, changes that copy and stores it with Write, so a
// return before Write leaves the stored table as it was. The Academy and AcademyMember pointers
// point into that copy and hold only until the vector they point into changes. The handlers run
// after this function has returned, which is why they capture `academies` by value; the server is
// captured by reference and must outlive them.
void AnswerMembership(GameServer& server, const Academies academies) {
  const auto banned = NameCheck(server);
  server.OnLogin([&server, academies] {
    // Read at the login itself, so the message reflects what other sessions changed since this
    // player was last on.
    AcademyTable table = academies.Read();
    server.Send(message::REFRESH_GUILD_INFO, academies.Membership(table, server.account()));
  });
  server.On(action::QUERY_GUILD_LADDER, [&server, academies] {
    AcademyTable table = academies.Read();
    std::vector<GuildEntry> ladder;
    for (const Academy& academy : table.academies) ladder.push_back(academies.Entry(academy));
    // The sort is stable, so academies with equal experience keep the table's order: 50, 80, 80
    // becomes 80, 80, 50 with the two 80s as they stood. The cut comes after the sort, or a strong
    // academy late in the table would be lost.
    std::stable_sort(ladder.begin(), ladder.end(), [](const auto& a, const auto& b) { return a.exp > b.exp; });
    if (Count(ladder) > LADDER_PLACES) ladder.resize(LADDER_PLACES);
    server.Send(message::QUERY_GUILD_LADDER, ladder);
  });
  server.On(action::CREATE_GUILD, [&server, academies, banned](const GuildFounding& founding) {
    // A filtered word is answered with an HTTP code in the status field, while a name already in
    // use gets CREATE_GUILD_NAME_EXIST further down.
    if (banned(founding.name)) return server.Send(message::CREATE_GUILD, GuildStatus{host::KV_HTTP_NOT_ACCEPTABLE});
    AcademyTable table = academies.Read();
    // Her phone may not have heard yet that she was taken in somewhere.
    if (Academies::Of(table, server.account())) return server.Send(message::CREATE_GUILD, GUILD_COMMON_ERROR);
    // The comparison is exact, so names that differ only in case count as different.
    if (FindIf(table.academies, [&](const Academy& academy) { return academy.record.name == founding.name; })) {
      return server.Send(message::CREATE_GUILD, CREATE_GUILD_NAME_EXIST);
    }
    Academy academy;
    // The id is the counter as text: with next_id at 7 the academy becomes "7" and the table goes
    // on with 8. The raised counter is stored by the same Write as the academy, and ids of
    // dissolved academies are not handed out again. A notice that KeepText turns down becomes an
    // empty one and does not stop the founding.
    academy.record = {.guild_id = Text(table.next_id++),
                      .name = founding.name,
                      .photo = founding.photo.value_or(1),
                      .notice = server.KeepText(founding.notice.value_or(""), TextLines::Several).value_or("")};
    academy.members.push_back(
        {.account = server.account(), .type = GUILD_MEMBER_TYPE_MASTER, .join_time = server.Now()});
    table.academies.push_back(std::move(academy));
    academies.Write(table);
    // Stored first, then told: the founder's new membership goes out ahead of the answer to the
    // request.
    academies.TellMembership(table, server.account());
    server.Send(message::CREATE_GUILD, GUILD_COMMON_SUCESS);
  });
  server.On(action::REQUEST_JOIN_GUILD, [&server, academies](const std::string& id) {
    AcademyTable table = academies.Read();
    Academy* academy = Academies::ById(table, id);
    if (!academy) return server.Send(message::REQUEST_JOIN_GUILD, {.status = GUILD_NOT_EXIST, .id = id});
    if (Academies::Of(table, server.account()))
      return server.Send(message::REQUEST_JOIN_GUILD, {.status = GUILD_COMMON_ERROR, .id = id});
    // Applying again adds no second entry and is still answered as a success, even when the list
    // is full. Only a new applicant meets the limit: with 20 waiting, the 21st is turned down.
    if (!FindBy(academy->requests, &Application::account, server.account())) {
      if (Count(academy->requests) >= REQUESTS_MAX) {
        return server.Send(message::REQUEST_JOIN_GUILD, {.status = REQUEST_JOIN_GUILD_LIMIT, .id = id});
      }
      academy->requests.push_back({server.account(), server.Now()});
    }
    // Another player's academy takes whoever applies while there is room.
    const AcademyMember* master = FindBy(academy->members, &AcademyMember::type, GUILD_MEMBER_TYPE_MASTER);
    // Without a population no academy takes anyone by itself. When the academy is full the
    // application simply stays in the list. The limit on waiting applications was checked before
    // this, so a full list turns a new applicant away here too.
    const bool taken = master && academies.lobby_.population &&
                       academies.lobby_.population->IsMember(master->account) &&
                       Count(academy->members) < academies.Most(*academy);
    if (taken) {
      // The application was put in the list just above or on an earlier try. It has to go, or the
      // new member would still be shown as waiting.
      std::erase_if(academy->requests, [&](const Application& request) { return request.account == server.account(); });
      academy->members.push_back({.account = server.account(), .join_time = server.Now()});
    }
    academies.Write(table);
    // The answer is the same for an application that waits and for one that was taken at once;
    // only the membership message after it tells the two apart.
    server.Send(message::REQUEST_JOIN_GUILD, {.status = GUILD_COMMON_SUCESS, .id = id});
    if (taken) academies.TellMembership(table, server.account());
  });
  server.On(action::APPROVE_JOIN_GUILD, [&server, academies](const GuildApproval& approval) {
    AcademyTable table = academies.Read();
    Academy* academy = Academies::Of(table, server.account());
    // This status stands when the account has no application here, as when another officer has
    // already decided on it. The info names only the account until the member's full record
    // replaces it on success.
    GuildApprovalAnswer answer{.status = APPROVE_ALREADY_HANDLED, .info = GuildMember{.account = approval.account}};
    if (!academy || Academies::PostOf(*academy, server.account()) == GUILD_MEMBER_TYPE_NORMAL) {
      answer.status = GUILD_COMMON_ERROR;
    } else if (FindBy(academy->requests, &Application::account, approval.account)) {
      if (!approval.accept) {
        answer.status = APPROVE_REFUSE_SUCCESS;
      } else if (Academies::Of(table, approval.account)) {
        // The applicant may have entered an academy since applying. An account belongs to one at
        // most, so the application is closed without effect.
        answer.status = APPROVE_JOIN_GUILD_LATE;
      } else if (Count(academy->members) >= academies.Most(*academy)) {
        answer.status = APPROVE_JOIN_GUILD_LIMIT;
      } else {
        academy->members.push_back({.account = approval.account, .join_time = server.Now()});
        answer = {.status = GUILD_COMMON_SUCESS, .info = academies.Member(academy->members.back())};
      }
      // A full academy leaves the application waiting, so that it can be accepted once there is
      // room. A refusal, a late approval and an acceptance all settle it and take it off the list.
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
    // Dereferenced without a check, relying on Of having returned the academy that lists this
    // account. The reference points into the member list and must not be used after the erase
    // below.
    const AcademyMember& self = *FindBy(academy->members, &AcademyMember::account, server.account());
    // A master with others in the academy has to hand the post over first, or the academy would be
    // left without a head. Alone, the master may go.
    if (self.type == GUILD_MEMBER_TYPE_MASTER && academy->members.size() > 1) {
      return server.Send(message::QUIT_GUILD, QUIT_GUILD_MASTER_ONLY);
    }
    // The last one out dissolves it.
    if (academy->members.size() == 1) {
      // A copy, because `academy` points into the vector being erased from: erase_if moves later
      // academies down, and an id read through the pointer could change while the comparison runs.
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
    // Posts compare as numbers, a smaller one standing higher, so only a member with a greater
    // type than the sender's can be removed. Equals are refused, and with them a sender who names
    // their own account. Being in no academy, or naming someone who is not in it, ends here as
    // well.
    if (!self || !kicked || kicked->type <= self->type) {
      const GuildStatus status =
          kicked && kicked->type == GUILD_MEMBER_TYPE_ELDERS ? KICK_OUT_GUILD_MASTER_NO_AUTH : GUILD_COMMON_ERROR;
      return server.Send(message::KICK_OUT_GUILD, {.status = status});
    }
    // From here on `self` and `kicked` may point at moved members, so the rest works with the
    // account's name only.
    std::erase_if(academy->members, [&](const AcademyMember& member) { return member.account == account; });
    academies.Write(table);
    // It is the removed player who is told of the changed membership; the sender gets just the
    // answer.
    academies.TellMembership(table, account);
    server.Send(message::KICK_OUT_GUILD, {.status = GUILD_COMMON_SUCESS, .member = account});
  });
  server.On(action::SET_POST_GUILD, [&server, academies](const GuildPostChange& change) {
    AcademyTable table = academies.Read();
    Academy* academy = Academies::Of(table, server.account());
    AcademyMember* self = academy ? FindBy(academy->members, &AcademyMember::account, server.account()) : nullptr;
    AcademyMember* member = academy ? FindBy(academy->members, &AcademyMember::account, change.account) : nullptr;
    // Both pointers lead into the same member list, so comparing them is enough to see that the
    // master named themself. Without that test a master could step down and leave the post empty.
    if (!self || !member || self->type != GUILD_MEMBER_TYPE_MASTER || member == self) {
      return server.Send(message::SET_POST_GUILD, {.status = GUILD_COMMON_ERROR});
    }
    // Counted before the change, so the limit is met when the posts are already full. Moving
    // someone to another post skips the count.
    if (change.type == GUILD_MEMBER_TYPE_ELDERS &&
        std::count_if(academy->members.begin(), academy->members.end(), [](const AcademyMember& each) {
          return each.type == GUILD_MEMBER_TYPE_ELDERS;
        }) >= GUILD_ELDERS_MAX) {
      return server.Send(message::SET_POST_GUILD, {.status = GUILD_ELDERS_MAX_LIMIT});
    }
    member->type = change.type;
    // Handing over the top post makes the old master a normal member, not an elder. Both changes
    // go into one Write, so the stored table does not hold two masters in between.
    if (change.type == GUILD_MEMBER_TYPE_MASTER) self->type = GUILD_MEMBER_TYPE_NORMAL;
    academies.Write(table);
    // Two members' posts may have changed, so both are told.
    academies.TellMembership(table, change.account);
    academies.TellMembership(table, server.account());
    server.Send(message::SET_POST_GUILD, {.status = GUILD_COMMON_SUCESS, .info = change});
  });
  server.On(action::CHANGE_GUILD_INFO, [&server, academies](const GuildInfoChange& change) {
    AcademyTable table = academies.Read();
    Academy* academy = Academies::Of(table, server.account());
    // This request has no answer message: a change that is turned down ends silently, here and at
    // each return below.
    if (!academy) return;
    const GuildPost post = Academies::PostOf(*academy, server.account());
    // The notice and the photo are the master's alone, while an elder may change the announcement
    // too. A request that mixes them needs the rights for each part, or none of it is applied.
    if ((change.notice || change.photo) && post != GUILD_MEMBER_TYPE_MASTER) return;
    if (change.announcement && post == GUILD_MEMBER_TYPE_NORMAL) return;
    // Both are shown on a panel of their own, over several lines.
    const auto passed = [&](const std::optional<std::string>& text) {
      // Gives nothing both for a text that was not sent and for one that KeepText turned down; the
      // comparisons with the request below tell these apart.
      return text ? server.KeepText(*text, TextLines::Several) : std::nullopt;
    };
    const std::optional<std::string> notice = passed(change.notice);
    const std::optional<std::string> announcement = passed(change.announcement);
    // Sent but not passed means turned down. Both texts are checked before the first field is set,
    // so one bad text drops the whole change, the photo included.
    if (notice.has_value() != change.notice.has_value()) return;
    if (announcement.has_value() != change.announcement.has_value()) return;
    if (notice) academy->record.notice = *notice;
    if (change.photo) academy->record.photo = *change.photo;
    if (announcement) {
      academy->record.announcement = *announcement;
      // The time moves only with the announcement; a new notice or photo leaves it alone.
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
    // The search includes the player's own academy, so asking for the name it already has is
    // answered as a name in use.
    if (FindIf(table.academies, [&](const Academy& each) { return each.record.name == name; })) {
      return server.Send(message::CHANGE_GUILD_NAME, CREATE_GUILD_NAME_EXIST);
    }
    // Filled in before the record changes: `renamed` says whether an earlier rename has used up
    // the free one, and `old_name` has to be the name being replaced.
    const GuildRenaming renaming{.status = GUILD_COMMON_SUCESS,
                                 .renamed = academy->record.rename,
                                 .old_name = academy->record.name,
                                 .new_name = name};
    // After the free rename the answer takes the price, and a master who can't pay it keeps the old name.
    if (!server.Offer(message::CHANGE_GUILD_NAME, renaming)) {
      return server.Send(message::CHANGE_GUILD_NAME, GUILD_COMMON_ERROR);
    }
    academy->record.name = name;
    // From now on the next request carries `renamed` as true and is no longer the free one.
    academy->record.rename = true;
    academies.Write(table);
    academies.TellMembership(table, server.account());
  });
  server.On(action::QUERY_MYGUILD, [&server, academies] {
    AcademyTable table = academies.Read();
    const Academy* academy = Academies::Of(table, server.account());
    // The same message carries either a bare status or the academy's record, so a player without
    // an academy still gets an answer.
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
    // Those who can't decide on applications don't get to see them: the same posts are turned away
    // here as when approving.
    if (Academies::PostOf(*academy, server.account()) == GUILD_MEMBER_TYPE_NORMAL)
      return server.Send(message::QUERY_MEMBER_REQUEST, GUILD_COMMON_ERROR);
    std::vector<GuildApplicant> applicants;
    for (const Application& request : academy->requests) {
      // An applicant whose face the lobby can't give is still listed, with the account and default
      // values for the rest, so the application can be decided on.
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
    // An id matches one academy at most, but the answer is a list, here with a single entry.
    server.Send(message::SEARCH_GUILD, GuildSearchResult{{academies.Entry(*academy)}});
  });
  server.On(action::RANDOM_RECOMMEND, [&server, academies] {
    AcademyTable table = academies.Read();
    std::vector<GuildEntry> entries;
    for (const Academy& academy : table.academies) {
      // Lists the academies with room, in the table's order. Full ones are left out, as an
      // application there could not be accepted for now.
      if (Count(academy.members) < academies.Most(academy)) entries.push_back(academies.Entry(academy));
    }
    server.Send(message::RANDOM_RECOMMEND, entries);
  });
  server.On(action::SEND_GUILD_MSG, [&server, academies](const std::string& sent) {
    AcademyTable table = academies.Read();
    Academy* academy = Academies::Of(table, server.account());
    const std::optional<std::string> text = server.KeepText(sent);
    // Sent before the checks, so the sender gets this bare acknowledgement even when the line is
    // then dropped for want of an academy or because KeepText turned it down.
    server.Send(message::SEND_GUILD_MSG);
    if (!academy || !text) return;
    const PlayerFace self = Self(server);
    // The writer's rank, VIP level, portrait and frame are stored with the line as they are at
    // this moment, and later changes to the player don't alter them.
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
    // Each line is a copy, so the values filled in below go into the answer only. The table is not
    // written here, and the next query works them out afresh.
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

}  // namespace
}  // namespace academies

using academies::Academies;
using academies::Academy;
using academies::AcademyMember;
using academies::AcademyTable;

// Does nothing when the role has no academy, when its id is not in the table, or when the account
// already belongs to one, so a repeated call adds no second membership. It sends no message; the
// caller's player learns of it by other means, such as the login message.
void TakeIntoAcademy(GameServer& server, std::string_view role, const std::string& account) {
  const Academies academies(server);
  AcademyTable table = academies.Read();
  const std::string* id = Find(table.roles, std::string(role));
  Academy* academy = id ? Academies::ById(table, *id) : nullptr;
  if (!academy || Academies::Of(table, account)) return;
  // A role that heads its academy takes over from the member who did, who stays on as an elder.
  const GuildPost post = FindOr(table.posts, std::string(role), GUILD_MEMBER_TYPE_NORMAL);
  // Runs before the newcomer is added, or the loop would turn the new master into an elder as
  // well. For a role with a lesser post it changes nothing.
  for (AcademyMember& member : academy->members) {
    if (post == GUILD_MEMBER_TYPE_MASTER && member.type == GUILD_MEMBER_TYPE_MASTER)
      member.type = GUILD_MEMBER_TYPE_ELDERS;
  }
  // The joining is dated one day back: someone taken in on the 10th has been a member since the
  // 9th.
  academy->members.push_back(
      {.account = account, .type = post, .join_time = Time::AddTime(server.Now(), {.days = -1})});
  academies.Write(table);
}

// Gives the id of the session's own academy, or nothing when the player is in none.
std::optional<std::string> AcademyOf(GameServer& server) {
  AcademyTable table = Academies(server).Read();
  const Academy* academy = Academies::Of(table, server.account());
  return academy ? std::optional(academy->record.guild_id) : std::nullopt;
}

// Works for whichever account is named, not just the session's own. The name is returned as a
// copy, since the table it is read from ends with the call.
std::optional<std::string> AcademyNameOf(GameServer& server, std::string_view account) {
  AcademyTable table = Academies(server).Read();
  const Academy* academy = Academies::Of(table, account);
  return academy ? std::optional(academy->record.name) : std::nullopt;
}

// Zero stands both for a member without points and for a player without an academy. As when
// quitting, the member lookup relies on Of having found the account in this academy.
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
  // Set before Keep, so that the envelope the lobby holds already names its academy. What Keep
  // returns replaces the local one, and the messages and the caller get that version.
  envelope.sGuildId = academy->record.guild_id;
  envelope = lobby.Keep(std::move(envelope));
  for (const AcademyMember& member : academy->members) {
    // The sender is reached through this session, the others through SendTo and only while online.
    // The loop adds nothing to the academy's stored chat.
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
  // The answer keeps its default status through every early return below, with the id that was
  // asked for; only a welfare that is really handed out sets the success status and the tier's own
  // id.
  answer.id = order.id;
  answer.time = server.Now();
  if (!academy || Academies::PostOf(*academy, server.account()) == GUILD_MEMBER_TYPE_NORMAL ||
      !core::Guild::InGuildSelfareTime(server.Now())) {
    return answer;
  }
  // One welfare a day for the whole academy, whoever hands it out: after the master has done so,
  // an elder has to wait for another day.
  if (academy->record.welfare_time && Time::CompareDay(*academy->record.welfare_time, server.Now()) == 0) return answer;
  const RedEnvelopeSetting* tier = nullptr;
  // Picks the highest welfare tier that the academy's points reach, whatever id the order names.
  // With tiers at 100, 300 and 500 and 350 points, the 300 one wins. The points are only compared,
  // not spent.
  for (const auto& [id, row] : server.core.Get<core::RedEnvelope>().GetRedEnvelopeSetting()) {
    if (row.IsWelfare() && row.need_guild_point <= academy->record.welfare_point &&
        (!tier || row.need_guild_point > tier->need_guild_point)) {
      tier = &row;
    }
  }
  if (!tier) return answer;
  academy->record.welfare_time = server.Now();
  // Written before the envelope goes out, so the day is already marked as used when
  // HandOutInAcademy reads the table afresh.
  academies.Write(table);
  answer.status = RED_ENVELOPE_SUCESS;
  answer.id = tier->id;
  answer.info = HandOutInAcademy(server, EnvelopeFrom(server, tier->id, order.msg, tier->limit));
  return answer;
}

// Run once for a backend to register the handlers. `academies` is a local that ends with this
// call, so handlers have to keep copies of it, as those of AnswerMembership do, while the server
// comes from the backend and lives on.
void AnswerAcademies(const Backend& backend) {
  GameServer& server = backend.server;
  const Academies academies(server);
  academies::AnswerMembership(server, academies);
  academies::AnswerInterviews(server, academies);
  academies::AnswerAdvisers(server, academies);
}

}  // namespace perlan::standin
