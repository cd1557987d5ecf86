/*
 * Applies deeds to a party's record and works out which question of a game is live. A deed method
 * takes its time from the deed and never from a clock, so the same deeds in the same order give
 * the same record. Most of them store the deed even for someone who is not a member, and pay hot
 * through Earn only to a member. For answers, GetBeeRunGame finds the question, IsRightAnswer
 * judges it, and Score keeps it from paying twice.
 */
#include <cmath>

#include "base/text.h"
#include "core/bee/bee.h"

namespace perlan::core {
namespace {

// Limits are the caller's business and must be checked before this call. Only the member's own hot
// changes, not the party's total_hot.
void Earn(BeeMember& member, Number hot, TimeStamp time) {
  member.hot += hot;
  member.hot_time = time;
}

// False when this question of the round, or a later one, was scored already.
bool Score(BeeMember& member, const BeeGameState& game, BeeGameType type, int index, TimeStamp time) {
  BeeRightRecord* record = FindIf(member.right_list, [&](const BeeRightRecord& scored) {
    return scored.type == type && scored.round == game.round;
  });
  // Questions of a round score in rising order only. After question 4 has scored, 3 and 4 are
  // refused and 5 is taken.
  if (record && index <= record->max_index) return false;
  if (!record) record = &member.right_list.emplace_back(BeeRightRecord{.type = type, .round = game.round});
  record->max_index = index;
  ++record->right_count;
  record->time = time;
  return true;
}

// A result that is not null also proves that deed.type is set, which the callers rely on when they
// dereference it.
BeeGameState* GameOf(BeeRecord& party, const BeeDeed& deed) {
  return deed.type ? Find(party.game, *deed.type) : nullptr;
}

}  // namespace

Number BeeRecord::TotalHot() const {
  // An absent total compares as not greater than 0, so both an absent and a zero total lead to the
  // sum over the members.
  if (total_hot > 0) return *total_hot;
  Number sum = 0;
  for (const auto& [account, member] : member_list) sum += member.hot;
  return sum;
}

void Bee::DealBeeSendChat(BeeRecord& party, const std::string& account, const BeeDeed& deed) {
  BeeChatMessage line{.account = account, .msg = deed.msg.value_or(""), .time = deed.time};
  BeeMember* member = Find(party.member_list, account);
  if (member && IsBeeGameTime(deed.time) && member->chat_reward_count < BEE_CHAT_REWARD_COUNT) {
    Earn(*member, BEE_CHAT_REWARD_HOT, deed.time);
    ++member->chat_reward_count;
    line.reward_hot = BEE_CHAT_REWARD_HOT;
  }
  party.msg_list.push_back(std::move(line));
  // One line is added per call, so dropping the single oldest is enough to hold the limit.
  if (Count(party.msg_list) > BEE_CHAT_MAX_COUNT) party.msg_list.erase(party.msg_list.begin());
}

void Bee::DealBeePraise(BeeRecord& party, const std::string& account, const BeeDeed& deed) {
  if (!deed.account) return;
  TextMap<BeePraiseEntry>& praised = party.praise_list[account];
  BeePraiseEntry entry{.time = deed.time};
  BeeMember* member = Find(party.member_list, account);
  // The count is taken before the new entry goes in: with 0 to 4 entries the praise pays, with 5
  // it is stored without hot.
  if (member && Count(praised) < BEE_PRAISE_REWARD_COUNT) {
    entry.hot = BEE_PRAISE_REWARD_HOT;
    Earn(*member, BEE_PRAISE_REWARD_HOT, deed.time);
  }
  praised[*deed.account] = entry;
}

void Bee::DealBeeSendGift(BeeRecord& party, const std::string& account, const BeeDeed& deed) {
  if (!deed.account) return;
  // The gift is filed under its receiver, while the hot and the gift count go to the giver.
  party.gift_list[*deed.account].push_back({account, deed.time});
  if (BeeMember* member = Find(party.member_list, account)) {
    Earn(*member, BEE_SEND_GIFT_REWARD_HOT, deed.time);
    ++member->send_gift_count;
  }
}

void Bee::DealBeeRemark(BeeRecord& party, const std::string& account, const BeeDeed& deed) {
  if (!deed.account) return;
  std::vector<BeeRemarkEntry>& written = party.remark_list[account];
  BeeRemarkEntry entry{.account = *deed.account, .msg = deed.msg.value_or(""), .time = deed.time};
  BeeMember* member = Find(party.member_list, account);
  // Remarks are filed under their writer, and the first five pay; later ones are kept without hot.
  if (member && Count(written) < BEE_REMARK_REWARD_COUNT) {
    entry.hot = BEE_REMARK_REWARD_HOT;
    Earn(*member, BEE_REMARK_REWARD_HOT, deed.time);
  }
  written.push_back(std::move(entry));
}

void Bee::DealBeeEnter(BeeRecord& party, const std::string& account, const BeeDeed& deed) {
  BeeMember* member = Find(party.member_list, account);
  if (!member || member->wearing) return;
  // A set `wearing` doubles as the mark of having entered. It must be set even when the deed names
  // no clothes, or the same member could earn the entry hot again.
  member->wearing = deed.wearing.value_or(std::vector<int>());
  member->enter_time = deed.time;
  Earn(*member, BEE_ENTER_REWARD_HOT, deed.time);
}

void Bee::DealBeeBuyGame(BeeRecord& party, const std::string& account, const BeeDeed& deed) {
  BeeGameState* game = GameOf(party, deed);
  if (!game) return;
  ++game->buy_count;
  game->buy_list.push_back({account, *deed.type, deed.time});
}

std::optional<BeeAnswerMessage> Bee::DealBeeAnswer(BeeRecord& party, const std::string& account,
                                                   const BeeDeed& deed) const {
  BeeGameState* game = GameOf(party, deed);
  if (!game) return std::nullopt;
  const BeeGameType type = *deed.type;
  const std::optional<BeeRunGame> running = GetBeeRunGame(party, deed.time, type);
  // The line is stored before the check below, so a message sent while no question is live stays
  // in the game's log although nothing is returned.
  BeeAnswerMessage& line =
      game->msg.emplace_back(BeeAnswerMessage{.account = account, .msg = deed.msg, .time = deed.time});
  if (!running || !running->question) return std::nullopt;

  const BeeQuestion& question = *running->question;
  line.round = game->round;
  line.num = question.index;
  if (type == BEE_GAME_TYPE_FASHION) line.answer = deed.account;
  // This tells that the answer was right, not that it paid: a right answer repeated keeps the flag
  // but earns nothing.
  line.reward = IsRightAnswer(party, type, question, deed);

  BeeMember* member = Find(party.member_list, account);
  // Score changes the member's record, so it must stand last, where wrong answers never reach it.
  if (line.reward && member && Score(*member, *game, type, question.index, deed.time)) {
    // The setting cannot be null here, since GetBeeRunGame gives no round without one.
    Earn(*member, GetBeeGameSetting(type)->reward_hot, deed.time);
  }
  return line;
}

// The result points into the party's record, so it must not be kept once the game or its questions
// change.
std::optional<BeeRunGame> Bee::GetBeeRunGame(const BeeRecord& party, TimeStamp time, BeeGameType type) const {
  const BeeGameState* game = Find(party.game, type);
  const BeeGameSetting* setting = GetBeeGameSetting(type);
  if (!game || !setting || !game->begin_time) return std::nullopt;
  const Number elapsed = Time::CalcTimeStampDiff(time, *game->begin_time);
  if (elapsed < 0) return std::nullopt;
  if (elapsed < setting->prepare_second) return BeeRunGame{game, nullptr, setting->prepare_second - elapsed};

  const Number asking = elapsed - setting->prepare_second;
  // Questions count from 1. With 10 seconds of preparation and 20 per question, 35 seconds after
  // the start `asking` is 25, the number is 2, and 2 * 20 - 25 = 15 seconds are left.
  const Number number = std::floor(asking / setting->interval_second) + 1;
  const BeeQuestion* question = FindBy(game->question_list, &BeeQuestion::index, number);
  if (number > setting->question_count || !question) return std::nullopt;
  return BeeRunGame{game, question, number * setting->interval_second - asking};
}

bool Bee::CheckBeeGameAnswer(int questionId, std::string_view message) const {
  const BeeGameQuestionSetting* question = GetBeeGameQuestionSetting(questionId);
  // Only the message is put in lower case here, so an answer in the settings must already be so to
  // match.
  const std::string typed = ToLower(message);
  return question && FindIf(question->answers, [&](const std::string& answer) {
           return question->equal ? typed == answer : HasText(typed, answer);
         });
}

bool Bee::IsRightAnswer(const BeeRecord& party, BeeGameType type, const BeeQuestion& question,
                        const BeeDeed& deed) const {
  if (type == BEE_GAME_TYPE_ANSWER) return question.id && deed.msg && CheckBeeGameAnswer(*question.id, *deed.msg);
  if (type == BEE_GAME_TYPE_QUICKSPOT) return question.count && deed.msg && ToNumber(*deed.msg) == *question.count;
  // What remains is the fashion game: the picked account must be a member who has entered and
  // wears the costume asked for. A question without the field its game needs has no right answer.
  const BeeMember* picked = deed.account ? Find(party.member_list, *deed.account) : nullptr;
  return picked && picked->wearing && question.costume && Contains(*picked->wearing, *question.costume);
}

}  // namespace perlan::core
