// The academies' star interviews, and the star advisers: their favour, raised and lowered, their ladders, holders and
// records, and the tasks they set.
#include "base/lists.h"
#include "common/time.h"
#include "core/guild/guild.h"
#include "standin/server/answers/academies.h"
#include "standin/server/game_server.h"

namespace perlan::standin::academies {
namespace {

// Registers the handlers that run interviews and the contest for advisers. Those that change
// something read the table, edit it, write it back and then answer. An interview adds to both the
// academy and the member, while its daily reward depends on the count for yesterday. Raising an
// adviser's favour adds to the academy's standing and, through Share, to the member's shares,
// where a type's first favour makes an entry and later favour is summed into it. The ladders and
// holders are derived from the standings at the next query. The handlers keep a reference to the
// server, which must outlive them.
void Share(std::vector<GuildAdviserShare>& shares, AdviserType type, Number count) {
  if (GuildAdviserShare* share = FindBy(shares, &GuildAdviserShare::type, type)) {
    share->count += count;
  } else {
    shares.push_back({type, count});
  }
}

}  // namespace

void AnswerInterviews(GameServer& server, Academies academies) {
  server.On(action::BEGIN_INTERVIEW, [&server](int) {
    // The seed and the starting time go to the client only; no table is read or written.
    server.Send(message::BEGIN_INTERVIEW,
                {.seed = static_cast<Seed>(server.random.Random(1, 999999)), .time = server.Now()});
  });
  server.On(action::DO_INTERVIEW, [&server, academies](const InterviewChoice& choice) {
    // Choices in the middle of the talk get no answer. A next_index equal to the limit is still
    // within it; one more ends the interview and pays out.
    if (choice.next_index <= MAX_TALK_IN_INTERVIEW) return;
    AcademyTable table = academies.Read();
    // A player in no academy skips this block but still gets the finishing message and the prize
    // below.
    if (Academy* academy = Academies::Of(table, server.account())) {
      // The daily reward reads interview_yesterday and not this count, so an interview done now
      // doesn't raise the reward by itself.
      ++academy->record.interview_count;
      academy->record.exp += core::INTERVIEW_REWARD_GUILDEXP;
      academy->record.active += core::INTERVIEW_REWARD_GUILDACTIVE;
      academy->record.welfare_point += GUILD_INTERVIEW_ADD_WELFARE_POINT;
      academy->record.add_welfare_time = server.Now();
      // Of found the academy through this account, so the member is there to be dereferenced.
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
    // Somebody who joined today is turned away before the tier is looked up. A member with no
    // join_time passes this check.
    if (self.join_time && Time::CompareDay(*self.join_time, server.Now()) == 0) {
      return server.Send(message::INTERVIEW_REWARD, INTERVIEW_REWARD_JOINDAY_LIMIT);
    }
    // A missing count is taken as zero interviews, and a null tier means that the count earns
    // nothing.
    const InterviewRewardTier* tier = core::Guild::GetInterviewReward(academy->record.interview_yesterday.value_or(0));
    if (!tier) return server.Send(message::INTERVIEW_REWARD, INTERVIEW_NO_REWARD);
    server.Send(message::INTERVIEW_REWARD,
                InterviewRewardAnswer{.status = GUILD_COMMON_SUCESS,
                                      .time = server.Now(),
                                      .reward = InterviewDailyReward{
                                          .star = tier->star, .guildmoney = tier->guildmoney, .energy = tier->energy}});
  });
}

void AnswerAdvisers(GameServer& server, Academies academies) {
  server.On(action::QUERY_ADVISER_BELONG, [&server, academies] {
    AcademyTable table = academies.Read();
    std::vector<AdviserHolder> holders;
    // Only the keys of ADVISER_STAR matter here. A type that nobody holds is left out of the
    // answer, not sent as an empty entry.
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
      // Indexing creates the entry, so the answer has one for each type in ADVISER_STAR, even
      // where the academy has no standing yet.
      AdviserFavorEntry& entry = favor[type];
      if (const AdviserStanding* standing = FindBy(academy->advisers, &AdviserStanding::type, type)) {
        entry.favor = standing->favor;
        // Takes the last reward listed for the type, so ADVISER_REWARD needs a list with at least
        // one reward for each type in ADVISER_STAR.
        if (standing->favor >= ADVISER_FAVOR_LIMIT) entry.reward = ADVISER_REWARD.at(type).back();
      }
      // The holder is sought among all academies, so an academy may have reached the limit and its
      // reward while another is shown as holding the adviser.
      entry.belong = academies.Holder(table, type);
    }
    server.Send(message::QUERY_ADVISER_FAVOR, favor);
  });
  server.On(action::QUERY_ADVISER_LADDER, [&server, academies](AdviserType type) {
    // Needs no membership, unlike the favour query. False asks for the running favour, with the
    // holder marked.
    server.Send(message::QUERY_ADVISER_LADDER, academies.Ladder(academies.Read(), type, false));
  });
  server.On(action::QUERY_ADVISER_LADDER_HIS, [&server, academies](AdviserType type) {
    // True asks for the last period's favour and rewards, where no holder is marked.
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
    // Favour is counted per item: 3 of an item worth 10 would raise it by 30.
    const Number favor = FindOr(ADVISER_ITEM_ADD_FAVOR, raise.item_id) * raise.item_count;
    AdviserStanding* standing = FindBy(academy->advisers, &AdviserStanding::type, raise.type);
    // The first favour for a type starts its standing from zero. The pointer leads into the
    // advisers vector, so nothing may be added there while it is in use.
    if (!standing) standing = &academy->advisers.emplace_back(AdviserStanding{.type = raise.type});
    standing->favor += favor;
    AcademyMember& self = *FindBy(academy->members, &AcademyMember::account, server.account());
    // Today's and the week's shares are separate sums and both get the full amount.
    Share(self.today_adviser, raise.type, favor);
    Share(self.week_adviser, raise.type, favor);
    const Number welfare = FindOr(GUILD_ADVISER_ADD_WELFARE_POINT, raise.item_id) * raise.item_count;
    // An item that gives no welfare points leaves add_welfare_time as it was.
    if (welfare > 0) {
      academy->record.welfare_point += welfare;
      academy->record.add_welfare_time = server.Now();
    }
    const PlayerFace face = Self(server);
    AdviserEventRecord& events = academy->events[raise.type];
    // A record just created by the indexing above doesn't know its type yet, so it is set each
    // time.
    events.type = raise.type;
    // The event number runs through 1, 2, 3 and round again. It is worked out before the entry is
    // added: with none so far it is 1, with two it is 3, and with three it is 1 again.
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
    // Both pointers lead into the same table, so a single write saves the change to both
    // academies.
    Academy* target = Academies::ById(table, lowering.target_guild);
    Academy* own = Academies::Of(table, server.account());
    // Starts as a failure, which stands if either the target is unknown or the player is in no
    // academy; the branches below replace the status.
    AdviserFavorAnswer answer{
        .status = ADVISER_GUILD_NOT_EXIST, .type = lowering.type, .target_guild = lowering.target_guild};
    if (target && own) {
      AdviserStanding* standing = FindBy(target->advisers, &AdviserStanding::type, lowering.type);
      const Number favor = FindOr(ADVISER_ITEM_SUB_FAVOR, lowering.item_id) * lowering.item_count;
      answer.target_name = target->record.name;
      // Favour can't be pushed below the limit: at 50 above it, taking 50 is allowed and taking 51
      // is refused. A target that has no standing with the adviser is refused as well.
      if (!standing || standing->favor - favor < ADVISER_FAVOR_LIMIT) {
        answer.status = ADVISER_FAVOR_LIMIT_ERROR;
      } else {
        standing->favor -= favor;
        answer.status = GUILD_COMMON_SUCESS;
        answer.favor = favor;
        const PlayerFace face = Self(server);
        // The player's own academy logs this among its contributions, with the player and the
        // target's name.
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
        // The target logs it as an attack that names the academy it came from, but not the player.
        AdviserEventRecord& theirs = target->events[lowering.type];
        theirs.type = lowering.type;
        theirs.attack.push_back({.time = server.Now(),
                                 .item_id = lowering.item_id,
                                 .item_count = lowering.item_count,
                                 .favor = favor,
                                 .guild_name = own->record.name});
        target->record.attacked_time = server.Now();
        // Tells only the members who are online; the message carries no details, which are in the
        // events record.
        for (const AcademyMember& member : target->members) {
          if (academies.lobby_.Online(member.account)) server.SendTo(member.account, message::GUILD_ATTACKED);
        }
      }
      academies.Write(table);
    }
    // The one answer for each outcome, so the client always gets the type and target it asked
    // about, along with the status.
    server.Send(message::SUB_ADVISER_FAVOR, answer);
  });
  server.On(action::START_ADVISER_TASK, [&server, academies](AdviserType type) {
    AcademyTable table = academies.Read();
    // Without an academy the answer is an empty one, not an error status.
    if (!Academies::Of(table, server.account())) return server.Send(message::START_ADVISER_TASK, {});
    // Gives the first task listed for the type each time. The table was read only to check
    // membership, and the start isn't recorded in it.
    server.Send(message::START_ADVISER_TASK, {.task = ADVISER_TASK.at(type).at(0), .time = server.Now()});
  });
}

}  // namespace perlan::standin::academies
