// The garden's ranks with the day's sweat reward, the message boards with their pushes, and the guardian stars'
// standings by week, where last week's best fan of a top star may have it follow her.
#include <algorithm>

#include "common/time.h"
#include "core/garden/garden.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "standin/server/answers/garden.h"
#include "standin/server/answers/social.h"

namespace perlan::standin {
namespace {

// The prize of a place of yesterday's sweat ranking, if it has one.
const GardenRankReward* SweatPrize(int place) {
  // Takes the first sweat row whose ladder reaches the place, so the rows must stand in ascending
  // ladder order. With ladders 1, 3 and 10, place 2 gets the row of 3 and place 11 gets null.
  const auto prize = std::ranges::find_if(GARDEN_RANK_REWARD, [&](const GardenRankReward& row) {
    return row.type == GARDEN_RANK_SWEAT && place <= row.ladder;
  });
  return prize == GARDEN_RANK_REWARD.end() ? nullptr : &*prize;
}
// In seconds, subtracted from the time at which a board is first made.
constexpr int SEEDED_MESSAGE_AGE = 3600;
constexpr const char* BLACK_LISTED_POST = "对方已将你加入黑名单，无法在其花园留言";

// Overwrites the whole Gardener base and leaves the entry's own fields, such as sweat or point,
// alone. Anything a caller wants different in the base must be set after this call.
template <class Entry>
void FillGardener(const Lobby& lobby, const PlayerFace& face, Entry& entry) {
  static_cast<Gardener&>(entry) = {.account = face.account,
                                   .name = face.name,
                                   .sex = face.sex,
                                   .level = face.level,
                                   .vip = face.vip,
                                   .fame = face.fame,
                                   .photo_frame = face.photo_frame,
                                   .portrait = PortraitOf(lobby, face.account),
                                   .wearing = face.wearing};
}

// A member's share of a period counts from its start, one second apart so that the order is fixed.
TimeStamp MemberTime(TimeStamp start, int index) { return Time::AddTime(start, {.seconds = Number(index + 1)}); }

// Ranks one day, today or yesterday, highest value first. The members' values come from the data
// file and are the same whichever day is asked, while the stored rows belong to that day.
std::vector<DailySweat> Standings(const GameServer& server, GardenRankType type, bool lastDay) {
  const TimeStamp now = server.Now();
  const TimeStamp day = Time::GetDayStartTime(lastDay ? Time::AddTime(now, {.days = -1}) : now);
  std::vector<DailySweat> rows;
  const std::vector<MemberGarden> members = MemberGardenList(server);
  for (int index = 0; index < Count(members); ++index) {
    const Number value = type == GARDEN_RANK_RATE ? members[index].likes : members[index].sweat;
    // Members with nothing to show get no row. The index still counts them, so a member's time
    // depends on its position in the data file alone.
    if (value > 0) rows.push_back({members[index].account, value, MemberTime(day, index)});
  }
  // Stored rows hold sweat, so they must not mix with the likes of the other ranking.
  if (type == GARDEN_RANK_SWEAT) {
    const GardenTable table = ReadGardenTable(server);
    for (const DailySweat& own : FindOr(table.sweat, DayOf(day))) rows.push_back(own);
  }
  // Equal values go to whoever got there first: 50 at 9:00 stands before 50 at 10:00. The stable
  // sort keeps the order of insertion if the times are equal as well.
  std::ranges::stable_sort(rows, [](const DailySweat& a, const DailySweat& b) {
    return a.sweat != b.sweat ? a.sweat > b.sweat : a.time < b.time;
  });
  return rows;
}

// The player's place yesterday, while its prize is still to take today.
std::optional<int> PrizePlace(const GameServer& server, GardenRankType type) {
  // Other rankings carry no prize, so they leave before anything is read.
  if (type != GARDEN_RANK_SWEAT) return std::nullopt;
  const GardenTable table = ReadGardenTable(server);
  // Having read the sweat ranking earlier today ends the claim, whether or not there was a prize
  // then. A player without a stored time goes on to the standings.
  if (const TimeStamp* taken = Find(table.rewarded, server.account());
      taken && Time::CompareDay(server.Now(), *taken) < 1) {
    return std::nullopt;
  }
  const std::vector<DailySweat> rows = Standings(server, type, true);
  const DailySweat* own = FindBy(rows, &DailySweat::account, server.account());
  if (!own) return std::nullopt;
  // The row's offset in the sorted vector is its place counted from 1, so the row at index 2 is
  // place 3.
  const int place = static_cast<int>(own - rows.data()) + 1;
  // A place beyond the last ladder counts as no place. Rank relies on this when it dereferences
  // SweatPrize without a test.
  return SweatPrize(place) ? std::optional(place) : std::nullopt;
}

// Reading the sweat ranking also uses up the day's prize. The answer names the prize's item and
// count, and nothing in this function hands the item out.
GardenRank Rank(GameServer& server, const GardenRankQuery& query) {
  GardenRank rank;
  rank.type = query.type;
  // Makes the list present even when no row follows.
  rank.list.emplace();
  Number own = 0;
  for (const DailySweat& row : Standings(server, query.type, query.last_day)) {
    const std::optional<PlayerFace> face = server.lobby().Face(row.account);
    // A row whose account has no face any more is left out of the list.
    if (!face) continue;
    GardenRankEntry entry{.sweat = row.sweat, .time = row.time};
    FillGardener(server.lobby(), *face, entry);
    rank.list->push_back(std::move(entry));
    if (row.account == server.account()) own = row.sweat;
  }
  rank.my_sweat = own;
  GardenTable table = ReadGardenTable(server);
  // PrizePlace reads the stored table itself, so it must run before the new time is written at the
  // end. Written first, today's time would make it refuse the prize.
  if (const std::optional<int> place = PrizePlace(server, query.type)) {
    const GardenRankReward& prize = *SweatPrize(*place);
    rank.reward_rank = place;
    rank.reward_item = ItemStack{prize.reward_item_id, prize.reward_item_count};
  }
  // The time is set on any sweat query, for today's ranking as well as yesterday's, and also when
  // no prize was due.
  if (query.type == GARDEN_RANK_SWEAT) table.rewarded.insert_or_assign(server.account(), server.Now());
  // On another ranking this reports the last sweat reading, if there was one.
  if (const TimeStamp* taken = Find(table.rewarded, server.account())) rank.time = *taken;
  WriteGardenTable(server, table);
  return rank;
}

// A sample role's board starts with what the other players wrote on it.
std::vector<GardenChatMessage>& BoardOf(const GameServer& server, GardenTable& table, const std::string& owner) {
  // The samples are put in once, when the board's row is made, so a board emptied later stays
  // empty. The result refers into the given table: the caller must keep that table alive and write
  // it back, or the new board and the advanced message counter are lost.
  auto [place, fresh] = table.boards.try_emplace(owner);
  // An owner listed among the member gardens gets a board without sample messages.
  if (!fresh || FindMemberGarden(server, owner)) return place->second;
  const TimeStamp written = Time::AddTime(server.Now(), {.seconds = -SEEDED_MESSAGE_AGE});
  for (const MemberGarden& member : MemberGardenList(server)) {
    for (const std::string& line : member.board) {
      // The counter is shared by the whole table, so ids differ between boards too.
      place->second.push_back({.id = table.next_chat++, .account = member.account, .msg = line, .time = written});
    }
  }
  return place->second;
}

// An account without a face still yields a sender, with nothing but its account filled in.
GardenChatSender Sender(const GameServer& server, const std::string& account) {
  GardenChatSender sender;
  if (const std::optional<PlayerFace> face = server.lobby().Face(account)) {
    FillGardener(server.lobby(), *face, sender);
    sender.chat_pop = face->chat_pop;
  }
  // Set last because FillGardener replaces the whole base, and so that it holds without a face
  // too.
  sender.account = account;
  return sender;
}

// Only a garden that exists has a board: one asked of an unknown account is empty and leaves no row behind.
GardenChatBoard Board(GameServer& server, const std::string& owner) {
  GardenChatBoard board{.account = owner, .time = server.Now()};
  if (!server.lobby().Exists(owner)) return board;
  GardenTable table = ReadGardenTable(server);
  if (const std::optional<PlayerFace> face = server.lobby().Face(owner)) board.host_name = face->name;
  for (const GardenChatMessage& message : BoardOf(server, table, owner)) {
    // A whisper is shown to the board's owner and its writer. If B whispers on A's board, A and B
    // get it and C gets the board without it.
    if (message.whisper && owner != server.account() && message.account != server.account()) continue;
    board.chat.push_back(message);
    // One sender entry serves all messages of an account, so its face is looked up once per
    // writer.
    if (!board.info.contains(message.account)) board.info.emplace(message.account, Sender(server, message.account));
  }
  // Even a plain query has to write, since BoardOf may just have made the board and used up ids.
  WriteGardenTable(server, table);
  return board;
}

void AnswerBoards(GameServer& server) {
  server.On(action::QUERY_GARDEN_CHAT, [&server](const GardenBoardOwner& owner) {
    server.Send(message::QUERY_GARDEN_CHAT, Board(server, owner.account));
  });
  // A board is a player's: one of nobody is neither written on nor made.
  server.On(action::SEND_GARDEN_CHAT, [&server](const GardenChatPost& post) {
    // Refusals come before the table is read, so a refused post neither makes a board nor uses an
    // id.
    if (!server.lobby().Exists(post.account)) {
      return server.Send(message::SEND_GARDEN_CHAT, {post, false, false, false, server.Now()});
    }
    // The owner's black list keeps the writer off her board, and the answer says why.
    if (BlockedBy(server, post.account)) {
      GardenChatReceipt refusal{post, false, false, true, server.Now()};
      refusal.msg = BLACK_LISTED_POST;
      return server.Send(message::SEND_GARDEN_CHAT, refusal);
    }
    // Whispers too: the owner reads them. The rule has turned down what no phone could show.
    const std::optional<std::string> msg = server.KeepText(post.msg);
    // Text that KeepText gives nothing for is refused without the black list flag and without a
    // message of its own.
    if (!msg) return server.Send(message::SEND_GARDEN_CHAT, {post, false, false, false, server.Now()});
    GardenTable table = ReadGardenTable(server);
    // The id is drawn before BoardOf may fill a fresh board. With the counter at 5 and two sample
    // lines, the post gets 5 and the samples 6 and 7, yet the post stands after them. Position
    // gives the order on the board and the id merely names a message.
    const GardenChatMessage message{.id = table.next_chat++,
                                    .account = server.account(),
                                    .msg = *msg,
                                    .whisper = post.whisper,
                                    .time = server.Now()};
    // Must come before the write below, because the reference leads into this copy of the table.
    BoardOf(server, table, post.account).push_back(message);
    WriteGardenTable(server, table);
    server.Send(message::SEND_GARDEN_CHAT, {post, true, false, false, server.Now()});
    const GardenChatPush push{
        .garden_account = post.account, .chat = message, .info = Sender(server, server.account())};
    // The writer gets the receipt first and then the same push as the owner. On her own board she
    // gets the push once.
    server.Send(message::SYNC_GARDEN_CHAT, push);
    if (post.account != server.account()) server.SendTo(post.account, message::SYNC_GARDEN_CHAT, push);
  });
  // The owner removes any message, a writer her own; the other side hears of it.
  server.On(action::CLEAR_GARDEN_CHAT, [&server](const GardenChatRemoval& removal) {
    if (!server.lobby().Exists(removal.account)) return;
    GardenTable table = ReadGardenTable(server);
    // Refers into the table, so erasing from it changes what is written back below.
    std::vector<GardenChatMessage>& board = BoardOf(server, table, removal.account);
    const bool owner = removal.account == server.account();
    TextSet told;
    std::erase_if(board, [&](const GardenChatMessage& message) {
      // A request to clear everything counts for the owner alone. From anyone else it falls back
      // to the id, which must then name a message of their own.
      const bool gone =
          (removal.clear_all && owner) || (message.id == removal.id && (owner || message.account == server.account()));
      // The owner's removal tells the writers, a writer's removal tells the owner. Being a set, it
      // sends one push to a writer who loses three messages.
      if (gone) told.insert(owner ? message.account : removal.account);
      return gone;
    });
    WriteGardenTable(server, table);
    for (const std::string& account : told) {
      // The owner's own messages put her among the accounts to tell, and she is the one who asked.
      if (account != server.account()) {
        server.SendTo(account, message::SYNC_GARDEN_CHAT, {.clear_msg = true, .account = removal.account});
      }
    }
  });
  // Reports when someone else last wrote on the player's own board, whispers included. With no
  // such message the answer carries no time.
  server.On(action::QUERY_GARDEN_CHAT_TIME, [&server] {
    GardenTable table = ReadGardenTable(server);
    std::optional<GardenChatTime> newest;
    for (const GardenChatMessage& message : BoardOf(server, table, server.account())) {
      if (message.account != server.account() && (!newest || message.time > *newest->time)) {
        newest = GardenChatTime{message.time};
      }
    }
    // The player's board may have been made by this very query, so the samples and their ids are
    // kept.
    WriteGardenTable(server, table);
    server.Send(message::QUERY_GARDEN_CHAT_TIME, newest);
  });
}

// Every star's points of one guardian week, the members' first.
std::vector<StarPoints> WeekPoints(const GameServer& server, int week) {
  // The members give the same points in whichever week is asked, stamped just after that week's
  // start. The players' stored points are taken from that week alone.
  std::vector<StarPoints> points;
  const std::vector<MemberGarden> members = MemberGardenList(server);
  const TimeStamp start{week, 0};
  for (int index = 0; index < Count(members); ++index) {
    for (const auto& [star, point] : members[index].stars) {
      points.push_back({members[index].account, star, point, MemberTime(start, index)});
    }
  }
  const GardenTable table = ReadGardenTable(server);
  for (const StarPoints& own : FindOr(table.stars, week)) points.push_back(own);
  return points;
}

// Picks one star's rows and puts the best fan first. Of two fans with equal points, the one who
// got there earlier leads, which also decides who owns the star.
std::vector<StarPoints> Fans(const std::vector<StarPoints>& points, int starId) {
  std::vector<StarPoints> fans;
  for (const StarPoints& row : points) {
    if (row.star_id == starId) fans.push_back(row);
  }
  std::ranges::stable_sort(fans, [](const StarPoints& a, const StarPoints& b) {
    return a.point != b.point ? a.point > b.point : a.time < b.time;
  });
  return fans;
}

// No fans add up to 0, so a star without points still takes part in the ranking of stars.
Number Total(const std::vector<StarPoints>& fans) {
  Number total = 0;
  for (const StarPoints& fan : fans) total += fan.point;
  return total;
}

// Whom each of a week's top stars guards in the week after: its best fan.
TextMap<std::string> Owners(const GameServer& server, int week) {
  // The given week is the one in which points were earned, so callers pass the week before the one
  // whose owners they want.
  const std::vector<StarPoints> points = WeekPoints(server, week);
  std::vector<std::pair<Number, int>> totals;
  for (const int star : Keys(server.core.Get<core::Garden>().GetGardenStarSetting()))
    totals.push_back({Total(Fans(points, star)), star});
  // Stars with equal totals keep the order in which the settings' keys came, so a tie at the last
  // place is settled the same way on each call.
  std::ranges::stable_sort(totals, [](const auto& a, const auto& b) { return a.first > b.first; });
  TextMap<std::string> owners;
  // The smaller of the two bounds keeps the loop inside the list when there are fewer stars than
  // places.
  for (int place = 0; place < std::min(Count(totals), GARDEN_STAR_OWNER_MAX); ++place) {
    const std::vector<StarPoints> fans = Fans(points, totals[place].second);
    // A star without fans may hold a top place and still gets no owner. Its place isn't passed on
    // to the next star.
    if (!fans.empty()) owners.insert_or_assign(Text(totals[place].second), fans.front().account);
  }
  return owners;
}

// Answers in two shapes: with a star id, the fans of that star, and without one, a summary of the
// stars in the settings.
GardenStarStandings Standings(GameServer& server, const GardenStarQuery& query) {
  // In guardian week 40 this is 40, or 39 when last week is asked for.
  const int week = GuardianWeekOf(server.Now()) - (query.last_week ? 1 : 0);
  const std::vector<StarPoints> points = WeekPoints(server, week);
  // The query becomes the base of the answer, so the asker gets it back along with the result.
  GardenStarStandings standings{query};
  if (query.star_id) {
    const std::vector<StarPoints> fans = Fans(points, *query.star_id);
    for (const StarPoints& fan : fans) {
      const std::optional<PlayerFace> face = server.lobby().Face(fan.account);
      // Fans without a face drop out of the list, but their points still count in the total below.
      if (!face) continue;
      GardenStarFanEntry entry{.point = fan.point, .time = fan.time};
      FillGardener(server.lobby(), *face, entry);
      standings.fans.push_back(std::move(entry));
    }
    standings.total_point = Total(fans);
    return standings;
  }
  // Owners come from the week before the one shown: the standings of week 40 name the best fans of
  // week 39.
  const TextMap<std::string> owners = Owners(server, week - 1);
  for (const int star : Keys(server.core.Get<core::Garden>().GetGardenStarSetting())) {
    const std::vector<StarPoints> fans = Fans(points, star);
    GardenStarEntry entry{.star_id = star, .total_point = Total(fans)};
    // Without a row of her own the player's points stay at the entry's default.
    if (const StarPoints* mine = FindBy(fans, &StarPoints::account, server.account())) entry.my_point = mine->point;
    // The sorted fans make the front row the top one. The test is needed because front of an empty
    // vector is undefined.
    if (!fans.empty()) {
      entry.top_account = fans.front().account;
      entry.top_point = fans.front().point;
      entry.time = fans.front().time;
      if (const std::optional<PlayerFace> top = server.lobby().Face(fans.front().account)) entry.top_name = top->name;
    }
    if (const std::string* owner = Find(owners, Text(star))) {
      entry.owner_account = *owner;
      // The owner's account is reported even if its face can't be found, and then just the name is
      // left out.
      if (const std::optional<PlayerFace> face = server.lobby().Face(*owner)) entry.owner_name = face->name;
    }
    standings.stars.push_back(std::move(entry));
  }
  return standings;
}

void AnswerStars(GameServer& server) {
  server.On(action::SEND_FLOWER, [&server](const FlowerGift& gift) {
    GardenTable table = ReadGardenTable(server);
    // Creates the week's list on its first gift. The pointers below lead into it, so the table
    // must not be read again before it is written.
    std::vector<StarPoints>& week = table.stars[GuardianWeekOf(server.Now())];
    StarPoints* own = nullptr;
    for (StarPoints& row : week) {
      // A player has one row for each star she gives to, so both the account and the star must
      // match.
      if (row.account == server.account() && row.star_id == gift.star_id) own = &row;
    }
    if (!own) own = &week.emplace_back(StarPoints{.account = server.account(), .star_id = gift.star_id});
    // Gifts add up within the week: one worth 10 points and then one worth 5 leave a single row of
    // 15.
    own->point += server.core.Get<core::Garden>().GetSendFlowerPoint(gift.star_id, gift.item_id, gift.item_count);
    // The time moves with each gift, so in a tie the fan who reached the sum first stays ahead.
    own->time = server.Now();
    WriteGardenTable(server, table);
    server.Send(message::SEND_FLOWER, {.status = true});
  });
  server.On(action::GARDEN_STAR,
            [&server](const GardenStarQuery& query) { server.Send(message::GARDEN_STAR, Standings(server, query)); });
  server.On(action::STAR_FOLLOW, [&server](int starId) {
    // Uses the same week as the owners in the current standings, so a star follows the player whom
    // those standings name as its owner.
    const TextMap<std::string> owners = Owners(server, GuardianWeekOf(server.Now()) - 1);
    const std::string* owner = Find(owners, Text(starId));
    server.Send(message::STAR_FOLLOW,
                {.status = owner && *owner == server.account(), .star_id = starId, .time = server.Now()});
  });
}

}  // namespace

void AnswerGardenSocial(GameServer& server) {
  server.On(action::GET_GARDEN_RANK,
            [&server](const GardenRankQuery& query) { server.Send(message::GET_GARDEN_RANK, Rank(server, query)); });
  // Looks at the prize without taking it. No time is written here, so the place is still reported
  // until GET_GARDEN_RANK reads the sweat ranking.
  server.On(action::CHECK_GARDEN_RANK, [&server](const GardenRankQuery& query) {
    server.Send(message::CHECK_GARDEN_RANK,
                {.type = query.type, .time = server.Now(), .reward_rank = PrizePlace(server, query.type)});
  });
  AnswerBoards(server);
  AnswerStars(server);
}

}  // namespace perlan::standin
