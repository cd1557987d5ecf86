/*
 * Paces the player's academy queries and chat, and lets their answers through. RegisterQueries
 * ties actions and messages to handlers or simply accepts them. A paced c2s handler goes through
 * TakePaced with the busy flag, last time and interval of its request, and the matching s2c
 * handler releases that flag. The answer about the player's own academy also brings the name and
 * exp of her membership up to date.
 */
#include "core/guild/guild.h"
#include "core/rules.h"

namespace perlan::core {

void Guild::RegisterQueries(Sync& sync) {
  sync.Add(action::QUERY_GUILD_LADDER, this, &Guild::c2sQueryLadder);
  sync.Add(action::SEARCH_GUILD, this, &Guild::c2sSearchGuild);
  sync.Add(action::RANDOM_RECOMMEND, this, &Guild::c2sRandomRecommend);
  // Whether she is a member, and an officer, is for the server's answer to say: the news of it reaches her record
  // there before it reaches her phone.
  sync.Accept(action::QUERY_MYGUILD);
  sync.Accept(action::QUERY_MEMBER_DETAIL);
  sync.Accept(action::QUERY_MEMBER_REQUEST);
  sync.Accept(action::QUERY_GUILD_MSG);
  sync.Add(action::SEND_GUILD_MSG, this, &Guild::c2sSendGuildMsg);
  sync.AddBusyRequest(action::QUERY_GUILD_IN_NEWS, message::QUERY_GUILD_IN_NEWS);

  // The callback at the end releases the same busy flag as the handler.
  sync.Add(message::QUERY_GUILD_LADDER, this, &Guild::s2cQueryLadder, [this] { s2cQueryLadder(); });
  sync.Add(message::SEARCH_GUILD, this, &Guild::s2cSearchGuild, [this] { s2cSearchGuild(); });
  sync.Add(message::RANDOM_RECOMMEND, this, &Guild::s2cRandomRecommend, [this] { s2cRandomRecommend(); });
  sync.Add(message::SEND_GUILD_MSG, this, &Guild::s2cSendGuildMsg, [this] { s2cSendGuildMsg(); });
  sync.Add(message::QUERY_MYGUILD, this, &Guild::s2cQueryMyGuild);
  sync.Accept(message::QUERY_MEMBER_DETAIL);
  sync.Accept(message::QUERY_MEMBER_REQUEST);
  sync.Accept(message::QUERY_GUILD_MSG);
  sync.Accept(message::SYNC_GUILD_MSG);
  sync.Accept(message::NOTIFY_GUILD_INFO);
}

bool Guild::c2sQueryLadder(TimeStamp now) {
  return TakePaced(state().bQueryGuildLadderBusy, state().tbGuildLadderTime, GUILD_LADDER_REFRESH_TIME, now);
}

bool Guild::s2cQueryLadder() { return state().bQueryGuildLadderBusy.Release(); }

bool Guild::c2sSearchGuild(TimeStamp now) {
  // Shares its interval with the recommendations but not its flag or time, so neither request
  // holds up the other.
  return TakePaced(state().bSearchGuildBusy, state().tbSearchGuildTime, SEARCH_REFRESH_TIME, now);
}

// With no search under way this is false, and Release is not called.
bool Guild::s2cSearchGuild() { return state().bSearchGuildBusy && state().bSearchGuildBusy.Release(); }

bool Guild::c2sRandomRecommend(TimeStamp now) {
  return TakePaced(state().bRandomRecommendBusy, state().tbRandomRecommendTime, SEARCH_REFRESH_TIME, now);
}

bool Guild::s2cRandomRecommend() { return state().bRandomRecommendBusy && state().bRandomRecommendBusy.Release(); }

bool Guild::s2cQueryMyGuild(const GuildAnswer<GuildRecord>& answer) {
  const auto* record = std::get_if<GuildRecord>(&answer);
  // The answer may be a bare status, or may come when the record holds no membership. Neither
  // leaves anything to update, yet both are accepted.
  if (record && state().tbGuildInfo) {
    membership().nExp = record->exp;
    membership().sGuildName = record->name;
  }
  return true;
}

bool Guild::c2sSendGuildMsg(TimeStamp now, const std::string& text) {
  // Checked first, so that a refused text takes no busy flag and starts no interval.
  if (!core().Get<Me>().IsChatText(text)) return false;
  return TakePaced(state().bSendGuildMsg, state().tbLastGuildMsgTime, CHANNEL_INTERVAL_LIMIT, now);
}

bool Guild::s2cSendGuildMsg() { return state().bSendGuildMsg && state().bSendGuildMsg.Release(); }

}  // namespace perlan::core
