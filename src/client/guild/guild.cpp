/*
 * Keeps the client's picture of the player's academy and carries her requests to the server and
 * the answers back. A request checks locally what it can, posts an action and often raises the
 * waiting screen; the matching handler, bound in Register, takes that screen down, updates the
 * held data and tells the result. Held lists are optionals: empty means not loaded or asked for
 * anew, which differs from a loaded list with no entries. They are emptied after a post has been
 * accepted, so a refused post leaves the old data in place. Reset must run before OnEnterGame
 * loads the saves of an account, and it also runs on leaving the game.
 */
#include "client/guild/guild.h"

#include <algorithm>

#include "base/codec.h"
#include "base/lists.h"
#include "base/text.h"
#include "client/channel/windows.h"
#include "client/chat/chat.h"
#include "client/game.h"
#include "client/guild/scene/screens.h"
#include "client/guild/ui/screens.h"
#include "client/guild/windows.h"
#include "client/red_envelope/red_envelope.h"
#include "client/red_envelope/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/names.h"
#include "common/time.h"
#include "core/guild/guild.h"
#include "core/me/me.h"
#include "core/player/constants.h"
#include "core/red_envelope/red_envelope.h"
#include "core/view.h"
#include "host/clock.h"

namespace perlan::client {
namespace {

// Age up to which a sent application still counts against REQUEST_JOIN_TIMES; OnRequestJoinGuild
// drops older stamps from the save.
constexpr Number REQUEST_JOIN_TIME_REFRESH = 3600;
constexpr int REQUEST_JOIN_TIMES = 10;
// Length above which OnSyncGuildMsg drops the oldest chat line as a new one comes in.
constexpr int CURR_MAX_MSG = 40;
constexpr Number GUILD_QUERY_INTERVAL = 60;
// Appended to the account name to form the save's name, so accounts on one device keep separate
// histories. Changing the text would leave existing saves unread.
constexpr char REQUEST_JOIN_FILE[] = "/requsetjoin";
constexpr char VIEW_ATTACK_FILE[] = "/viewattack";

constexpr char CREATE_TITLE[] = "创建学院";
constexpr char JOIN_FAILED[] = "申请失败";
constexpr char INFO_TITLE[] = "学院信息";
constexpr char RENAME_TITLE[] = "修改学院名";
constexpr char BANNED_NAME[] = "您请求的学院名中含有非法字词！";
constexpr char NAME_LENGTH[] = "学院的名字需要2至6个字，请重新输入";
constexpr char INVALID_NAME[] = "请输入有效的学院名";
constexpr char NAME_TAKEN[] = "您输入的学院名字已存在，请重新输入";
constexpr char FAILED[] = "操作失败";

// The text that tells why an academy can't bear the name, or nothing when it can.
const char* NameRefusal(const Game& game, std::string_view name) {
  // Tested before the length, so a name that can't be shown gets the notice about validity even
  // when its length is wrong too.
  if (!Names::IsShowable(name)) return INVALID_NAME;
  // The length is in characters, not bytes, so a Chinese character that takes several bytes counts
  // once. Both limits are inclusive.
  const int length = game.host.codecs.CharNum(name);
  return length >= core::PLAYER_NAME_MIN_CHARS && length <= core::PLAYER_NAME_MAX_CHARS ? nullptr : NAME_LENGTH;
}

}  // namespace

// Binds the messages to their handlers and registers the screens and scenes. A handler that takes
// a second argument also receives the outcome of the rule for that message.
void Guild::Register() {
  Protocol& protocol = game.Get<Protocol>();
  // Messages added in this way have no handler in this class, so nothing here runs when they
  // arrive.
  protocol.AddRuleOnly(core::message::REFRESH_GUILD_INFO);
  protocol.Add(core::message::QUERY_GUILD_LADDER, this, &Guild::OnQueryLadder);
  protocol.Add(core::message::CREATE_GUILD, this, &Guild::OnCreateGuild);
  protocol.Add(core::message::REQUEST_JOIN_GUILD, this, &Guild::OnRequestJoinGuild);
  protocol.Add(core::message::APPROVE_JOIN_GUILD, this, &Guild::OnApproveJoinGuild);
  protocol.Add(core::message::QUIT_GUILD, this, &Guild::OnQuitGuild);
  protocol.Add(core::message::KICK_OUT_GUILD, this, &Guild::OnKickOutGuild);
  protocol.AddRuleOnly(core::message::CHANGE_GUILD_INFO);
  protocol.Add(core::message::QUERY_MYGUILD, this, &Guild::OnQueryMyGuild);
  protocol.Add(core::message::QUERY_MEMBER_DETAIL, this, &Guild::OnQueryMemberDetail);
  protocol.Add(core::message::QUERY_MEMBER_REQUEST, this, &Guild::OnQueryMemberRequest);
  protocol.Add(core::message::SEARCH_GUILD, this, &Guild::OnSearchGuild);
  protocol.Add(core::message::RANDOM_RECOMMEND, this, &Guild::OnQueryRandomRecommend);
  protocol.Add(core::message::SET_POST_GUILD, this, &Guild::OnSetPost);
  protocol.AddRuleOnly(core::message::SEND_GUILD_MSG);
  protocol.Add(core::message::QUERY_GUILD_MSG, this, &Guild::OnQueryGuildChatList);
  protocol.Add(core::message::SYNC_GUILD_MSG, this, &Guild::OnSyncGuildMsg);
  protocol.Add(core::message::CHANGE_GUILD_NAME, this, &Guild::OnChangeGuildName);
  protocol.Add(core::message::NOTIFY_GUILD_INFO, this, &Guild::OnNotifyGuildInfo);

  // The start of an interview needs no reaction here, hence the empty handler.
  protocol.Add(core::message::BEGIN_INTERVIEW, [] {});
  protocol.Add(core::message::FINISH_INTERVIEW, this, &Guild::OnFinishInterview);
  protocol.Add(core::message::INTERVIEW_REWARD, this, &Guild::OnGetInterviewReward);
  protocol.Add(core::message::QUERY_ADVISER_LADDER, this, &Guild::OnQueryAdviserLadder);
  protocol.Add(core::message::QUERY_ADVISER_LADDER_HIS, this, &Guild::OnQueryAdviserLadderHis);
  protocol.Add(core::message::QUERY_ADVISER_FAVOR, this, &Guild::OnQueryAdviserFavor);
  protocol.Add(core::message::QUERY_ADVISER_EVENT, this, &Guild::OnQueryAdviserEvent);
  protocol.Add(core::message::QUERY_ADVISER_BELONG, this, &Guild::OnQueryAdviserBelong);
  protocol.Add(core::message::ADD_ADVISER_FAVOR, this, &Guild::OnAddAdviserFavor);
  protocol.Add(core::message::SUB_ADVISER_FAVOR, this, &Guild::OnSubAdviserFavor);
  protocol.Add(core::message::START_ADVISER_TASK, this, &Guild::OnStartAdviserTask);
  protocol.Add(core::message::GUILD_ATTACKED, this, &Guild::OnAttacked);

  RegisterGuildScreens(game.Get<Ui>());
  RegisterGuildAdviserScreens(game.Get<Ui>());
  RegisterGuildChangeName(game.Get<Ui>());
  RegisterGuildScenes(game.Get<Scene>());
}

void Guild::Init() { Reset(); }

// LoadFiles appends to joinHistory_, so it counts on the Reset made by Init or OnLeaveGame;
// without it the stamps of the last session would be counted again.
void Guild::OnEnterGame() {
  LoadFiles();
  QueryAdviserBelong();
}

void Guild::OnLeaveGame() { Reset(); }

// Brings back the state of a player about whom nothing is known. Any new field that belongs to an
// account has to be cleared here, or it would carry over to the next one. queryTime_ is not
// touched, but with the asked, refused and denied marks clear, CheckGuildTips may ask without
// waiting for it.
void Guild::Reset() {
  ladder_.reset();
  ladderBusy_ = false;
  search_.reset();
  recommend_.reset();
  record_.reset();
  // Counted up, not set to zero, so that a reader who remembers an older number notices that the
  // record has gone.
  ++recordRevision_;
  members_.reset();
  requests_.reset();
  chat_.reset();
  newest_.reset();
  unread_ = false;
  recordAsked_ = false;
  recordRefused_ = false;
  deniedInAcademy_.reset();
  joinHistory_.clear();
  viewAttackTime_.reset();
  attacked_ = false;
  talks_.clear();
  offered_.reset();
  rewardBusy_ = false;
  adviserLadder_.clear();
  ladderType_.reset();
  adviserLadderHis_.clear();
  ladderHisType_.reset();
  favor_.reset();
  events_.reset();
  belong_.clear();
  raiseSent_ = false;
}

void Guild::Notice(const std::string& title, const std::string& text) const { game.Get<Ui>().Notice(title, text); }

// A file that can't be read counts as empty.
void Guild::LoadFiles() {
  const std::string& account = core.me.GetAccount();
  const Value history = game.Get<Client>().ReadSave(Text(account, REQUEST_JOIN_FILE));
  if (const List* times = history.AsList()) {
    for (const Value& time : *times) {
      // Stamps are decoded one by one, so a broken entry is skipped and the others still count.
      if (std::optional<TimeStamp> stamp = TryDecode<TimeStamp>(time)) joinHistory_.push_back(*stamp);
    }
  }
  // Until the player first looks at an attack there is no save, which is no stamp without trying to read one.
  const Value viewed = game.Get<Client>().ReadSave(Text(account, VIEW_ATTACK_FILE));
  viewAttackTime_ = viewed.IsNull() ? std::nullopt : TryDecode<TimeStamp>(viewed);
}

// The checks run from the name to the level to the word filter, and the first that fails gives the
// notice. Nothing is posted until they have passed.
bool Guild::CreateGuild(const std::string& name, int photo, const std::optional<std::string>& notice) {
  if (const char* refusal = NameRefusal(game, name)) {
    Notice(CREATE_TITLE, refusal);
    return false;
  }
  // The level in the notice is fixed text, so it has to be changed together with the constant.
  if (core.me.GetBaseAttrib().nLevel < core::CREATE_GUILD_LEVEL_LIMIT) {
    Notice(CREATE_TITLE, "您需要等级达到35级才能创建偶像学院，请先努力提升等级");
    return false;
  }
  if (game.Get<Channel>().CheckNameFilter(name)) {
    Notice(CREATE_TITLE, BANNED_NAME);
    return false;
  }
  if (!game.Get<Client>().PostSync(core::action::CREATE_GUILD, {.name = name, .photo = photo, .notice = notice},
                                   Send::Now)) {
    return false;
  }
  // Raised after the post was taken, because OnCreateGuild is what closes it; a refused post would
  // leave it standing.
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Guild::OnCreateGuild(core::GuildStatus status, Outcome<bool>) {
  game.Get<Ui>().CloseWaiting();
  // The status may also carry a host code that is not among the GuildStatus names, hence the
  // comparison as a number. It is told as a banned name.
  if (static_cast<int>(status) == host::KV_HTTP_NOT_ACCEPTABLE) return Notice(CREATE_TITLE, BANNED_NAME);
  if (status == core::CREATE_GUILD_NAME_EXIST) return Notice(CREATE_TITLE, NAME_TAKEN);
  if (status == core::GUILD_COMMON_ERROR) return Notice(CREATE_TITLE, "创建学院失败");
  if (status != core::GUILD_COMMON_SUCESS) return;
  // The finder window gives way to the academy's home when the box calls back, not as soon as the
  // answer arrives.
  game.Get<Ui>().MsgBox(CREATE_TITLE, "创建学院成功", {.bNoSfx = true, .fnCallback = [this](int) {
                                                         game.Get<Ui>().CloseWindow(UI_GUILD);
                                                         game.Get<Ui>().OpenWindow(UI_GUILD_HOME);
                                                       }});
}

bool Guild::RequestJoinGuild(const std::string& guildId) {
  const core::GuildMembership* membership = core.me.GetPlayerGuildInfo();
  // A membership record without an academy id is that of a player who belongs to none at present,
  // so having the record alone doesn't refuse her.
  if (membership && membership->sGuildId) {
    Notice(JOIN_FAILED, "申请失败，你已经属于其他学院");
    return false;
  }
  if (core.me.GetBaseAttrib().nLevel < core::JOIN_GUILD_LEVEL_LIMIT) {
    Notice(JOIN_FAILED, "您需要等级达到15级才能加入偶像学院，请先努力提升等级");
    return false;
  }
  if (CheckRequestJoinBusy()) {
    Notice(JOIN_FAILED, "短时间内学院申请次数太多！");
    return false;
  }
  // The wait before joining again is tested for a player who has a membership record; without one
  // there is no earlier academy to wait for.
  if (membership && !core.guild.CanRejoin(game.Now())) {
    Notice(JOIN_FAILED, "退出学院后，需要间隔24小时后，才可重新申请加入学院哦~！");
    return false;
  }
  if (!game.Get<Client>().PostSync(core::action::REQUEST_JOIN_GUILD, guildId, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

// Counts the remembered applications that are recent enough. With ten stamps, the oldest aged
// exactly 3600, the count is 10 and the player is refused; at 3601 that one falls out, 9 remain
// and she may apply.
bool Guild::CheckRequestJoinBusy() const {
  const TimeStamp now = game.Now();
  const auto recent = std::count_if(joinHistory_.begin(), joinHistory_.end(), [&](TimeStamp time) {
    return Time::CalcTimeStampDiff(now, time) <= REQUEST_JOIN_TIME_REFRESH;
  });
  return recent >= REQUEST_JOIN_TIMES;
}

void Guild::OnRequestJoinGuild(const core::GuildJoinAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  if (answer.status == core::GUILD_NOT_EXIST) {
    return Notice(JOIN_FAILED, "您申请的学院已被解散，您可以尝试申请其他学院哦~");
  }
  if (answer.status == core::REQUEST_JOIN_GUILD_LIMIT) return Notice(JOIN_FAILED, "您请求的学院申请加入人数太多！");
  if (answer.status != core::GUILD_COMMON_SUCESS) return Notice(JOIN_FAILED, JOIN_FAILED);
  Notice("加入学院", "申请成功");
  const TimeStamp now = game.Now();
  // Stamps too old for CheckRequestJoinBusy are dropped before the new one is added, which keeps
  // the save short. An application that was refused has returned above and is not counted.
  std::erase_if(joinHistory_,
                [&](TimeStamp time) { return Time::CalcTimeStampDiff(now, time) > REQUEST_JOIN_TIME_REFRESH; });
  joinHistory_.push_back(now);
  game.Get<Client>().WriteSave(Text(core.me.GetAccount(), REQUEST_JOIN_FILE), Encode(joinHistory_));
  MarkRequested(answer.id);
}

// Marks the academy as applied for in both lists, since it may stand in the ladder and among the
// recommendations at once. Lists not loaded are skipped, and an open finder window is told to
// redraw.
void Guild::MarkRequested(const std::string& guildId) {
  for (std::optional<std::vector<core::GuildEntry>>* list : {&ladder_, &recommend_}) {
    if (!*list) continue;
    if (core::GuildEntry* entry = FindBy(**list, &core::GuildEntry::guild_id, guildId)) entry->request_flag = true;
  }
  if (const auto finder = game.Get<Ui>().FindOpenWindow(UI_GUILD)) finder->CallBackRefreshLadder(guildId);
}

// The requests below ask only what the player's post allows as her record has it; the server has the last word.
bool Guild::ApproveJoinGuild(const std::string& account, bool accept) {
  if (!core.guild.HasPost(core::GUILD_MEMBER_TYPE_ELDERS)) return false;
  if (!game.Get<Client>().PostSync(core::action::APPROVE_JOIN_GUILD, {.account = account, .accept = accept},
                                   Send::Now)) {
    return false;
  }
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Guild::OnApproveJoinGuild(const core::GuildApprovalAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  // These two answers return before the lists are touched, so the applicant stays on the list and
  // can be handled later.
  if (answer.status == core::GUILD_COMMON_ERROR) return Notice(INFO_TITLE, FAILED);
  if (answer.status == core::APPROVE_JOIN_GUILD_LIMIT) return Notice(INFO_TITLE, "学院人数已满，无法接纳其他成员");
  // The applicant leaves the list for the remaining statuses, be she accepted, refused, already
  // handled or taken by another academy. She joins the held members on success alone, and only if
  // that list is loaded.
  if (answer.info) {
    if (requests_)
      std::erase_if(*requests_, [&](const auto& applicant) { return applicant.account == answer.info->account; });
    if (answer.status == core::GUILD_COMMON_SUCESS && members_) {
      core::GuildMember member = *answer.info;
      // The copied info is that of an applicant, so the post is set here to that of an ordinary
      // member.
      member.type = core::GUILD_MEMBER_TYPE_NORMAL;
      members_->push_back(std::move(member));
    }
  }
  // Refreshed after both lists have changed, so that the page shows the new state, and before the
  // notices, as those return.
  if (const auto manage = game.Get<Ui>().FindOpenWindow(UI_GUILD_MANAGE))
    manage->UpdateGuildInfo(PAGE_MANAGE_APPPLY, false);
  if (answer.status == core::APPROVE_ALREADY_HANDLED) return Notice(INFO_TITLE, "操作失败，该学员已经被处理完毕啦~");
  if (answer.status == core::APPROVE_REFUSE_SUCCESS) return Notice(INFO_TITLE, "操作成功");
  if (answer.status == core::APPROVE_JOIN_GUILD_LATE) return Notice(INFO_TITLE, "来晚一步，该学员已加入其他学院");
  if (answer.status == core::GUILD_COMMON_SUCESS) return Notice(INFO_TITLE, "学员正式加入学院");
}

bool Guild::QuitGuild() {
  if (!core.guild.IsMember()) return false;
  if (!game.Get<Client>().PostSync(core::action::QUIT_GUILD, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Guild::OnQuitGuild(core::GuildStatus status) {
  game.Get<Ui>().CloseWaiting();
  if (status == core::QUIT_GUILD_MASTER_ONLY) return Notice(INFO_TITLE, "校长必须将职位移交给他人，才能退出学院");
  if (status == core::GUILD_COMMON_ERROR) return Notice(INFO_TITLE, FAILED);
  if (status != core::GUILD_COMMON_SUCESS) return;
  Notice(INFO_TITLE, "成功退出学院");
  game.Get<Ui>().CloseWindow(UI_GUILD_HOME);
  // The guild channel's envelopes are set up afresh, since the player no longer belongs to that
  // academy.
  game.Get<RedEnvelope>().InitRedList(core::RED_ENVELOPE_CHANNEL_TYPE_GUILD);
}

bool Guild::KickOutGuild(const std::string& account) {
  if (!core.guild.HasPost(core::GUILD_MEMBER_TYPE_ELDERS)) return false;
  if (!game.Get<Client>().PostSync(core::action::KICK_OUT_GUILD, account, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Guild::OnKickOutGuild(const core::GuildKickAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  if (answer.status == core::GUILD_COMMON_ERROR) return Notice(INFO_TITLE, FAILED);
  if (answer.status == core::KICK_OUT_GUILD_MASTER_NO_AUTH) {
    return Notice(INFO_TITLE, "权限不足，只有校长才能开除辅导员学籍哦~");
  }
  if (answer.status != core::GUILD_COMMON_SUCESS) return;
  Notice(INFO_TITLE, "成功踢出学院");
  // The held list is corrected in place, which saves another query. If it isn't loaded there is
  // nothing to correct.
  if (members_ && answer.member) {
    std::erase_if(*members_, [&](const core::GuildMember& member) { return member.account == *answer.member; });
  }
  if (const auto manage = game.Get<Ui>().FindOpenWindow(UI_GUILD_MANAGE))
    manage->UpdateGuildInfo(PAGE_MANAGE_MEMBER, true);
}

// Giving out posts takes the master's post, while approving and expelling ask for that of the
// elders.
bool Guild::SetPost(const std::string& account, core::GuildPost post) {
  if (!core.guild.HasPost(core::GUILD_MEMBER_TYPE_MASTER)) return false;
  if (!game.Get<Client>().PostSync(core::action::SET_POST_GUILD, {.account = account, .type = post}, Send::Now))
    return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Guild::OnSetPost(const core::GuildPostAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  if (answer.status == core::GUILD_COMMON_ERROR) return Notice(INFO_TITLE, FAILED);
  if (answer.status == core::GUILD_ELDERS_MAX_LIMIT) {
    return Notice(INFO_TITLE, Text("暂时无法再提升学员为辅导员咯，因为已经超过上限啦~每个学院最多只能提升",
                                   core::GUILD_ELDERS_MAX, "位辅导员哦！"));
  }
  if (answer.status != core::GUILD_COMMON_SUCESS) return;
  // The change is captured by value, as the answer may be gone by the time the box calls back. The
  // held members and the window change then, not on arrival.
  game.Get<Ui>().MsgBox(
      INFO_TITLE, "操作成功", {.fnCallback = [this, change = answer.info](int) {
        if (!change) return;
        // Giving away the master's post closes the management window, which needs no refresh then;
        // other posts are written into the held list and shown.
        if (change->type == core::GUILD_MEMBER_TYPE_MASTER) {
          game.Get<Ui>().CloseWindow(UI_GUILD_MANAGE);
          return;
        }
        if (members_) {
          if (core::GuildMember* member = FindBy(*members_, &core::GuildMember::account, change->account)) {
            member->type = change->type;
          }
        }
        if (const auto manage = game.Get<Ui>().FindOpenWindow(UI_GUILD_MANAGE)) {
          manage->UpdateGuildInfo(PAGE_MANAGE_MEMBER, false);
        }
      }});
}

// The success notice follows as soon as the post is taken. Register binds no handler for
// CHANGE_GUILD_INFO, so no later notice comes from this class.
bool Guild::ChangeGuildInfo(const core::GuildInfoChange& change) {
  if (!core.guild.MayChangeGuildInfo(change) ||
      !game.Get<Client>().PostSync(core::action::CHANGE_GUILD_INFO, change, Send::Now)) {
    Notice(INFO_TITLE, "修改学院资料失败");
    return false;
  }
  Notice(INFO_TITLE, "修改学院资料成功");
  return true;
}

// The name is checked before the post, so a bad name gets its notice from anyone, while a good
// name from a player who is not the master is turned down without a word.
bool Guild::ChangeGuildName(const std::string& name) {
  if (const char* refusal = NameRefusal(game, name)) {
    Notice(RENAME_TITLE, refusal);
    return false;
  }
  if (!core.guild.HasPost(core::GUILD_MEMBER_TYPE_MASTER)) return false;
  if (!game.Get<Client>().PostSync(core::action::CHANGE_GUILD_NAME, name, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

// A rename that the rule could not charge for was not made here, whatever the server says.
void Guild::OnChangeGuildName(const core::GuildAnswer<core::GuildRenaming>& answer, Outcome<bool> applied) {
  game.Get<Ui>().CloseWaiting();
  // A bare status is a refusal; a renaming carries its own status and is told as done only if the
  // rule was applied as well.
  if (const core::GuildStatus* status = std::get_if<core::GuildStatus>(&answer)) {
    if (static_cast<int>(*status) == host::KV_HTTP_NOT_ACCEPTABLE) return Notice(RENAME_TITLE, BANNED_NAME);
    if (*status == core::CREATE_GUILD_NAME_EXIST) return Notice(RENAME_TITLE, NAME_TAKEN);
    return Notice(RENAME_TITLE, "修改学院名失败");
  }
  const core::GuildRenaming& renaming = std::get<core::GuildRenaming>(answer);
  if (!applied || renaming.status != core::GUILD_COMMON_SUCESS) return Notice(RENAME_TITLE, "修改学院名失败");
  game.Get<Ui>().MsgBox(RENAME_TITLE, "修改学院名成功",
                        {.bNoSfx = true, .fnCallback = [this](int) { game.Get<Ui>().OpenWindow(UI_GUILD_HOME); }});
}

// A refused post is told as asking too often, and the last result stays. Once the post is taken,
// search_ is emptied and fills again when the answer comes.
bool Guild::SearchGuild(const std::string& guildId) {
  if (!game.Get<Client>().PostSync(core::action::SEARCH_GUILD, guildId, Send::Now)) {
    Notice("学院搜索", "您的操作过于频繁,请稍后再试。");
    return false;
  }
  search_.reset();
  return true;
}

// While a query is out, a second call posts nothing but still returns true: it empties the ladder,
// and the answer already on its way fills it.
bool Guild::QueryLadder() {
  if (!ladderBusy_) {
    if (!game.Get<Client>().PostSync(core::action::QUERY_GUILD_LADDER, Send::Now)) return false;
    ladderBusy_ = true;
  }
  ladder_.reset();
  return true;
}

void Guild::OnQueryLadder(const core::GuildAnswer<std::vector<core::GuildEntry>>& answer) {
  ladderBusy_ = false;
  const auto* list = std::get_if<std::vector<core::GuildEntry>>(&answer);
  // A refusal becomes an empty ladder, so that a reader sees an answered query with nothing in it
  // and doesn't go on waiting. OnQueryRandomRecommend, by contrast, leaves its list unset.
  ladder_ = list ? *list : std::vector<core::GuildEntry>{};
}

bool Guild::QueryRandomRecommend() {
  if (!game.Get<Client>().PostSync(core::action::RANDOM_RECOMMEND, Send::Now)) return false;
  recommend_.reset();
  return true;
}

bool Guild::QueryMemberDetail() {
  if (!core.guild.IsMember()) return false;
  if (!game.Get<Client>().PostSync(core::action::QUERY_MEMBER_DETAIL, Send::Now)) return false;
  // The old members go once the post is taken, and a refusal by the server leaves the list unset.
  members_.reset();
  return true;
}

bool Guild::QueryMemberRequest() {
  if (!core.guild.HasPost(core::GUILD_MEMBER_TYPE_ELDERS)) return false;
  if (!game.Get<Client>().PostSync(core::action::QUERY_MEMBER_REQUEST, Send::Now)) return false;
  requests_.reset();
  return true;
}

// Drops the record and asks for a new one; with noWait the waiting screen is not raised. It sets
// the same marks as CheckGuildTips, which then counts its interval from this query and doesn't
// send another at once.
bool Guild::QueryMyGuild(bool noWait) {
  if (!core.guild.IsMember()) return false;
  if (!game.Get<Client>().PostSync(core::action::QUERY_MYGUILD, Send::Now)) return false;
  if (!noWait) game.Get<Ui>().ShowWaiting();
  record_.reset();
  ++recordRevision_;
  queryTime_ = game.host.clock.GetProcessTime();
  recordAsked_ = true;
  deniedInAcademy_.reset();
  return true;
}

void Guild::OnQueryMyGuild(const core::GuildAnswer<core::GuildRecord>& answer) {
  game.Get<Ui>().CloseWaiting();
  recordAsked_ = false;
  const auto* record = std::get_if<core::GuildRecord>(&answer);
  // Remembers whether the last answer was a refusal, so that CheckGuildTips waits for its interval
  // instead of asking again on the next call. A record held at that time is kept.
  recordRefused_ = record == nullptr;
  if (record) {
    record_ = *record;
    ++recordRevision_;
  }
}

void Guild::OnQueryMemberDetail(const core::GuildAnswer<std::vector<core::GuildMember>>& answer) {
  if (const auto* list = std::get_if<std::vector<core::GuildMember>>(&answer)) members_ = *list;
}

void Guild::OnQueryMemberRequest(const core::GuildAnswer<std::vector<core::GuildApplicant>>& answer) {
  if (const auto* list = std::get_if<std::vector<core::GuildApplicant>>(&answer)) requests_ = *list;
}

// A number says that nothing was found.
void Guild::OnSearchGuild(const core::GuildAnswer<core::GuildSearchResult>& answer) { search_ = answer; }

void Guild::OnQueryRandomRecommend(const core::GuildAnswer<std::vector<core::GuildEntry>>& answer) {
  if (const auto* list = std::get_if<std::vector<core::GuildEntry>>(&answer)) recommend_ = *list;
}

// The mark stays until SaveViewAttackedTime clears it or Reset runs.
void Guild::OnAttacked() { attacked_ = true; }

void Guild::OnNotifyGuildInfo(const core::GuildRecordPatch& patch) {
  // A patch holds changes to a record, so without one there is nothing to apply it to, and it is
  // dropped.
  if (!record_) return;
  patch.ApplyTo(*record_);
  // Counted up here too, because a record changed in place would otherwise look the same to a
  // reader who compares revisions.
  ++recordRevision_;
}

bool Guild::QueryGuildChatList() {
  if (!core.guild.IsMember()) return false;
  if (!game.Get<Client>().PostSync(core::action::QUERY_GUILD_MSG, Send::Now)) return false;
  chat_.reset();
  return true;
}

bool Guild::SendGuildMsg(const std::string& msg) {
  return core.guild.IsMember() && game.Get<Client>().PostSync(core::action::SEND_GUILD_MSG, msg, Send::Now);
}

// Reading the list counts as reading the chat: the newest line and the unread mark are cleared,
// even if the history has not been loaded.
const std::vector<ChannelMessage>* Guild::GetGuildMsgList() {
  newest_.reset();
  unread_ = false;
  return Peek(chat_);
}

// Hands each message out once. Just the latest is held, so if two lines arrive between two calls,
// the first is seen only in the list.
std::optional<ChannelMessage> Guild::GetGuildNewMsg() { return std::exchange(newest_, std::nullopt); }

// Turns the two kinds of chat line into one message type. An envelope keeps its number and id,
// which a plain line leaves unset.
ChannelMessage Guild::FromLine(const core::GuildChatLine& line) const {
  if (const auto* envelope = std::get_if<core::RedEnvelopeRecord>(&line)) {
    // An envelope may come without its sender; a default one is used then, so the line still
    // shows.
    const core::RedEnvelopeSender sender = envelope->tbSender.value_or(core::RedEnvelopeSender{});
    return {.sAccount = envelope->sAccount,
            .sName = sender.sName,
            .nRank = sender.nRank,
            .nVip = sender.nVip,
            .sPortrait = sender.sPortrait,
            .sMsg = envelope->sMsg,
            .nPhotoFrame = sender.nPhotoFrame,
            .sRedEnvelopeNo = envelope->sRedEnvelopeNo,
            .nId = envelope->nId};
  }
  // A line that isn't an envelope must be a push. A missing rank becomes 1 and a missing VIP level
  // 0.
  const auto& push = std::get<core::ChannelPush>(line);
  return {.sAccount = push.account,
          .sName = push.name,
          .nRank = push.rank.value_or(1),
          .nVip = push.vip.value_or(0),
          .sPortrait = push.portrait,
          .sMsg = push.msg,
          .nPhotoFrame = push.photo_frame,
          .nChatPop = push.chat_pop};
}

// Envelopes are never hidden.
bool Guild::IsBlocked(const core::GuildChatLine& line) const {
  const auto* push = std::get_if<core::ChannelPush>(&line);
  return push && game.Get<Channel>().IsAccountFiltered(push->account);
}

void Guild::OnQueryGuildChatList(const core::GuildAnswer<std::vector<core::GuildChatLine>>& answer) {
  const auto* lines = std::get_if<std::vector<core::GuildChatLine>>(&answer);
  if (!lines) return;
  chat_.emplace();
  for (const core::GuildChatLine& line : *lines) {
    // Putting each line in front reverses the answer: A, B, C is held as C, B, A. OnSyncGuildMsg
    // also adds in front, so the first entry is the newest.
    if (!IsBlocked(line)) chat_->insert(chat_->begin(), FromLine(line));
  }
}

void Guild::OnSyncGuildMsg(const core::GuildChatLine& line) {
  // Comes before anything is stored, so a filtered account causes neither a list entry nor an
  // unread mark.
  if (IsBlocked(line)) return;
  if (const auto* envelope = std::get_if<core::RedEnvelopeRecord>(&line)) {
    // The argument is const, so the mark that the envelope can be grabbed goes on a copy.
    core::RedEnvelopeRecord grabbable = *envelope;
    grabbable.bCanGrab = true;
    game.Get<RedEnvelope>().UpdateRedList(grabbable);
  }
  const ChannelMessage message = FromLine(line);
  // Before the history is loaded the line is not stored, as the answer to the query replaces the
  // list anyway. The newest message and the unread mark are still set.
  if (chat_) {
    chat_->insert(chat_->begin(), message);
    // With 40 lines held, the new one makes 41 and the last, the oldest, is dropped.
    if (Count(*chat_) > CURR_MAX_MSG) chat_->pop_back();
  }
  newest_ = message;
  // The player's own words come back through this message as well and must not count as unread.
  if (message.sAccount != core.me.GetAccount()) unread_ = true;
}

// The bonus window opens as soon as the post is taken; no handler for the exchange is bound in
// Register.
bool Guild::ExchangeItem(core::ItemType goodsType, int goodsId, int count) {
  if (!game.Get<Client>().PostSync(core::action::GUILD_EXCHANGE_ITEM,
                                   {.type = goodsType, .id = goodsId, .count = count})) {
    return false;
  }
  const bool costume = goodsType == core::ITEM_EXCHANGE_COSTUME || goodsType == core::ITEM_EXCHANGE_BABY_COSTUME;
  // A costume is shown without a count, other goods with the number exchanged.
  BonusEntry entry = costume ? BonusEntry{.type = BonusType::Costume, .id = goodsId}
                             : BonusEntry{.type = BonusType::Item, .id = goodsId, .count = count};
  game.Get<Ui>().OpenWindow(UI_BONUS, {.tbList = {entry}});
  return true;
}

// Once an attack has been found new, the mark holds and later calls say so without comparing,
// whatever time they pass.
bool Guild::CheckAttackedIsNew(std::optional<TimeStamp> lastAttacked) {
  if (attacked_) return true;
  if (!lastAttacked) return false;
  // With a last look at 500, an attack at 500 is old and one at 501 is new. A player who has never
  // looked has no stamp, so any attack is new to her.
  if (!viewAttackTime_ || *lastAttacked > *viewAttackTime_) {
    attacked_ = true;
    return true;
  }
  return false;
}

// Saves the time of the look, so attacks already seen don't count as new after the next login.
void Guild::SaveViewAttackedTime() {
  attacked_ = false;
  viewAttackTime_ = game.Now();
  game.Get<Client>().WriteSave(Text(core.me.GetAccount(), VIEW_ATTACK_FILE), Encode(*viewAttackTime_));
}

// Says whether a welfare envelope can be given now. The cheap tests on time, post and days come
// first, and the settings are walked last.
bool Guild::CheckWelfare() const {
  if (!record_) return false;
  const TimeStamp now = game.Now();
  if (!core::Guild::InGuildSelfareTime(now)) return false;
  if (record_->member_type != core::GUILD_MEMBER_TYPE_MASTER && record_->member_type != core::GUILD_MEMBER_TYPE_ELDERS)
    return false;
  // A welfare stamp from today means that it has been used for the day; an older one or none lets
  // the check go on.
  if (record_->welfare_time && Time::CompareDay(*record_->welfare_time, now) == 0) return false;
  // The points count only if they were added today, so yesterday's are no use even when the number
  // is high enough.
  if (!record_->add_welfare_time || Time::CompareDay(*record_->add_welfare_time, now) != 0) return false;
  for (const auto& [id, row] : core.red_envelope.GetRedEnvelopeSetting()) {
    // One affordable row is enough. With 100 points, a row that needs 100 counts and one that
    // needs 120 doesn't. Rows that need no points are passed over, or they would make this true at
    // any score.
    if (row.need_guild_point > 0 && row.need_guild_point <= record_->welfare_point) return true;
  }
  return false;
}

// Yesterday's count must reach the first reward step, and a missing count fails. The day of
// joining is shut out, and so is a day on which the reward was already taken.
bool Guild::IsEnableGetReward(std::optional<int> yesterdayCount, const core::GuildMembership& membership) const {
  if (!yesterdayCount || *yesterdayCount < core::INTERVIEW_REWARD[0].point) return false;
  const TimeStamp now = game.Now();
  if (membership.tbJoinTime && Time::CompareDay(*membership.tbJoinTime, now) == 0) return false;
  return !membership.tbRewardTime || Time::CompareDay(*membership.tbRewardTime, now) != 0;
}

// The record is asked for once a minute. While none is held it is asked for again only once the last query has been
// answered with a record, so a query that waits, or an academy that answered with a number, is not asked every frame.
// Nor is a query that is refused, as it is for a player in no academy: that waits until it is due, or until she
// has joined one.
bool Guild::CheckGuildTips() {
  // Process time, not game time, is compared here, the same clock with which QueryMyGuild stamps
  // its query.
  const Number clock = game.host.clock.GetProcessTime();
  const bool due = !queryTime_ || clock - *queryTime_ > GUILD_QUERY_INTERVAL;
  if (!record_ || due) {
    const core::GuildMembership* membership = core.me.GetPlayerGuildInfo();
    const bool inAcademy = membership && membership->sGuildId;
    // The denied mark is empty at first, which differs from both true and false and so allows a
    // first query. After a denial outside an academy it holds false: further calls wait for the
    // interval, but joining turns inAcademy true and asks at once.
    const bool ask = due || (!recordAsked_ && !recordRefused_ && deniedInAcademy_ != inAcademy);
    // While one of these windows is visible nothing is asked and queryTime_ stays, so a query that
    // is due goes out on the first call after they are closed.
    if (ask && !game.Get<Ui>().WindowVisible(UI_CHANNELCHAT) && !game.Get<Ui>().WindowVisible(UI_GUILD_HOME) &&
        !game.Get<Ui>().WindowVisible(UI_GUILD_WELFARE) && !game.Get<Ui>().WindowVisible(UI_RED_PACKET)) {
      // Stamped even if the post below fails, so that a failed try also waits for the interval.
      // The held record is kept, unlike in QueryMyGuild, and serves the next calls until the
      // answer replaces it.
      queryTime_ = clock;
      if (inAcademy && game.Get<Client>().PostSync(core::action::QUERY_MYGUILD, Send::Now)) {
        recordAsked_ = true;
        deniedInAcademy_.reset();
      } else {
        // Remembers where the player stood when no query could be sent, so that a change of
        // membership allows a new try early.
        deniedInAcademy_ = inAcademy;
      }
    }
    // No tip is given on a call that has no record or finds it due for renewal.
    return false;
  }
  // The record held may be of an academy that she has left since.
  const core::GuildMembership* membership = core.me.GetPlayerGuildInfo();
  return membership && membership->sGuildId && IsEnableGetReward(record_->interview_yesterday, *membership);
}

}  // namespace perlan::client
