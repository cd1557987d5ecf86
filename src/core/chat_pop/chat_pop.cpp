/*
 * Handles buying and wearing chat bubbles. The two actions registered with Sync look up the
 * settings loaded by Init and keep what the player owns and wears in Me, so this class holds no
 * player state.
 */
#include "core/chat_pop/chat_pop.h"

#include "core/rules.h"

namespace perlan::core {

void ChatPop::Register(Sync& sync) {
  sync.Add(action::BUY_CHAT_POP, this, &ChatPop::c2sBuyChatPop);
  sync.Add(action::USE_CHAT_POP, this, &ChatPop::c2sUseChatPop);
}

void ChatPop::Init() { settings_ = LoadChatPopSettings(core()); }

const ChatPopSetting* ChatPop::GetChatPopSetting(int id) const { return FindBy(settings_, &ChatPopSetting::id, id); }

// Buying one that is owned only puts it on.
bool ChatPop::c2sBuyChatPop(int id) {
  const ChatPopSetting* bubble = GetChatPopSetting(id);
  if (!bubble) return false;
  // Comes before the level and the price, so an owned bubble can be put on whatever they are now.
  if (core().Get<Me>().GetChatPop(id)) return core().Get<Me>().UseChatPop(id);
  if (core().Get<Me>().GetGardenLevel().level < bubble->garden_level) return false;
  // A free bubble skips both the payment and the log entry.
  if (bubble->price_garden_money <= 0) return core().Get<Me>().AddChatPop(id);
  // Taken after the other checks, so a refusal for the level costs no coins.
  if (!core().Get<Me>().CostGardenCoin(bubble->price_garden_money)) return false;

  core().Get<Me>().AddChatPop(id);
  core().RecordLog("buy_garden_item", {{"chat_pop", id}, {"garden_coin", bubble->price_garden_money}});
  return true;
}

bool ChatPop::c2sUseChatPop(int id) { return core().Get<Me>().UseChatPop(id); }

}  // namespace perlan::core
