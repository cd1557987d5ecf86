// The party club's games, the rank rewards by system message, and what the other players do at a party.
#include <algorithm>

#include "common/math.h"
#include "core/avatar/avatar.h"
#include "core/avatar/constants.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "standin/server/answers/parties.h"

namespace perlan::standin::parties {
namespace {

// What every figure has, and what no one would be asked to find.
constexpr std::array FEATURE_CLASSES{core::CLASS_BODY, core::CLASS_FACE, core::CLASS_EYES, core::CLASS_MOUTH};

}  // namespace

// The checks, the purchase and the store happen inside one Change, so a refused order writes the
// table back without a purchase. The deed is made beforehand so that the record and the push carry
// the same time. The buyer gets her answer first, then the members get the push.
void Parties::BuyGame(const BeeBuyOrder& order) {
  BeeGameAnswer answer;
  answer.time = Now();
  answer.type = order.type;
  const BeeDeed deed{.time = Now(), .type = order.type};
  std::optional<BeeRecord> done;
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    const BeeGameState* state = party ? Find(party->game, order.type) : nullptr;
    const core::BeeOpening* opening = Rules().GetBeeGameBuySetting(order.type, order.buy_count);
    if (!core::Bee::IsBeeGameTime(Now()) || !party) {
      answer.no_bee_game_time = true;
    } else if (!state || !opening || order.buy_count != state->buy_count + 1) {
      answer.need_update = true;
    } else if (party->TotalHot() < opening->need_hot) {
      answer.hot_not_enough = true;
    } else {
      core::Bee::DealBeeBuyGame(*party, Self(), deed);
      answer.success = true;
      // The party is copied because the pointer leads into the table that Change drops when it
      // returns, and the push comes after that.
      done = *party;
    }
  });
  server_.Send(message::BEE_BUY_GAME, answer);
  if (done) PushDeed(*done, "bee_buy_game", Self(), deed);
}

// The pieces of an outfit that a fashion question may ask for: clothes and such, whose icon shows, and not the body
// or the face that everybody has; an outfit of nothing else gives all it has.
std::vector<int> Parties::Findable(const std::vector<int>& outfit) const {
  std::vector<int> pieces;
  for (const int id : outfit) {
    const core::CostumeSetting* costume = server_.core.Get<core::Avatar>().GetCostumeSetting(id);
    if (costume && !Contains(FEATURE_CLASSES, costume->classid)) pieces.push_back(id);
  }
  // The result is empty just when the outfit itself is empty. Draw passes on outfits that have
  // pieces, so its pick from this list has something to choose from.
  return pieces.empty() ? outfit : pieces;
}

// The questions of a round: quiz rows, a member's outfit against itself less some pieces, costumes that members who
// entered wear.
std::vector<BeeQuestion> Parties::Draw(const BeeRecord& party, BeeGameType type) {
  const core::BeeGameSetting* setting = Rules().GetBeeGameSetting(type);
  // A type without a setting gets a count of 0 and so an empty question list.
  const int count = setting ? setting->question_count : 0;
  std::vector<std::vector<int>> outfits;
  for (const auto& [account, member] : party.member_list) {
    // Members who have not entered have no wearing, and an empty one offers nothing to ask about,
    // so both stay out of the draw.
    if (member.wearing && !member.wearing->empty()) outfits.push_back(*member.wearing);
  }
  std::vector<BeeQuestion> questions;
  std::vector<int> ids;
  for (const core::BeeGameQuestionSetting& question : Rules().GetBeeGameQuestionSetting()) ids.push_back(question.id);
  Math::Shuffle(server_.random, ids);
  for (int index = 1; index <= count; ++index) {
    BeeQuestion question{.index = index};
    if (type == core::BEE_GAME_TYPE_ANSWER && !ids.empty()) {
      // The shuffled ids are dealt in turn and start over when they run out: with 3 ids and 5
      // questions, questions 4 and 5 repeat the ids of 1 and 2. The index counts from 1, hence the
      // subtraction.
      question.id = ids[(index - 1) % Count(ids)];
    } else if (!outfits.empty()) {
      const std::vector<int>& outfit = Math::Pick(server_.random, outfits);
      if (type == core::BEE_GAME_TYPE_QUICKSPOT) {
        // The upper bound is 3 or the number of pieces, whichever is less, so an outfit of two
        // pieces loses at most 2. As the bound never exceeds the pieces, the loop below removes
        // exactly this many, and the count stored as the answer agrees with the two lists.
        const int differences = server_.random.Random(1, std::max(1, std::min(3, Count(outfit))));
        question.wearing = outfit;
        question.cmp_wearing = outfit;
        for (int i = 0; i < differences && !question.cmp_wearing.empty(); ++i) {
          // The draw less one serves as the offset, and the size is read again on each pass
          // because the list has just become shorter.
          question.cmp_wearing.erase(question.cmp_wearing.begin() +
                                     (server_.random.Random(Count(question.cmp_wearing)) - 1));
        }
        question.count = differences;
      } else {
        question.costume = Math::Pick(server_.random, Findable(outfit));
      }
    }
    // A question is added even when there was nothing to draw from. It then has its index alone,
    // and GuestAnswers copes with the absent id, count or costume.
    questions.push_back(question);
  }
  return questions;
}

// The refusals are tested from the general to the particular, and the first that applies is the
// one the host hears. A round that passes them all is opened inside the Change, while the pushes
// and the guests' timers wait until the table is stored.
void Parties::StartGame(const BeeStartOrder& order) {
  BeeGameAnswer answer;
  answer.time = Now();
  answer.type = order.type;
  std::optional<BeeRecord> started;
  Change([&](PartyTable& table) {
    // The guests come in before the round is drawn, so that their outfits are there for Draw.
    // Their entering is kept even if the start is refused below, since Change stores the table
    // either way.
    GuestsEnter(table);
    BeeRecord* party = TodayOf(table, Self());
    BeeGameState* state = party ? Find(party->game, order.type) : nullptr;
    const core::BeeGameSetting* setting = Rules().GetBeeGameSetting(order.type);
    const BeeMember* host = party ? Find(party->member_list, Self()) : nullptr;
    if (!core::Bee::IsBeeGameTime(Now()) || !party || !state || !setting) {
      answer.not_bee_game_time = true;
      return;
    }
    if (party->holder.account != Self()) {
      answer.not_bee_holder = true;
      return;
    }
    if (!host || !host->enter_time) {
      answer.no_enter_bee = true;
      return;
    }
    // One game runs at a time at a party, so all types are tested here, the ordered one included.
    for (const BeeGameType other : core::BEE_GAME_LIST) {
      if (Rules().GetBeeRunGame(*party, Now(), other)) {
        answer.other_game_run = true;
        return;
      }
    }
    const std::optional<core::BeeOpenCount> open =
        Rules().GameAbleOpenCount(order.type, party->TotalHot(), state->round, state->buy_count);
    if (!open || open->available <= 0 || state->round >= setting->max_open_count) {
      // Lack of hot is the reason given just when more hot could still help. With a needHot of
      // 100, a total of 60 gets hot_not_enough and a total of 100 gets count_not_enough; a game
      // already at max_open_count gets the latter whatever the hot.
      if (open && party->TotalHot() < open->needHot && state->round < setting->max_open_count) {
        answer.hot_not_enough = true;
      } else {
        answer.count_not_enough = true;
      }
      return;
    }
    OpenRound(*party, order.type);
    answer.success = true;
    started = *party;
  });
  server_.Send(message::BEE_START_GAME, answer);
  if (started) RoundOpened(*started, order.type);
}

// Both callers run this inside a Change, without which the new round would be lost, and have made
// sure that the game has a state, as the index operator would otherwise add one. The questions of
// the round before are replaced.
void Parties::OpenRound(BeeRecord& party, BeeGameType type) {
  BeeGameState& state = party.game[type];
  ++state.round;
  state.begin_time = Now();
  state.question_list = Draw(party, type);
}

// Call this after the Change that opened the round has returned: GuestsPlay reads the table from
// the store again and would otherwise find the old round. The party handed in must be a copy taken
// after OpenRound, so that the push shows the new round and questions.
void Parties::RoundOpened(const BeeRecord& party, BeeGameType type) {
  BeeNotify notify{.notify_type = "bee_start_game", .attach = party.holder.account, .bee_game = party.game.at(type)};
  notify.type = type;
  notify.time = Now();
  Push(party, notify);
  GuestsPlay(party.id, type);
}

// A host of the population runs the games all evening: a moment after a member on a phone enters, and again a while
// after each round, it opens the game that was opened least so far, of those with an opening left, while no game runs;
// of two opened as often, the one that comes first in the host's order.
void Parties::HostPlays(const std::string& id) {
  // It stays empty on every early return below, and then no further call is scheduled: the chain
  // of rounds ends until something calls HostPlays again.
  std::optional<std::pair<BeeRecord, BeeGameType>> opened;
  Change([&](PartyTable& table) {
    if (!core::Bee::IsBeeGameTime(Now())) return;
    GuestsEnter(table);
    BeeRecord* party = ById(table, id);
    if (!party || !SameDay(party->holder.create_time, Now()) || !IsGuest(party->holder.account)) return;
    std::vector<BeeGameType> order;
    for (const auto& [role, visits] : Guests().visits) {
      for (const PartyHold& visit : visits) {
        // A later visit that matches replaces the order of an earlier one.
        if (visit.host == party->holder.account && HeldOn(visit, Now())) order = visit.games;
      }
    }
    for (const BeeGameType type : core::BEE_GAME_LIST) {
      // Types that the host's order leaves out go to the end, so that they too can be opened and,
      // as important, are tested for a running game in the loop below.
      if (!Contains(order, type)) order.push_back(type);
    }
    std::optional<BeeGameType> next;
    for (const BeeGameType type : order) {
      // This leaves the whole Change, even if a candidate was found already. When several members
      // enter and start several chains, the later call meets the running game here and its chain
      // ends, so rounds don't overlap.
      if (Rules().GetBeeRunGame(*party, Now(), type)) return;
      const BeeGameState* state = Find(party->game, type);
      const core::BeeGameSetting* setting = Rules().GetBeeGameSetting(type);
      const std::optional<core::BeeOpenCount> open =
          state ? Rules().GameAbleOpenCount(type, party->TotalHot(), state->round, state->buy_count) : std::nullopt;
      if (!setting || !open || open->available <= 0 || state->round >= setting->max_open_count) continue;
      // The strict comparison lets the earlier type keep its place on a tie: with rounds of 1, 0
      // and 0 the second type is opened.
      if (!next || state->round < party->game.at(*next).round) next = type;
    }
    if (!next) return;
    OpenRound(*party, *next);
    opened.emplace(*party, *next);
  });
  if (!opened) return;
  const auto& [party, type] = *opened;
  RoundOpened(party, type);
  const core::BeeGameSetting* setting = Rules().GetBeeGameSetting(type);
  // The setting is there, as the loop above skipped types without one. With 5 seconds to prepare
  // and 4 questions of 10 seconds, the length is 45, and the next call comes after 55 with the
  // pause.
  const Number length = setting->prepare_second + setting->question_count * setting->interval_second;
  // The captured self keeps this object alive until the timer fires.
  lobby_.clock.After(length + HOST_PAUSE, Pace::Background, [this, self = shared_from_this(), id] { HostPlays(id); });
}

void Parties::Answer(const BeeGuess& guess) {
  BeeGameAnswer answer;
  answer.time = Now();
  answer.type = guess.type;
  // Every member is shown a typed answer as she is shown a chat line.
  const std::optional<std::string> msg = guess.msg ? server_.KeepText(*guess.msg) : std::nullopt;
  // A text that KeepText gives nothing back for ends here: the answer goes out with no flag set,
  // and neither the table nor the other members see the text.
  if (guess.msg && !msg) return server_.Send(message::BEE_ANSWER, answer);
  const BeeDeed deed{.time = Now(), .account = guess.account, .msg = msg, .type = guess.type};
  std::optional<BeeRecord> done;
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    const BeeGameState* state = party ? Find(party->game, guess.type) : nullptr;
    if (!party || !state || !Rules().GetBeeRunGame(*party, Now(), guess.type)) {
      answer.game_over = true;
      return;
    }
    for (const BeeAnswerMessage& earlier : state->msg) {
      // The wait applies to her own messages in this game's state; what other members answered
      // meanwhile doesn't hold her up.
      if (earlier.account == Self() &&
          Time::CalcTimeStampDiff(Now(), earlier.time) < core::ANSWER_QUESTION_TIME_INTERVAL) {
        answer.too_quick = true;
        return;
      }
    }
    Rules().DealBeeAnswer(*party, Self(), deed);
    answer.success = true;
    done = *party;
  });
  server_.Send(message::BEE_ANSWER, answer);
  if (done) PushDeed(*done, "bee_answer", Self(), deed);
}

// The result is the number of right answers times the rate for the level held at the time of the
// claim. With a top level of 60 and a margin of 10, level 50 counts as high; 3 right answers at
// 100 exp give 300. Below the margin fame stays unset rather than 0, and a type without a setting
// gives a reward with neither.
BeeGameReward Parties::RewardOf(const BeeRightRecord& record) const {
  const core::BeeGameSetting* setting = Rules().GetBeeGameSetting(record.type);
  if (!setting) return {};
  // Fame comes with the exp within so many levels of the top one.
  const bool high = server_.core.Get<core::Me>().GetBaseAttrib().nLevel >=
                    server_.core.Get<core::Player>().GetTopLevel() - core::BEE_GAME_REWARD_FAME_LEVEL_DOWN;
  BeeGameReward reward{.exp = record.right_count * (high ? setting->reward_high_level_exp : setting->reward_exp)};
  if (high) reward.fame = record.right_count * setting->reward_fame;
  return reward;
}

void Parties::Claim(const BeeClaim& claim) {
  BeeClaimAnswer answer;
  answer.time = Now();
  answer.type = claim.type;
  answer.round = claim.round;
  Change([&](PartyTable& table) {
    // The party is sought by its id and not by today's date, so rewards of an earlier day can be
    // claimed while the table still holds the party.
    BeeRecord* party = ById(table, claim.bee_id);
    BeeMember* self = party ? Find(party->member_list, Self()) : nullptr;
    if (!self) return;
    BeeRightRecord* record = FindIf(self->right_list, [&](const BeeRightRecord& right) {
      return right.type == claim.type && right.round == claim.round;
    });
    if (!record || record->right_count <= 0) return;
    if (record->reward_time) {
      answer.already_get = true;
      return;
    }
    const std::optional<core::BeeRunGame> running = Rules().GetBeeRunGame(*party, Now(), claim.type);
    // A round can't be claimed while it runs, since its count may still grow. During round 3, a
    // claim on round 3 returns without any flag, while one on round 2 goes through.
    if (running && running->game->round <= claim.round) return;
    // The mark is stored in the same Change that works out the reward, so a repeated claim finds
    // it and gets already_get.
    record->reward_time = Now();
    answer.reward = RewardOf(*record);
    answer.success = true;
  });
  server_.Send(message::BEE_GET_GAME_REWARD, answer);
}

// It applies the tests of Claim to all of her records, but skips those that fail instead of
// stopping, and adds up the rest into one reward. The list in the answer names the rounds that
// were paid, so the client can mark them.
void Parties::ClaimAll(const BeeClaimAll& claim) {
  BeeClaimAnswer answer;
  answer.time = Now();
  Change([&](PartyTable& table) {
    BeeRecord* party = ById(table, claim.bee_id);
    BeeMember* self = party ? Find(party->member_list, Self()) : nullptr;
    if (!self) return;
    BeeGameReward total{.exp = 0};
    for (BeeRightRecord& record : self->right_list) {
      if (record.right_count <= 0 || record.reward_time) continue;
      const std::optional<core::BeeRunGame> running = Rules().GetBeeRunGame(*party, Now(), record.type);
      if (running && running->game->round <= record.round) continue;
      record.reward_time = Now();
      const BeeGameReward reward = RewardOf(record);
      total.exp = total.exp.value_or(0) + reward.exp.value_or(0);
      // Fame remains unset in the total unless some record brought it, whereas exp starts at 0 and
      // is there in any case.
      if (reward.fame) total.fame = total.fame.value_or(0) + *reward.fame;
      answer.get_list.push_back({record.type, record.round});
    }
    // This also covers a member without right answers and one whose sole open reward belongs to
    // the running round.
    if (answer.get_list.empty()) {
      answer.already_get = true;
      return;
    }
    answer.reward = total;
    answer.success = true;
  });
  server_.Send(message::BEE_GET_ALL_REWARD, answer);
}

// They apply to every new party, unless they are in one today.
void Parties::GuestsApply(const std::string& id) {
  std::vector<std::string> guests = Guests().stay;
  guests.insert(guests.end(), Guests().leave.begin(), Guests().leave.end());
  std::optional<BeeRecord> applied;
  Change([&](PartyTable& table) {
    BeeRecord* party = ById(table, id);
    if (!party || !core::Bee::CanManageBee(Now())) return;
    for (const std::string& guest : guests) {
      // Only membership counts here, not an application, so a guest may be waiting at several of
      // today's parties at once.
      const bool free = !FindIf(table.parties, [&](const BeeRecord& other) {
        return SameDay(other.holder.create_time, Now()) && other.member_list.contains(guest);
      });
      if (free && lobby_.population->IsMember(guest)) party->apply_list[guest] = Now();
    }
    applied = *party;
  });
  if (applied && !applied->apply_list.empty()) PushWhole(*applied, "bee_apply", applied->holder.account);
}

// One who leaves again does so a while after being let in.
void Parties::GuestJoined(const std::string& id, const std::string& guest) {
  // Guests who are not on the leave list stay, and no timer is set for them.
  if (std::ranges::find(Guests().leave, guest) == Guests().leave.end()) return;
  lobby_.clock.After(GUEST_DELAY, Pace::Answer, [this, id, guest] {
    std::optional<BeeRecord> left = Change([&](PartyTable& table) -> std::optional<BeeRecord> {
      BeeRecord* party = ById(table, id);
      // erase gives 0 if the guest is gone by the time the timer fires, and then nobody is told of
      // a departure a second time.
      if (!party || !party->member_list.erase(guest) || !core::Bee::CanManageBee(Now())) return std::nullopt;
      return *party;
    });
    if (left) Push(*left, {.notify_type = "bee_quit", .attach = guest});
  });
}

// In the run window the other players enter as soon as anything happens at their party, and say hello.
void Parties::GuestsEnter(PartyTable& table) {
  if (!core::Bee::IsBeeGameTime(Now())) return;
  for (BeeRecord& party : table.parties) {
    if (!SameDay(party.holder.create_time, Now())) continue;
    for (auto& [account, member] : party.member_list) {
      // A wearing that is set marks a member as entered, so repeated calls pass over her and she
      // doesn't greet again. Callers run this inside a Change, which keeps the entries.
      if (member.wearing || !IsGuest(account)) continue;
      const std::optional<PlayerFace> face = lobby_.Face(account);
      const BeeDeed enter{.time = Now(), .wearing = face ? face->wearing : std::vector<int>()};
      core::Bee::DealBeeEnter(party, account, enter);
      PushDeed(party, "bee_enter", account, enter);
      const BeeDeed hello{.time = Now(), .msg = Guests().lines.empty() ? "大家好！" : Guests().lines.front()};
      core::Bee::DealBeeSendChat(party, account, hello);
      PushDeed(party, "bee_send_chat", account, hello);
    }
  }
}

// Each guest who entered answers every question a little after it opens: the odd ones right, the even ones wrong.
void Parties::GuestsPlay(const std::string& id, BeeGameType type) {
  const core::BeeGameSetting* setting = Rules().GetBeeGameSetting(type);
  const PartyTable table = Load();
  const BeeRecord* party = FindIf(table.parties, [&](const BeeRecord& held) { return held.id == id; });
  if (!setting || !party) return;
  // The state is read without a test, so this must follow a round that was opened and stored. The
  // number goes into the timers, letting GuestAnswers tell a later round from this one.
  const int round = Find(party->game, type)->round;
  int order = 0;
  for (const auto& [account, member] : party->member_list) {
    if (!IsGuest(account) || !member.wearing) continue;
    ++order;
    for (int index = 1; index <= setting->question_count; ++index) {
      // The time counts from the opening of the round. With 5 seconds to prepare and 10 per
      // question, the first guest answers question 2 after 5 + 10 + 2 + 1 = 18 seconds and the
      // second guest after 19, so that they don't all speak at once.
      const Number at = setting->prepare_second + (index - 1) * setting->interval_second + 2 + order;
      lobby_.clock.After(at, Pace::Background, [this, id, type, round, index, guest = account] {
        GuestAnswers(id, type, round, index, guest, index % 2 == 1);
      });
    }
  }
}

// The table is loaded afresh when the timer fires, as the party may have changed since. An answer
// counts just if the same round still runs and shows the same question; a late one is dropped
// without a push.
void Parties::GuestAnswers(const std::string& id, BeeGameType type, int round, int index, const std::string& guest,
                           bool right) {
  const core::Bee& rules = Rules();
  std::optional<std::pair<BeeRecord, BeeDeed>> done;
  Change([&](PartyTable& table) {
    BeeRecord* party = ById(table, id);
    const BeeGameState* state = party ? Find(party->game, type) : nullptr;
    if (!state || state->round != round) return;
    const std::optional<core::BeeRunGame> running = rules.GetBeeRunGame(*party, Now(), type);
    if (!running || !running->question || running->question->index != index) return;
    const BeeQuestion& question = *running->question;
    BeeDeed deed{.time = Now(), .type = type};
    if (type == core::BEE_GAME_TYPE_ANSWER) {
      const core::BeeGameQuestionSetting* row = question.id ? rules.GetBeeGameQuestionSetting(*question.id) : nullptr;
      deed.msg = right && row && !row->answers.empty() ? row->answers.front() : "不知道";
    } else if (type == core::BEE_GAME_TYPE_QUICKSPOT) {
      // With 2 differences the right answer is "2" and the wrong one "3".
      deed.msg = Text(question.count.value_or(0) + (right ? 0 : 1));
    } else {
      for (const auto& [account, member] : party->member_list) {
        const bool wears = member.wearing && question.costume && Contains(*member.wearing, *question.costume);
        // The first entered member whose wearing fits is named: one who wears the costume for a
        // right answer, one who doesn't for a wrong one.
        if (member.wearing && wears == right) {
          deed.account = account;
          break;
        }
      }
      // Nobody fits, for example when a wrong answer is due but everyone who entered wears the
      // costume. The guest then stays silent.
      if (!deed.account) return;
    }
    rules.DealBeeAnswer(*party, guest, deed);
    done.emplace(*party, deed);
  });
  if (done) PushDeed(done->first, "bee_answer", guest, done->second);
}

// Two rankings are paid: parties against each other, then the members within each party, so one
// member may get mail from both. The caller must store the table afterwards, since the rewarded
// list is what prevents a second payment.
void Parties::SendRankRewards(PartyTable& table) {
  if (!core::Bee::CanSendBeeReward(Now())) return;
  std::vector<BeeRecord*> today;
  for (BeeRecord& party : table.parties) {
    if (SameDay(party.holder.create_time, Now()) && !Contains(table.rewarded, party.id)) today.push_back(&party);
  }
  if (today.empty()) return;
  // More hot comes first, and on equal hot the earlier time: of two parties at 50, the one that
  // reached it sooner leads. The getters are captured by value because the returned comparison
  // outlives this call's parameters.
  const auto byHot = [](const auto& hot, const auto& time) {
    return [hot, time](const auto* a, const auto* b) {
      if (hot(*a) != hot(*b)) return hot(*a) > hot(*b);
      return time(*a).value_or(TimeStamp{}) < time(*b).value_or(TimeStamp{});
    };
  };
  const auto send = [&](const std::string& account, const std::vector<ItemStack>& items, int place) {
    if (IsGuest(account)) return;
    // A mail holds one item, so a reward of two items arrives as two mails.
    for (const ItemStack& item : items) {
      lobby_.Mail(account, {.type = MSG_TYPE_SYSTEM_NOTICE,
                            .name = "派对",
                            .title = "派对排行奖励",
                            .content = Text("恭喜您在派对热力排行中获得第", place, "名！"),
                            .reward = SystemReward{.item = item}});
    }
  };
  const auto bracket = [](BeeRankKind kind, int place) -> const core::BeeRankBracket* {
    for (const core::BeeRankBracket& row : core::BEE_RANK_REWARD.at(kind)) {
      // The first row that reaches the place wins, which relies on ladders in rising order. With
      // ladders of 1, 3 and 10, place 2 falls to the row of 3, and place 11 gets none.
      if (place <= row.ladder) return &row;
    }
    return nullptr;
  };
  std::vector<BeeRecord*> ranked;
  for (BeeRecord* party : today) {
    if (party->TotalHot() >= core::BEE_LIST_RANK_MIN_BEE_HOT) ranked.push_back(party);
  }
  std::ranges::stable_sort(ranked, byHot([](const BeeRecord& party) { return party.TotalHot(); },
                                         [](const BeeRecord& party) { return party.holder.hot_time; }));
  for (int place = 1; place <= Count(ranked); ++place) {
    const core::BeeRankBracket* row = bracket(BEE_LIST_RANK, place);
    if (!row) break;
    for (const auto& [account, member] : ranked[place - 1]->member_list) {
      // A member with too little hot gets nothing from the party's place, and the host is held to
      // the same minimum.
      if (member.hot < core::BEE_LIST_RANK_MIN_MEMBER_HOT) continue;
      const bool host = account == ranked[place - 1]->holder.account;
      send(account, host ? row->holder_reward_item : row->member_reward_item, place);
    }
  }
  for (BeeRecord* party : today) {
    // The party is marked before its hot is tested, so that one too cool for rewards isn't looked
    // at again on the next call.
    table.rewarded.push_back(party->id);
    if (party->TotalHot() < core::BEE_MEMBER_RANK_MIN_BEE_HOT) continue;
    std::vector<const BeeMember*> members;
    for (const auto& [account, member] : party->member_list) members.push_back(&member);
    std::ranges::stable_sort(members, byHot([](const BeeMember& member) { return member.hot; },
                                            [](const BeeMember& member) { return member.hot_time; }));
    for (int place = 1; place <= Count(members); ++place) {
      const core::BeeRankBracket* row = bracket(BEE_MEMBER_RANK, place);
      if (!row) break;
      if (members[place - 1]->hot >= core::BEE_MEMBER_RANK_MIN_MEMBER_HOT) {
        send(members[place - 1]->account, row->reward_item, place);
      }
    }
  }
}

}  // namespace perlan::standin::parties
