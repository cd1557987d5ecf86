/*
 * Decides who may open a whisper, which line may come next and when the conversation ends. The
 * scripts supply the graph of lines and the player's threads hold the labels said; StarMsgIsFinish
 * combines the two, and the other rules build on its answer. A scripted whisper is opened by a
 * purchase or a task, becomes its star's current one when started, and advances line by line until
 * one without followers brings the reward. An event's whisper is opened by starting it and counts
 * as finished at once.
 */
#include "core/rules.h"
#include "core/shared/cool_down.h"
#include "core/star/record.h"
#include "core/whisper/whisper.h"

namespace perlan::core {

const std::map<int, WhisperSetting>& Whisper::GetStarMsgSetting() const { return scripts_.GetAll(); }

const WhisperSetting* Whisper::GetStarMsgSetting(int msgId) const { return scripts_.Get(msgId); }

const WhisperLine* Whisper::GetStarMsgSetting(int msgId, std::string_view label) const {
  const WhisperSetting* whisper = GetStarMsgSetting(msgId);
  return whisper ? Find(whisper->lines, label) : nullptr;
}

// A given msgId wins over starId, and with neither the result is empty. The labels and follow-ups
// are views into the thread and the script, so the result should not be kept once another line is
// said.
std::optional<CurrentWhisper> Whisper::GetCurMsg(std::optional<int> starId, std::optional<int> msgId) const {
  const int* id = msgId ? &*msgId : starId ? Find(record().tbCurMsg, *starId) : nullptr;
  const MessageThread* thread = id ? core().Get<Me>().GetStarMsg(*id) : nullptr;
  if (!thread) return std::nullopt;
  return CurrentWhisper{*id, thread->tbLabel, StarMsgIsFinish(*id)};
}

WhisperProgress Whisper::StarMsgIsFinish(int msgId) const {
  const MessageThread* thread = core().Get<Me>().GetStarMsg(msgId);
  if (!thread) return {};
  // Comes before the script lookup, so an event's whisper takes precedence over a scripted one
  // with the same id.
  if (GetActivityStarMsg(msgId)) return {.finished = true};
  const WhisperSetting* whisper = GetStarMsgSetting(msgId);
  // The thread of an event's whisper is saved but the whisper is not. Until the push after login
  // brings it back, an id without a script ends here, neither finished nor open to replies.
  if (!whisper) return {};
  if (thread->tbLabel.empty()) return {.followUps = whisper->first_chat};

  // A line that has left the script ends the whisper, or else it would hold up the star's others for good.
  const WhisperLine* last = Find(whisper->lines, thread->tbLabel.back());
  if (!last || last->select_list.empty()) return {.finished = true};
  return {.followUps = last->select_list};
}

bool Whisper::CheckCanSendStarMsg(TimeStamp now, int msgId, std::string_view label) const {
  const WhisperSetting* whisper = GetStarMsgSetting(msgId);
  if (!whisper) return false;
  // A star's whisper has to be the star's current one. An npc has no such slot, so its whisper is
  // looked up by its own id and just needs a thread.
  const std::optional<CurrentWhisper> current = whisper->npc_id ? GetCurMsg({}, msgId) : GetCurMsg(whisper->star_id);
  if (!current || current->msgId != msgId || !Contains(current->progress.followUps, label)) return false;

  // Follow-ups are labels that Link took from stored lines, so the lookup succeeds for a label
  // that passed the test above.
  const WhisperLine& line = *Find(whisper->lines, label);
  // The player's own lines can be said at once. The others wait from the line before, or from the
  // opening when nothing has been said.
  return line.IsPlayers() || HasPassed(line.wait_time, core().Get<Me>().GetStarMsg(msgId)->tbLastTime, now);
}

bool Whisper::OpenStarMsg(int msgId, TimeStamp now) {
  // An existing thread is left untouched, so a second opening cannot wipe the lines already said.
  return record().tbMsgList.try_emplace(msgId, MessageThread{.tbLastTime = now}).second;
}

bool Whisper::c2sBuyStarMsg(TimeStamp now, const WhisperChoice& choice) {
  const WhisperSetting* whisper = GetStarMsgSetting(choice.msg_id);
  if (!whisper || !whisper->star_id || core().Get<Me>().GetStarMsg(choice.msg_id)) return false;
  const StarStatus* star = core().Get<Me>().GetStarStatus(*whisper->star_id);
  if (!star || star->nFavorLevel < whisper->star_level) return false;
  const bool hasPrice = whisper->cost_item && whisper->cost_count > 0;
  // Taking the price is the last check, so a refused purchase costs nothing. A whisper without an
  // item or a positive count is free.
  if (hasPrice && !core().Get<Me>().RemoveItem(*whisper->cost_item, whisper->cost_count)) return false;

  // Opens the thread without making it the star's current whisper; c2sStartStarMsg does that.
  OpenStarMsg(choice.msg_id, now);
  core().RecordLog("buy_message",
                   {{"msg_id", choice.msg_id}, {"item_id", whisper->cost_item}, {"item_count", whisper->cost_count}});
  return true;
}

bool Whisper::c2sStartStarMsg(TimeStamp now, const WhisperChoice& choice) {
  const int msgId = choice.msg_id;
  // OpenStarMsg fails when the thread exists, which limits an event's whisper to one opening.
  if (const ActivityWhisper* event = GetActivityStarMsg(msgId))
    return CheckInDate(*event, now) && OpenStarMsg(msgId, now);

  const WhisperSetting* whisper = GetStarMsgSetting(msgId);
  if (!whisper || !core().Get<Me>().GetStarMsg(msgId)) return false;
  const std::optional<CurrentWhisper> current = GetCurMsg(whisper->star_id);
  // Starting the current whisper again succeeds and changes nothing, even after it has finished.
  if (current && current->msgId == msgId) return true;
  // A star holds one unfinished conversation at a time, and a finished whisper cannot become
  // current again. Without a star_id there is no current whisper to stand in the way.
  if ((current && !current->progress.finished) || StarMsgIsFinish(msgId).finished) return false;
  if (whisper->star_id) record().tbCurMsg[*whisper->star_id] = msgId;
  return true;
}

bool Whisper::c2sSendStarMsg(TimeStamp now, const WhisperReply& reply) {
  if (!CheckCanSendStarMsg(now, reply.msg_id, reply.label)) return false;
  MessageThread& thread = record().tbMsgList.at(reply.msg_id);
  // Must come before StarMsgIsFinish, which judges by the last label in the thread.
  thread.tbLabel.push_back(reply.label);
  thread.tbLastTime = now;
  if (!StarMsgIsFinish(reply.msg_id).finished) return true;

  thread.tbLastTime.reset();
  const WhisperSetting& whisper = *GetStarMsgSetting(reply.msg_id);
  Record entry{{"msg_id", reply.msg_id}};
  // Paid once per whisper: a finished one has no follow-ups, so CheckCanSendStarMsg refuses
  // further lines.
  if (whisper.reward_item && whisper.reward_count > 0) {
    core().Get<Me>().AddItem(*whisper.reward_item, whisper.reward_count);
    entry.Merge({{"item_id", whisper.reward_item}, {"item_count", whisper.reward_count}});
  }
  core().RecordLog("finish_message", std::move(entry));
  return true;
}

bool Whisper::s2cActivityStarMsg(const std::vector<ActivityWhisper>& whispers) {
  for (const ActivityWhisper& whisper : whispers) player().message->tbActivityStarMsg[whisper.msg_id] = whisper;
  return true;
}

const ActivityWhisper* Whisper::GetActivityStarMsg(int msgId) const {
  return Find(player().message->tbActivityStarMsg, msgId);
}

std::vector<const ActivityWhisper*> Whisper::GetActivityStarMsg(TimeStamp now) const {
  std::vector<const ActivityWhisper*> waiting;
  for (const auto& [id, whisper] : player().message->tbActivityStarMsg) {
    if (CheckInDate(whisper, now) && !core().Get<Me>().GetStarMsg(id)) waiting.push_back(&whisper);
  }
  return waiting;
}

bool Whisper::CheckInDate(const ActivityWhisper& whisper, TimeStamp now) {
  // A missing bound is replaced by now and so passes. Both ends are inclusive: with a start of
  // 10:00 and no end, 9:59 fails and 10:00 passes.
  return now >= whisper.start_time.value_or(now) && now <= whisper.end_time.value_or(now);
}

}  // namespace perlan::core
