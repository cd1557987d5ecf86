// What public chat, the horn, private chat and the envelope message check before they send, each refusal with its box.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace perlan::client {

class Game;

// Too soon after the last public message, or below the level for public chat without VIP.
bool CheckChannelSend(Game& game);

// How a text's length is counted against its limit.
enum class TextLimit { Characters, Bytes };

// Nothing is sent for a blank text. A text over the limit shows "错误" / "输入内容过长，请重新输入".
bool CheckSendText(Game& game, std::string_view text, int limit, TextLimit count = TextLimit::Characters);

// Where the silence notice shows when no fee can pass it: as the player's own line in public chat, or in a box.
enum class SilenceNotice { OwnLine, Box };

// A public line or horn. Nothing is sent for a blank text. While the player is silenced, without a fee the notice shows
// and nothing is sent; with a fee the player is asked first. `send` posts the text, with `punish` when the fee was
// agreed, and answers whether the rule accepted it.
void SendChannelText(Game& game, const std::string& text, SilenceNotice notice,
                     std::function<bool(const std::string& text, bool punish)> send);

}  // namespace perlan::client
