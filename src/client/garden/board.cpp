// The garden's message boards on the client: one board at a time, the pushes of new messages, and the marks that
// say the own board has news.
#include "base/text.h"
#include "client/game.h"
#include "client/garden/garden.h"
#include "client/garden/windows.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {

bool Garden::QueryGardenChat(const std::string& account) {
  // The held board goes before the post, whether or not the post is accepted. GetGardenChat then
  // answers nullopt for every account until OnQueryGardenChat stores the answer.
  board_.reset();
  return game.Get<Client>().PostSync(core::action::QUERY_GARDEN_CHAT, {.account = account}, Send::Now);
}

std::optional<core::GardenChatBoard> Garden::GetGardenChat(const std::string& account) {
  // Cleared before the account check, so asking for a board that has not arrived clears the mark
  // too.
  newChatAccount_.reset();
  if (!board_ || board_->account != account) return std::nullopt;
  return board_;
}

std::optional<bool> Garden::SendGardenChat(const std::string& text, const std::string& account, bool whisper,
                                           bool useItem) {
  // Nullopt means that nothing was posted, for want of an account or a text; false means that the
  // post itself was refused.
  if (account.empty() || Trim(text).empty()) return std::nullopt;
  return game.Get<Client>().PostSync(core::action::SEND_GARDEN_CHAT,
                                     {.account = account, .msg = text, .whisper = whisper, .use_item = useItem},
                                     Send::Now);
}

bool Garden::ClearGardenChat(const std::string& account, std::optional<int> id, bool all) {
  return game.Get<Client>().PostSync(core::action::CLEAR_GARDEN_CHAT, {.id = id, .clear_all = all, .account = account},
                                     Send::Now);
}

void Garden::QueryGardenChatTime() { game.Get<Client>().PostSync(core::action::QUERY_GARDEN_CHAT_TIME, Send::Now); }

void Garden::UpdateBoardWindow() {
  if (auto window = game.Get<Ui>().FindOpenWindow(UI_GARDENCHAT)) window->UpdateMsgList();
}

void Garden::OnQueryGardenChat(const core::GardenChatBoard& board) {
  board_ = board;
  // Once the own board is here its news counts as seen, so the time of its last message goes.
  if (board.account == core.Get<core::Me>().GetAccount()) lastChatTime_.reset();
  UpdateBoardWindow();
}

void Garden::OnSendGardenChat(const core::GardenChatReceipt& receipt) {
  // A refusal shows the server's text only with one of these two flags; a plain success shows
  // nothing.
  if (!receipt.status && (receipt.slience || receipt.black)) return game.Get<Ui>().Notice("提示", receipt.msg);
  if (receipt.status && receipt.whisper) game.Get<Ui>().Notice("悄悄话", "悄悄话发送成功！");
}

void Garden::OnSyncGardenChat(const core::GardenChatPush& push) {
  if (push.clear_msg) {
    // A clearing names no messages to take out here, so the held board is asked for again as a
    // whole.
    if (board_ && push.account && board_->account == *push.account) QueryGardenChat(*push.account);
    return;
  }
  if (!push.garden_account) return;
  newChatAccount_ = push.garden_account;
  // The player's own message on the own board is no news.
  if (*push.garden_account == core.Get<core::Me>().GetAccount() && push.chat &&
      push.chat->account != core.Get<core::Me>().GetAccount()) {
    lastChatTime_ = push.chat->time;
  }
  // The marks above are set first, so they also count for a board that isn't held.
  if (!board_ || board_->account != *push.garden_account) return;
  if (push.chat) board_->chat.push_back(*push.chat);
  if (push.info) board_->info.insert_or_assign(push.info->account, *push.info);
  UpdateBoardWindow();
}

void Garden::OnQueryGardenChatTime(const std::optional<core::GardenChatTime>& time) {
  // An answer without a time takes the mark away.
  lastChatTime_ = time ? time->time : std::nullopt;
}

}  // namespace perlan::client
