/*
 * Decides whether a typed text may go out, and explains a refusal on the screen. The functions do
 * not call one another, so the caller combines them: SendChannelText tests for blank text and
 * silence, but neither the sending rate nor the length. The player's state is read anew from
 * core::Me on each call and nothing is kept here.
 */
#include "client/channel/send_checks.h"

#include "base/text.h"
#include "client/channel/channel.h"
#include "client/game.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/view.h"

namespace perlan::client {

bool CheckChannelSend(Game& game) {
  const core::Me& me = game.core.Get<core::Me>();
  const std::optional<TimeStamp> last = me.GetLastChannelMsgTime();
  // A player with no earlier message passes, and so does a wait of exactly the limit.
  if (last && Time::CalcTimeStampDiff(game.Now(), *last) < core::CHANNEL_INTERVAL_LIMIT) {
    game.Get<Ui>().Notice("提示", "您发送消息的速度过快，请稍后再试");
    return false;
  }
  const core::BaseAttrib& base = me.GetBaseAttrib();
  // Either the level or any VIP level is enough.
  if (base.nLevel < core::CHANNEL_REQUIRE_LEVEL && base.nVipLevel == 0) {
    game.Get<Ui>().Notice("提示", Format("%d级以上才能在公聊中发言。", core::CHANNEL_REQUIRE_LEVEL));
    return false;
  }
  return true;
}

bool CheckSendText(Game& game, std::string_view text, int limit, TextLimit count) {
  if (Trim(text).empty()) return false;
  // Counted with the surrounding blanks; a length equal to the limit passes. Three Chinese
  // characters count as 3, or as 9 bytes in UTF-8.
  const int length = count == TextLimit::Bytes ? static_cast<int>(text.size()) : game.host.codecs.CharNum(text);
  if (length <= limit) return true;
  game.Get<Ui>().Notice("错误", "输入内容过长，请重新输入");
  return false;
}

void SendChannelText(Game& game, const std::string& text, SilenceNotice notice,
                     std::function<bool(const std::string& text, bool punish)> send) {
  if (Trim(text).empty()) return;
  const core::Me& me = game.core.Get<core::Me>();
  const std::optional<core::SilenceInfo> silence = me.GetSilenceInfo(game.Now());
  // A silence with no seconds left counts as over.
  if (!silence || silence->secondsLeft <= 0) {
    send(text, false);
    return;
  }
  const std::string left = Time::FormatLeftTime(silence->secondsLeft);
  // The answer comes after this function has returned, so the callback owns its copies of the text
  // and of `send`.
  if (silence->price) {
    game.Get<Ui>().Confirm("提示",
                           Text("您的公聊信息存在违规行为，对您限制公聊还剩", left, "。每次公聊需要花费",
                                *silence->price, "钻石，是否花费钻石发送消息？"),
                           {"发送", "不了"}, [send = std::move(send), text] { send(text, true); });
    return;
  }
  const std::string blocked = Text("您的发言涉及内容违规，发言已被屏蔽，请在", left, "之后再尝试发言。");
  if (notice == SilenceNotice::Box) return game.Get<Ui>().Notice("提示", blocked);
  // The notice takes the path of an incoming message under the player's own account, so it stands
  // among the player's own lines without being posted.
  const core::BaseAttrib& base = me.GetBaseAttrib();
  game.Get<Channel>().OnSyncChannelMsg(core::ChannelPush{.account = me.GetAccount(),
                                                         .name = me.GetPlayerName(),
                                                         .rank = base.nRank,
                                                         .vip = base.nVipLevel,
                                                         .msg = blocked});
}

}  // namespace perlan::client
