// The weekly dress contest, held on the server for every player: the other players enter with their own outfits and
// a score of their own, the roles enter and change, vote on the others and are voted for, and last week's ranking
// stays for its look back.
#include <algorithm>
#include <set>

#include "common/time.h"
#include "core/avatar/avatar.h"
#include "core/dress/dress.h"
#include "core/dress/protocol.h"
#include "core/player/player.h"
#include "standin/server/answers.h"
#include "standin/server/answers/social.h"
#include "standin/server/population.h"

namespace perlan::standin {
namespace {

// Keeps one contest table in the lobby's store and answers the dress requests from it. Each
// request builds a ContestDesk, whose Read loads the table and, at a new week, rolls it over in
// memory before anything else looks at it. Change and Vote then alter that copy and tell by a
// status whether they did, and the desk turns the same copy into the answer. The info, change and
// vote requests write the table back; the others only read, so a rollover they meet is worked out
// again at the next request.
constexpr std::string_view TABLE = "server/dress_contest.json";

// The keys in Describe name the fields in the stored table, so a renamed key no longer matches
// what is already written.
struct ContestEntry {
  std::string account;
  WornList wearing;
  // The other players' entries begin with a score that no stored vote stands behind, so it can't
  // be recounted from the votes.
  Number score = 0;
  TimeStamp score_time;
  // Unset until Change writes it, so the entries that Read makes for the other players carry no
  // waiting time.
  std::optional<TimeStamp> change_time;
  int change_count = 0;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("wearing", wearing);
    io.Optional("score", score);
    io.Required("score_time", score_time);
    io.Optional("change_time", change_time);
    io.Optional("change_count", change_count);
  }
};

// The time is kept because the voting limit runs by the day while the list runs for the week; Vote
// and RecordOf pick out today's votes by it.
struct ContestVote {
  std::string from;
  std::string to;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("from", from);
    io.Required("to", to);
    io.Required("time", time);
  }
};

struct Contest {
  // Stays zero while nothing is stored, which Read then treats like any other past week.
  int week = 0;
  std::vector<ContestEntry> entries;
  std::vector<ContestVote> votes;
  std::vector<ContestEntry> last;  // the previous week's entries

  void Describe(auto& io) {
    io.Optional("week", week);
    io.Optional("entries", entries);
    io.Optional("votes", votes);
    io.Optional("last", last);
  }
};

class ContestDesk {
 public:
  explicit ContestDesk(GameServer& server) : server_(server), lobby_(server.lobby()) {}

  // The week's contest: at a new week the other players enter again, each with a score of its own.
  Contest Read() const {
    Contest contest = Decode<std::optional<Contest>>(lobby_.store.ReadJson(TABLE)).value_or(Contest());
    const int week = Time::GetLogicWeekNum(server_.Now());
    if (contest.week == week) return contest;
    // Must come before the entries are cleared. Only the week directly before counts: a table of
    // week 41 read in week 42 hands its entries on, while one of week 40 leaves the look back
    // empty.
    contest.last = contest.week == week - 1 ? contest.entries : std::vector<ContestEntry>();
    contest.week = week;
    contest.entries.clear();
    contest.votes.clear();
    // Steps back to this week's Monday: Wednesday as day 3 gives (3 + 6) % 7 = 2 days, and Sunday
    // gives 6 whether it is numbered 0 or 7.
    const TimeStamp monday = Time::AddTime(Time::GetDayStartTime(server_.Now()),
                                           {.days = -static_cast<Number>((Time::GetDayOfWeek(server_.Now()) + 6) % 7)});
    int n = 0;
    if (lobby_.population) {
      for (const PlayerFace& face : lobby_.population->faces()) {
        if (face.wearing.empty()) continue;
        ++n;
        // Score and time come from n alone, with no random draw, so repeated reads of an unstored
        // new week agree as long as the faces do. The first three entries score 42, 29 and 16;
        // scores lie between 5 and 54 and repeat after fifty entries. The minutes counted from
        // Monday then put the earlier entry ahead.
        contest.entries.push_back({.account = face.account,
                                   .wearing = face.wearing,
                                   .score = static_cast<Number>((n * 37) % 50 + 5),
                                   .score_time = Time::AddTime(monday, {.minutes = static_cast<Number>(n)})});
      }
    }
    return contest;
  }

  // Replaces the whole table, so the contest given should come from a Read in the same request; an
  // older copy would wipe out entries and votes stored since.
  void Write(const Contest& contest) const { lobby_.store.WriteJson(TABLE, Encode(contest)); }

  std::string NameOf(std::string_view account) const {
    const std::optional<PlayerFace> face = lobby_.Face(account);
    return face ? face->name : std::string(account);
  }

  // At equal scores the entry that reached its score earlier leads, and the stable sort keeps the
  // stored order if the times agree too. The pointers lead into the vector given, which must
  // outlive the result and not grow meanwhile.
  static std::vector<const ContestEntry*> Ranked(const std::vector<ContestEntry>& entries) {
    std::vector<const ContestEntry*> ranked;
    for (const ContestEntry& entry : entries) ranked.push_back(&entry);
    std::stable_sort(ranked.begin(), ranked.end(), [](const ContestEntry* a, const ContestEntry* b) {
      if (a->score != b->score) return a->score > b->score;
      return Time::CompareTimeStamp(a->score_time, b->score_time) < 0;
    });
    return ranked;
  }

  // The role's own state, as the contest stands.
  DressContestRecord RecordOf(const Contest& contest, std::string_view account) const {
    DressContestRecord record;
    // An account without an entry keeps the record's defaults for these fields, yet still gets its
    // votes and the ranking below.
    if (const ContestEntry* own = FindBy(contest.entries, &ContestEntry::account, std::string(account))) {
      record.wearing = own->wearing;
      record.change_time = own->change_time;
      record.change_count = own->change_count;
      record.score = own->score;
      record.score_time = own->score_time;
    }
    for (const ContestVote& vote : contest.votes) {
      // Only the account's votes of today pass, so vote_count and vote_list start over each day
      // although the contest keeps the whole week's votes.
      if (vote.from != account || Time::CompareDay(vote.time, server_.Now()) != 0) continue;
      record.vote_time = vote.time;
      ++record.vote_count;
      record.vote_list[vote.to] = true;
    }
    record.join_count = Count(contest.entries);
    for (const ContestEntry* entry : Ranked(contest.entries)) {
      // The ranking stops at ten rows, while join_count covers every entry.
      if (Count(record.rank) == 10) break;
      const std::optional<PlayerFace> face = lobby_.Face(entry->account);
      record.rank.push_back({.account = entry->account,
                             .name = face ? face->name : entry->account,
                             .rank = server_.core.Get<core::Player>().FameToRank(face ? face->fame : 0).rank,
                             .wearing = entry->wearing});
    }
    return record;
  }

  // Serves this week's entries and last week's alike, in stored order rather than by score. Score
  // and outfit are those of the entry, but name, portrait and fame are looked up now, even for
  // last week. An account without a face goes by its account name, with fame and vip 0.
  DressRanking Ranking(const std::vector<ContestEntry>& entries) const {
    DressRanking ranking;
    for (const ContestEntry& entry : entries) {
      ranking.rank.push_back({entry.account, entry.score, entry.score_time, entry.wearing});
      const std::optional<PlayerFace> face = lobby_.Face(entry.account);
      ranking.player_info[entry.account] = {.account = entry.account,
                                            .name = face ? face->name : entry.account,
                                            .portrait = PortraitOf(lobby_, entry.account),
                                            .fame = face ? face->fame : 0,
                                            .photo_frame = face ? face->photo_frame : std::nullopt,
                                            .vip = face ? face->vip : 0};
    }
    return ranking;
  }

  GameServer& server_;
  Lobby& lobby_;
};

// Makes all its checks before it touches the contest, so a refusal leaves the entry and its votes
// as they were.
MsgStatus Change(GameServer& server, Contest& contest, const WornList& wearing) {
  const TimeStamp now = server.Now();
  if (!Dress::InDressRange(now)) return MSG_STATUS_NOT_IN_RANGE;
  // An entry wears what the player could put on: pieces of her own that go together, as a saved outfit must.
  if (wearing.empty() || !server.core.Get<core::Avatar>().CanWear(wearing)) return MSG_STATUS_INVALID_PARAM;
  const std::string& account = server.account();
  ContestEntry* entry = FindBy(contest.entries, &ContestEntry::account, account);
  // Joining sets change_time as well, so the wait already applies to the first change after it.
  if (entry && entry->change_time && Time::CalcTimeStampDiff(now, *entry->change_time) < DRESS_CHANGE_MIN_TIME) {
    return MSG_STATUS_SPACE_TIME_NOT_ENOUGH;
  }
  // Compared as sets, so order and repeats don't matter: {3, 1} is the same outfit as {1, 3}.
  // Sending it again is refused and costs no votes.
  if (entry &&
      std::set<int>(entry->wearing.begin(), entry->wearing.end()) == std::set<int>(wearing.begin(), wearing.end())) {
    return MSG_STATUS_INVALID_PARAM;
  }
  if (!entry) entry = &contest.entries.emplace_back(ContestEntry{.account = account});
  // A change gives up the votes gathered so far.
  entry->wearing = wearing;
  entry->score = 0;
  entry->score_time = now;
  entry->change_time = now;
  // Joining counts too: a player who enters and then changes once stands at 2.
  ++entry->change_count;
  // The vote records must go along with the score. Since Vote and RecordOf count from this list, a
  // voter whose vote of today is dropped here has it free again, for this entry or another.
  contest.votes.erase(std::remove_if(contest.votes.begin(), contest.votes.end(),
                                     [&](const ContestVote& vote) { return vote.to == account; }),
                      contest.votes.end());
  return MSG_STATUS_SUCCESS;
}

MsgStatus Vote(GameServer& server, Contest& contest, const std::string& target) {
  const TimeStamp now = server.Now();
  if (!Dress::InDressRange(now)) return MSG_STATUS_NOT_IN_RANGE;
  ContestEntry* entry = FindBy(contest.entries, &ContestEntry::account, target);
  if (!entry || target == server.account()) return MSG_STATUS_INVALID_PARAM;
  int today = 0;
  for (const ContestVote& vote : contest.votes) {
    if (vote.from != server.account() || Time::CompareDay(vote.time, now) != 0) continue;
    // Yesterday's vote for the same target was skipped above, so the refusal holds for one day
    // only.
    if (vote.to == target) return MSG_STATUS_HAVE_DONE;
    ++today;
  }
  if (today >= DRESS_VOTE_DAILY_MAX_COUNT) return MSG_STATUS_COUNT_NOT_ENOUGH;
  contest.votes.push_back({server.account(), target, now});
  entry->score += 1;
  // Moving the time with each vote settles ties by who got there first: a score of 20 reached at
  // 10:00 stays ahead of one reached at 11:00.
  entry->score_time = now;
  return MSG_STATUS_SUCCESS;
}

}  // namespace

void AnswerDress(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::DRESS_INFO, [&server] {
    const ContestDesk desk(server);
    const Contest contest = desk.Read();
    // Even a mere look stores the week. If a whole week passed without a write, the next Read
    // would find a gap and leave last week's ranking empty.
    desk.Write(contest);
    server.Send(message::DRESS_INFO, {.info = desk.RecordOf(contest, server.account())});
  });
  server.On(action::CHANGE_DRESS, [&server](const DressEntry& entry) {
    const ContestDesk desk(server);
    Contest contest = desk.Read();
    const MsgStatus status = Change(server, contest, entry.wearing);
    // Written whatever the status, since Read may just have begun a new week. The record sent is
    // built from the altered copy, so it shows the change at once.
    desk.Write(contest);
    server.Send(message::CHANGE_DRESS,
                {.status = status, .info = desk.RecordOf(contest, server.account()), .time = server.Now()});
  });
  server.On(action::DRESS_VOTE, [&server](const DressVote& vote) {
    const ContestDesk desk(server);
    Contest contest = desk.Read();
    const MsgStatus status = Vote(server, contest, vote.account);
    desk.Write(contest);
    server.Send(message::DRESS_VOTE,
                {.status = status, .info = desk.RecordOf(contest, server.account()), .account = vote.account});
  });
  server.On(action::DRESS_VOTE_RECORD, [&server] {
    const ContestDesk desk(server);
    const Contest contest = desk.Read();
    DressVoteRecords records;
    for (const ContestVote& vote : contest.votes) {
      // Takes in the whole week, not just today. Votes dropped by a change of outfit are missing
      // from both sides' lists.
      if (vote.from == server.account()) records.vote_list.push_back({desk.NameOf(vote.to), vote.time});
      if (vote.to == server.account()) records.voted_list.push_back({desk.NameOf(vote.from), vote.time});
    }
    server.Send(message::DRESS_VOTE_RECORD, records);
  });
  server.On(action::GET_DRESS_RANK, [&server](const DressRankQuery& query) {
    const ContestDesk desk(server);
    const Contest contest = desk.Read();
    server.Send(message::GET_DRESS_RANK, desk.Ranking(query.last ? contest.last : contest.entries));
  });
  server.On(action::GET_VOTED_PLAYER, [&server] {
    const ContestDesk desk(server);
    const Contest contest = desk.Read();
    DressList<DressContestant> pool;
    if (!Dress::InDressRange(server.Now())) {
      pool.status = MSG_STATUS_NOT_IN_RANGE;
      return server.Send(message::GET_VOTED_PLAYER, pool);
    }
    const DressContestRecord own = desk.RecordOf(contest, server.account());
    for (const ContestEntry& entry : contest.entries) {
      // Leaves out the player and those she voted for today; someone she voted for on an earlier
      // day is offered again.
      if (entry.account == server.account() || own.vote_list.contains(entry.account)) continue;
      pool.list.push_back({.account = entry.account, .name = desk.NameOf(entry.account), .wearing = entry.wearing});
    }
    // A choice needs two candidates, so a lone one is discarded and the list goes out empty with
    // the status.
    if (pool.list.size() < 2) {
      pool = {.status = MSG_STATUS_PLAYER_NOT_ENOUGH};
    }
    server.Send(message::GET_VOTED_PLAYER, pool);
  });
  server.On(action::DRESS_FRIEND, [&server] {
    const ContestDesk desk(server);
    const Contest contest = desk.Read();
    DressList<DressScore> friends;
    for (const std::string& account : server.lobby().ReadSocial(server.account()).friends) {
      // Friends who have not entered this week are left out rather than shown with a score of
      // zero.
      if (const ContestEntry* entry = FindBy(contest.entries, &ContestEntry::account, account)) {
        friends.list.push_back({entry->account, entry->score, entry->score_time, entry->wearing});
      }
    }
    server.Send(message::DRESS_FRIEND, friends);
  });
}

}  // namespace perlan::standin
