#include "common/names.h"
#include "common/texts.h"
#include "core/guild/guild.h"
#include "core/money_history/money_history.h"
#include "core/rules.h"
#include "core/shared/cool_down.h"

namespace perlan::core {

void Guild::RegisterMembership(Sync& sync) {
  sync.Add(action::CREATE_GUILD, this, &Guild::c2sCreateGuild);
  sync.Add(action::REQUEST_JOIN_GUILD, this, &Guild::c2sRequestJoinGuild);
  sync.Add(action::APPROVE_JOIN_GUILD, this, &Guild::c2sApproveJoinGuild);
  sync.Add(action::QUIT_GUILD, this, &Guild::c2sQuitGuild);
  sync.Add(action::KICK_OUT_GUILD, this, &Guild::c2sKickOutGuild);
  sync.Accept(action::CHANGE_GUILD_INFO);
  sync.Accept(action::SET_POST_GUILD);
  sync.Add(action::CHANGE_GUILD_NAME, this, &Guild::c2sChangeGuildName);
  sync.Add(action::UPDATE_VIEW_ANNOUNCEMENT_TIME, this, &Guild::c2sUpdateViewAnnouncementTime);

  sync.Add(message::REFRESH_GUILD_INFO, this, &Guild::s2cRefreshGuildInfo);
  sync.Add(message::CREATE_GUILD, this, &Guild::s2cCreateGuild, [this] { s2cCreateGuild(GUILD_COMMON_ERROR); });
  sync.Accept(message::REQUEST_JOIN_GUILD);
  sync.Add(message::APPROVE_JOIN_GUILD, this, &Guild::s2cApproveJoinGuild, [this] { s2cApproveJoinGuild(); });
  sync.Add(message::QUIT_GUILD, this, &Guild::s2cQuitGuild, [this] { s2cQuitGuild(GUILD_COMMON_ERROR); });
  sync.Add(message::KICK_OUT_GUILD, this, &Guild::s2cKickOutGuild, [this] { state().bKickOutGuildBusy.Release(); });
  sync.Accept(message::CHANGE_GUILD_INFO);
  sync.Accept(message::SET_POST_GUILD);
  sync.Add(message::CHANGE_GUILD_NAME, this, &Guild::s2cChangeGuildName,
           [this] { state().tbChanegGuildNameTime.reset(); });
}

bool Guild::IsMember() const { return state().tbGuildInfo && state().tbGuildInfo->sGuildId; }

bool Guild::HasPost(GuildPost post) const { return IsMember() && *state().tbGuildInfo->nMemberType <= post; }

bool Guild::CanRejoin(TimeStamp now) const {
  return !state().tbGuildInfo || HasPassed(GUILD_JOIN_TIME_REFRESH, state().tbGuildInfo->tbQuitTime, now);
}

// An academy's name is shown to every player who finds it, as a role's name is.
bool Guild::IsValidGuildName(std::string_view name) const {
  if (!Names::IsShowable(name)) return false;
  const int length = core().codecs.CharNum(name);
  return length >= PLAYER_NAME_MIN_CHARS && length <= PLAYER_NAME_MAX_CHARS;
}

// Whether the player is a member, and with which post, reaches her record through a push that the server applies as it
// sends it and her phone as it arrives. Another member's act (an approval, an expulsion, a new post, the dissolving of
// the academy) can so cross on the link a request that she makes meanwhile, and a rule that judged by it would judge
// apart on the two sides. The rules of her requests to the academy therefore leave it to the server's answer, and her
// phone asks only what its own record allows.

// Until the server has spoken, the player may well be a member.
bool Guild::MayJoin(int level) const {
  return core().Get<Me>().GetBaseAttrib().nLevel >= level && state().tbGuildInfo && state().tbGuildInfo->bSynced;
}

bool Guild::s2cRefreshGuildInfo(const std::optional<GuildMembershipPush>& push) {
  if (state().bQuitGuildBusy && IsMember() && (!push || push->guild_id != OwnGuildId())) {
    state().nQuitGuildPost = state().tbGuildInfo->nMemberType;
  }
  GuildMembership& record = membership();
  record = {.bSynced = true,
            .nMoney = record.nMoney,
            .tbQuitTime = record.tbQuitTime,
            .tbRewardTime = record.tbRewardTime,
            .tbViewAnnouncementTime = record.tbViewAnnouncementTime};
  if (push) {
    record.sGuildId = push->guild_id;
    record.sGuildName = push->guild_name;
    record.nExp = push->exp;
    record.nMemberType = push->type;
    record.tbJoinTime = push->join_time;
  }
  return true;
}

bool Guild::c2sCreateGuild(TimeStamp now, const GuildFounding& founding) {
  if (!IsValidGuildName(founding.name) || !MayJoin(CREATE_GUILD_LEVEL_LIMIT)) return false;
  if (founding.notice && !Texts::IsShowable(*founding.notice, TextLines::Several)) return false;
  if (state().tbCreateGuildInfo || !core().Get<Me>().CostMoney3(CREATE_GUILD_COST_MONEY3)) return false;
  const AsyncDropId refund =
      core().Get<Me>().AddRefund(action::CREATE_GUILD.name, {.money3 = CREATE_GUILD_COST_MONEY3});
  state().tbCreateGuildInfo = {founding.name, now, CREATE_GUILD_COST_MONEY3, refund};
  return true;
}

bool Guild::s2cCreateGuild(GuildStatus status) {
  std::optional<CreateGuildInfo>& pending = state().tbCreateGuildInfo;
  if (!pending) return false;
  if (status == GUILD_COMMON_SUCESS) {
    if (!core().Get<Me>().CancelAsyncDrop(pending->nAsyncDropId)) return false;
    core().Get<MoneyHistory>().UpdateSpendingRecord({.money3 = pending->nMoney3}, pending->tbTime);
    core().RecordLog("create_guild",
                     {{"guild_id", OwnGuildId()}, {"name", pending->sName}, {"cost_money3", pending->nMoney3}});
  } else {
    core().Get<Me>().PickAsyncDrop(pending->nAsyncDropId, action::CREATE_GUILD.name);
  }
  pending.reset();
  return true;
}

// The wait after leaving is written by the answer to the leaving, which an application therefore awaits.
bool Guild::c2sRequestJoinGuild(TimeStamp now) const {
  return MayJoin(JOIN_GUILD_LEVEL_LIMIT) && !state().bQuitGuildBusy && CanRejoin(now);
}

bool Guild::c2sApproveJoinGuild() { return state().bApproveJoinGuildBusy.Take(); }

bool Guild::s2cApproveJoinGuild() { return state().bApproveJoinGuildBusy && state().bApproveJoinGuildBusy.Release(); }

// The wait before the next application starts with the asking, whatever the server answers, unless she is the master.
// The master's post can be handed to her or from her while the request is on the link, and reaches her record on the
// server as it is sent and on her phone as it arrives. So the wait is written when the answer comes, by the post that
// her record holds then, or held as the news that she was out came before it: both sides read the same there, as the
// server's messages reach her phone in the order in which the server applied them.
bool Guild::c2sQuitGuild(TimeStamp now) {
  if (!state().bQuitGuildBusy.Take()) return false;
  state().sQuitGuildId = OwnGuildId();
  state().tbQuitGuildTime = now;
  state().nQuitGuildPost.reset();
  return true;
}

bool Guild::s2cQuitGuild(GuildStatus status) {
  if (!state().bQuitGuildBusy) return false;
  const std::optional<GuildPost> post = IsMember() ? state().tbGuildInfo->nMemberType : state().nQuitGuildPost;
  if (post != GUILD_MEMBER_TYPE_MASTER) membership().tbQuitTime = state().tbQuitGuildTime;
  const std::optional<std::string> left = std::exchange(state().sQuitGuildId, std::nullopt);
  if (status == GUILD_COMMON_SUCESS) core().RecordLog("quit_guild", {{"guild_id", left}});
  state().tbQuitGuildTime.reset();
  state().nQuitGuildPost.reset();
  return state().bQuitGuildBusy.Release();
}

bool Guild::c2sKickOutGuild() { return state().bKickOutGuildBusy.Take(); }

bool Guild::s2cKickOutGuild(const GuildKickAnswer& answer) {
  if (!state().bKickOutGuildBusy) return false;
  if (answer.status == GUILD_COMMON_SUCESS) {
    Record entry = core().MakeLog({{"exc_account", player().sAccount}, {"guild_id", OwnGuildId()}});
    entry.Set("account", answer.member);
    core().log.RecordLog("quit_guild", entry);
  }
  return state().bKickOutGuildBusy.Release();
}

// The declaration and the announcement are shown to every member, over several lines.
bool Guild::MayChangeGuildInfo(const GuildInfoChange& change) const {
  const auto showable = [](const std::optional<std::string>& text) {
    return !text || Texts::IsShowable(*text, TextLines::Several);
  };
  if (!showable(change.notice) || !showable(change.announcement)) return false;
  if (change.notice || change.photo) return HasPost(GUILD_MEMBER_TYPE_MASTER);
  return change.announcement ? HasPost(GUILD_MEMBER_TYPE_ELDERS) : IsMember();
}

bool Guild::c2sChangeGuildName(TimeStamp now, const std::string& name) {
  if (state().tbChanegGuildNameTime || !IsValidGuildName(name)) return false;
  state().tbChanegGuildNameTime = now;
  return true;
}

// Only the server knows whether the academy has had its free rename, so the price is taken with the answer.
bool Guild::s2cChangeGuildName(const GuildAnswer<GuildRenaming>& answer) {
  const std::optional<TimeStamp> asked = std::exchange(state().tbChanegGuildNameTime, std::nullopt);
  const auto* renaming = std::get_if<GuildRenaming>(&answer);
  if (!asked || !renaming) return asked.has_value();

  std::optional<Spent> spent;
  if (renaming->status == GUILD_COMMON_SUCESS && renaming->renamed) {
    spent = PayPrice(core(), {.diamonds = GUILD_RENAME_COST_MONEY2}, *asked);
    if (!spent) return false;
  }
  Record entry = CostFields(spent);
  entry.Merge({{"guild_id", OwnGuildId()}, {"old_name", renaming->old_name}, {"new_name", renaming->new_name}});
  core().RecordLog("guild_rename", std::move(entry));
  return true;
}

bool Guild::c2sUpdateViewAnnouncementTime(TimeStamp now) {
  membership().tbViewAnnouncementTime = now;
  return true;
}

}  // namespace perlan::core
