// The text messages that tasks start: a whisper thread with an NPC, shown on the mailbox's last page.
#include <algorithm>

#include "client/game.h"
#include "client/msg/msg.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/task/record.h"
#include "core/view.h"
#include "core/whisper/whisper.h"

namespace perlan::client {
namespace {

// Used for an unknown NPC as well as for one without a picture of its own.
constexpr std::string_view DEFAULT_NPC_PICTURE = "image/npc/portrait/phoneicon";

}  // namespace

// Unfinished threads come first, each group newest first.
void Msg::AddTaskMessageMsg() {
  const std::optional<core::MsgPage> page = core.Get<core::Me>().GetPageByMsgType(core::MSG_TYPE_TASK_MESSAGE);
  if (!page) return;
  std::vector<MailboxMessage>& mails = pages_[*page].mails;
  // The thread entries are rebuilt from scratch on each call, while other mail on the same page is
  // kept. Rebuilt entries start unread, but the screen's mark goes by due lines and not by that
  // flag.
  std::erase_if(mails, [](const MailboxMessage& entry) { return entry.nType == core::MSG_TYPE_TASK_MESSAGE; });
  for (const auto& [id, thread] : core.Get<core::Me>().GetTaskMessageMsg()) {
    const core::WhisperSetting* setting = core.Get<core::Whisper>().GetStarMsgSetting(id);
    const core::NpcSetting* npc =
        setting && setting->npc_id ? core.Get<core::Npc>().GetNpcSetting(*setting->npc_id) : nullptr;
    // A thread without a last line's time is dated by its start. If the whisper or its NPC has no
    // setting, the entry still appears, with an empty name and fame 0.
    MailboxMessage entry{.nType = core::MSG_TYPE_TASK_MESSAGE,
                         .tbTime = GetTaskMessageTime(id).value_or(thread.time),
                         .sName = npc ? npc->name : "",
                         .nFame = npc ? npc->fame.value_or(0) : 0};
    entry.sPortrait = npc && npc->phoneicon ? Text(*npc->phoneicon, "phoneicon") : std::string(DEFAULT_NPC_PICTURE);
    entry.sTitle = entry.sName;
    entry.sMsg = GetTaskMessageLastMsg(id);
    // This int is a whisper id and not a mail position; IsServerMail keeps it from being sent as
    // one.
    entry.nMsgIdx = id;
    entry.nListSerial = listSerial_;
    entry.nId = id;
    entry.tbStartTime = thread.time;
    mails.push_back(std::move(entry));
  }
  const auto finished = [this](const MailboxMessage& entry) {
    return entry.nType == core::MSG_TYPE_TASK_MESSAGE &&
           core.Get<core::Whisper>().StarMsgIsFinish(entry.nId.value_or(0)).finished;
  };
  std::stable_sort(mails.begin(), mails.end(), [&](const MailboxMessage& a, const MailboxMessage& b) {
    const bool aDone = finished(a);
    const bool bDone = finished(b);
    // When just one of the two is finished, a goes first exactly if b is the finished one. So an
    // unfinished thread from yesterday stands above a finished one from today.
    if (aDone != bDone) return bDone;
    return b.tbTime < a.tbTime;
  });
}

std::string Msg::GetTaskMessageLastMsg(int whisperId) const {
  const core::MessageThread* thread = core.Get<core::Me>().GetStarMsg(whisperId);
  if (!thread || thread->tbLabel.empty()) return " ";
  // The last label is the newest line. A label without a setting gives the same single space as an
  // empty thread.
  const core::WhisperLine* line = core.Get<core::Whisper>().GetStarMsgSetting(whisperId, thread->tbLabel.back());
  return line ? line->content : " ";
}

std::optional<TimeStamp> Msg::GetTaskMessageTime(int whisperId) const {
  const core::MessageThread* thread = core.Get<core::Me>().GetStarMsg(whisperId);
  return thread ? thread->tbLastTime : std::nullopt;
}

// Due once the next line's wait has passed since the last one.
bool Msg::IsTaskMessageUnread(int whisperId) const {
  const core::WhisperProgress progress = core.Get<core::Whisper>().StarMsgIsFinish(whisperId);
  // A finished thread, or one with no line to follow, has nothing left to wait for.
  if (progress.finished || progress.followUps.empty()) return false;
  const core::WhisperLine* next = core.Get<core::Whisper>().GetStarMsgSetting(whisperId, progress.followUps.front());
  const std::optional<TimeStamp> last = GetTaskMessageTime(whisperId);
  // No line has been sent yet, so the first is due without any wait.
  if (!last) return true;
  // The limit is inclusive: with a wait of 60, a difference of 59 is not yet due and 60 is. A
  // follow-up without a setting counts as a wait of 0.
  return Time::CalcTimeStampDiff(game.Now(), *last) >= (next ? next->wait_time : 0);
}

int Msg::GetUnreadStarMessageCount() const {
  const std::optional<core::MsgPage> page = core.Get<core::Me>().GetPageByMsgType(core::MSG_TYPE_TASK_MESSAGE);
  // Looked up with find because indexing would insert a missing page, which a const method can't
  // do.
  const auto found = page ? pages_.find(*page) : pages_.end();
  if (found == pages_.end()) return 0;
  return static_cast<int>(
      std::count_if(found->second.mails.begin(), found->second.mails.end(), [this](const MailboxMessage& entry) {
        // Time alone can make a line due, so the result may grow between two calls although no
        // entry changed.
        return entry.nType == core::MSG_TYPE_TASK_MESSAGE && IsTaskMessageUnread(entry.nId.value_or(0));
      }));
}

}  // namespace perlan::client
