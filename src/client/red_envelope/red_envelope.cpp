/*
 * Sends the player's requests to create, grab and list red envelopes, keeps the answers and shows
 * them. A request goes out through Client::PostSync, usually with the waiting sign, and the
 * handler bound in Register takes the sign down and reads the answer. Loaded channel lists are in
 * RedPacketList, the player's own envelopes in MyRedPacketList, and channels with news but no
 * loaded list in UnGrabRed. A single envelope from a grab or a push goes through Take, which
 * brings both lists up to date, while a queried list replaces the old one whole. Fixed-time
 * welfare has its own check and answer at the end.
 */
#include "client/red_envelope/red_envelope.h"

#include <algorithm>

#include "base/lists.h"
#include "base/text.h"
#include "client/channel/channel.h"
#include "client/channel/windows.h"
#include "client/game.h"
#include "client/red_envelope/ui/screens.h"
#include "client/red_envelope/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/red_envelope/red_envelope.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char SEND_TITLE[] = "发送红包";
constexpr char GRAB_TITLE[] = "抢红包";
constexpr char OTHER_ACADEMY[] = "你不在红包所属学院，无法抢此红包！";
// The name that a system envelope goes by on the own page.
constexpr char SYSTEM_ENVELOPE[] = "系统红包";

// The channel is not stored in the record but follows from it: a guild id makes it a guild
// envelope, otherwise it belongs to everyone.
core::RedEnvelopeChannel ChannelOf(const core::RedEnvelopeRecord& record) {
  return record.sGuildId ? core::RED_ENVELOPE_CHANNEL_TYPE_GUILD : core::RED_ENVELOPE_CHANNEL_TYPE_ALL;
}

bool HasGrabbed(const core::RedEnvelopeRecord& record, const std::string& account) {
  return FindBy(record.tbGrab, &core::RedEnvelopeGrab::account, account) != nullptr;
}

// Returns the slot in the list, or null. The slot is good until the list grows or is replaced;
// copy the EnvelopePtr to keep the envelope longer.
EnvelopePtr* FindNumber(EnvelopeList& list, const std::string& number) {
  return FindIf(list, [&](const EnvelopePtr& cached) { return cached->record.sRedEnvelopeNo == number; });
}

// The newer form of an envelope goes into the cached object; the sender as first seen stays.
void Renew(CachedEnvelope& cached, core::RedEnvelopeRecord record, const core::RedEnvelopeSetting& content) {
  if (cached.record.tbSender) record.tbSender = cached.record.tbSender;
  cached.record = std::move(record);
  cached.setting = content;
}

}  // namespace

// An envelope counts as one kind, tested in the order money1, energy, money2. With money1 0 and
// energy 5 it is Energy; with all amounts 0 it falls through to Money2.
EnvelopeKind KindOf(const core::RedEnvelopeSetting& content) {
  if (content.content_money1 > 0) return EnvelopeKind::Money1;
  if (content.content_energy > 0) return EnvelopeKind::Energy;
  return EnvelopeKind::Money2;
}

const char* KindName(EnvelopeKind kind) {
  switch (kind) {
    case EnvelopeKind::Money1:
      return "现金";
    case EnvelopeKind::Energy:
      return "体力";
    case EnvelopeKind::Money2:
      return "钻石";
  }
  // Reached only by a value outside the enumerators, as each of them returns above.
  return "";
}

const char* KindIcon(EnvelopeKind kind) {
  switch (kind) {
    case EnvelopeKind::Money1:
      return "image/ui/player/money1_size_1";
    case EnvelopeKind::Energy:
      return "image/ui/player/energy_size_1";
    case EnvelopeKind::Money2:
      return "image/ui/player/money2_size_1";
  }
  return "";
}

// Gives the amount of the one kind that KindOf picks; amounts of other kinds in the same content
// are not added.
Number Total(const core::RedEnvelopeSetting& content) {
  switch (KindOf(content)) {
    case EnvelopeKind::Money1:
      return content.content_money1;
    case EnvelopeKind::Energy:
      return content.content_energy;
    case EnvelopeKind::Money2:
      return content.content_money2;
  }
  return 0;
}

Number AmountOf(const core::RedEnvelopeShare& share, EnvelopeKind kind) {
  switch (kind) {
    case EnvelopeKind::Money1:
      return share.money1.value_or(0);
    case EnvelopeKind::Energy:
      return share.energy.value_or(0);
    case EnvelopeKind::Money2:
      return share.money2.value_or(0);
  }
  return 0;
}

// Goes by which amount is present, not by its size, so a money1 of 0 that is set is returned
// before energy is looked at. Use the overload with a kind when the kind is known.
Number AmountOf(const core::RedEnvelopeShare& share) {
  if (share.money1) return *share.money1;
  if (share.energy) return *share.energy;
  return share.money2.value_or(0);
}

// Each request's answer comes back through the handler bound here, so this has to run before the
// first request is sent.
void RedEnvelope::Register() {
  game.Get<Scene>().AddIdleCheck(IdleCheck::FIXED_TIME_WELFARE, [this] { CheckFixedTimeWelfare(); });
  game.Get<Protocol>().Add(core::message::CREATE_RED_ENVELOPE, this, &RedEnvelope::OnCreateRedEnvelope);
  game.Get<Protocol>().Add(core::message::GRAB_RED_ENVELOPE, this, &RedEnvelope::OnGrabRedEnvelope);
  game.Get<Protocol>().Add(core::message::QUERY_RED_ENVELOPE, this, &RedEnvelope::OnQueryRedEnvelope);
  game.Get<Protocol>().Add(core::message::QUERY_MY_RED_ENVELOPE, this, &RedEnvelope::OnQueryMyRedEnvelope);
  game.Get<Protocol>().Add(core::message::FIXED_TIME_WELFARE, this, &RedEnvelope::OnFixedTimeWelfare);
  RegisterRedEnvelopeScreens(game.Get<Ui>());
}

// The caches belong to the player: the next account starts without them.
void RedEnvelope::OnLeaveGame() {
  RedPacketList.clear();
  MyRedPacketList.reset();
  UnGrabRed.clear();
  NoticeFTWStatus.clear();
}

// Empty means that the guild check stopped the order, false that it could not be sent, and true
// that it is on its way. True does not yet mean created; OnCreateRedEnvelope reports that.
std::optional<bool> RedEnvelope::CreateRedEnvelope(const core::RedEnvelopeOrder& order) {
  if (order.type == core::RED_ENVELOPE_CHANNEL_TYPE_GUILD) {
    const core::GuildMembership* membership = core.Get<core::Me>().GetPlayerGuildInfo();
    // Membership that is still syncing counts as none, so a guild envelope has to wait until the
    // data is there.
    if (!membership || !membership->bSynced) {
      game.Get<Ui>().Notice("学院信息", "学院信息正在同步中，暂时不能发红包！");
      return std::nullopt;
    }
  }
  if (!game.Get<Client>().PostSync(core::action::CREATE_RED_ENVELOPE, order, Send::Now)) {
    game.Get<Ui>().Notice(SEND_TITLE, "发送失败！");
    return false;
  }
  game.Get<Ui>().ShowWaiting();
  return true;
}

// The box tells what the rule made of the answer: a send that it settled as sent, or one that failed, whose price
// comes back through the drop that the rule made.
void RedEnvelope::OnCreateRedEnvelope(const core::RedEnvelopeCreated& answer,
                                      std::optional<core::RedEnvelopeSettled> settled) {
  game.Get<Ui>().CloseWaiting();
  if (settled && !settled->refund) {
    // The id is copied into the callback because answer is a reference and may be gone when the
    // player closes the box.
    game.Get<Ui>().MsgBox(SEND_TITLE, "红包发送成功！",
                          {.bNoSfx = true, .fnCallback = [this, id = answer.id](int) { ShowSenderReward(id); }});
    return;
  }
  game.Get<Ui>().Notice(SEND_TITLE, "红包发送失败！");
  // Without a settlement there is no drop to pick up, so the failure notice stands alone.
  if (settled && settled->refund) {
    game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {.id = *settled->refund, .name = "create_red_envelope"},
                                Send::Now);
  }
}

// The rule has credited it already.
void RedEnvelope::ShowSenderReward(int id) {
  const core::RedEnvelopeSetting* kind = core.Get<core::RedEnvelope>().GetRedEnvelopeSetting(id);
  if (!kind) return;
  RewardRecord reward;
  if (kind->reward_energy > 0) {
    reward.nEnergy = *kind->reward_energy;
  } else if (kind->reward_money1 > 0) {
    reward.nMoney1 = *kind->reward_money1;
  } else if (kind->reward_item_id && kind->reward_item_count > 0) {
    reward.nItemId = kind->reward_item_id;
    reward.nItemCount = kind->reward_item_count;
  } else {
    return;
  }
  game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = reward});
}

// With noGrab the envelope is looked at without taking a share, so the guild check does not apply.
// Empty means stopped by that check, false not sent, and true that the window is open or the
// request is on its way.
std::optional<bool> RedEnvelope::GrabRedEnvelope(const std::string& number, bool noGrab) {
  const EnvelopePtr cached = GetRedInfo(number);
  if (cached && cached->record.sGuildId && !noGrab) {
    const core::GuildMembership* membership = core.Get<core::Me>().GetPlayerGuildInfo();
    if (!membership || membership->sGuildId != cached->record.sGuildId) {
      game.Get<Ui>().Notice(GRAB_TITLE, OTHER_ACADEMY);
      // The guild list belongs to another guild, so it is dropped and the next query fetches it
      // anew. The local cached pointer keeps this envelope alive meanwhile.
      InitRedList(core::RED_ENVELOPE_CHANNEL_TYPE_GUILD);
      game.Get<Ui>().CloseWindow(UI_RED_PACKET);
      game.Get<Ui>().CloseWindow(UI_CHANNELCHAT);
      return std::nullopt;
    }
  }
  // With 5 of 5 shares gone and the grabs known, nothing can change any more, so the window opens
  // from the cache. If the grabs are missing, the request still goes out to fetch them.
  if (cached && cached->record.nGrab == cached->record.nNumber && !cached->record.tbGrab.empty()) {
    game.Get<Ui>().OpenWindow(UI_RED_INFO, {.sRedEnvelopeNo = number});
    return true;
  }
  if (!game.Get<Client>().PostSync(core::action::GRAB_RED_ENVELOPE, {.sRedEnvelopeNo = number, .bNoGrab = noGrab},
                                   Send::Now)) {
    game.Get<Ui>().Notice(GRAB_TITLE, "操作失败！");
    return false;
  }
  game.Get<Ui>().ShowWaiting();
  return true;
}

void RedEnvelope::OnGrabRedEnvelope(const core::RedEnvelopeAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  const std::string& account = core.Get<core::Me>().GetAccount();
  std::optional<std::string> tip;
  switch (answer.status) {
    case core::RED_ENVELOPE_ERROR:
      // An error without a record means an expired envelope. An error that brings a record goes on
      // and shows it.
      if (!answer.info) return game.Get<Ui>().Notice("提示", "红包已经过期了！");
      break;
    case core::RED_ENVELOPE_GUILD_MISMATCHING:
      game.Get<Ui>().Notice("提示", OTHER_ACADEMY);
      break;
    case core::RED_ENVELOPE_LATE:
      tip = "来得太晚了，红包已经被抢完了！";
      break;
    case core::RED_ENVELOPE_NEED_WELFARE_POINT:
      tip = "您的福利值为0无法领取福利红包，提升福利值后才能领取！";
      break;
    case core::RED_ENVELOPE_SUCESS:
      // The share is read from the player's own entry among the grabs; if there is none, the
      // window opens without a tip.
      if (const core::RedEnvelopeGrab* own =
              answer.info ? FindBy(answer.info->tbGrab, &core::RedEnvelopeGrab::account, account) : nullptr) {
        const core::RedEnvelopeShare& share = own->reward;
        if (share.money1 > 0) {
          tip = Text("恭喜您成功抢到了", *share.money1, "现金!");
        } else if (share.energy > 0) {
          tip = Text("恭喜您成功抢到了", *share.energy, "体力!");
        } else {
          tip = Text("恭喜您成功抢到了", share.money2.value_or(0), "钻石!");
        }
      }
      break;
  }
  if (!answer.info) return;

  core::RedEnvelopeRecord record = *answer.info;
  // While shares are left, the player can grab unless he is among the grabbers: with 3 of 5 gone
  // and his name in the list, the flag becomes false. For a used-up envelope the flag stays as
  // received, and IsUnGrabRed compares the counts as well.
  if (record.nGrab < record.nNumber) record.bCanGrab = !HasGrabbed(record, account);
  // Copied first, because the record is moved away in the next line.
  const std::string number = record.sRedEnvelopeNo;
  // The window finds the envelope by its number, so it opens only if Take put it into a list or
  // renewed it there.
  if (Take(std::move(record))) game.Get<Ui>().OpenWindow(UI_RED_INFO, {.sRedEnvelopeNo = number, .sTip = tip});
}

// True means that the list is cached or has been requested, so a caller must still be ready to
// find no list yet.
bool RedEnvelope::QueryRedEnvelope(core::RedEnvelopeChannel channel, bool noWait) {
  if (const EnvelopeList* list = Find(RedPacketList, channel)) {
    if (channel == core::RED_ENVELOPE_CHANNEL_TYPE_ALL) return true;
    const core::GuildMembership* membership = core.Get<core::Me>().GetPlayerGuildInfo();
    const std::optional<std::string> academy = membership ? membership->sGuildId : std::nullopt;
    // A cached guild list is current while no envelope in it carries another guild's id, and an
    // empty list counts as current. A player who has left his guild has no id, so every envelope
    // that names a guild makes the list outdated and it is asked for again.
    const bool current = std::none_of(list->begin(), list->end(), [&](const EnvelopePtr& cached) {
      return cached->record.sGuildId && cached->record.sGuildId != academy;
    });
    if (current) return true;
  }
  if (!game.Get<Client>().PostSync(core::action::QUERY_RED_ENVELOPE, channel, Send::Now)) return false;
  if (!noWait) game.Get<Ui>().ShowWaiting();
  return true;
}

void RedEnvelope::OnQueryRedEnvelope(const core::RedEnvelopeList& answer) {
  game.Get<Ui>().CloseWaiting();
  // An answer without a list leaves the old one in place.
  if (!answer.list) return;
  EnvelopeList& list = RedPacketList[answer.type] = {};
  for (const core::RedEnvelopeRecord& record : *answer.list) list.push_back(Cache(record));
  // The loaded list now tells what can be grabbed, so the mark that stood in for it goes.
  UnGrabRed.erase(answer.type);
}

bool RedEnvelope::QueryMyRedEnvelope() {
  // A list that was loaded empty also counts as loaded and is not asked for again; OnLeaveGame
  // resets it.
  if (MyRedPacketList) return true;
  if (!game.Get<Client>().PostSync(core::action::QUERY_MY_RED_ENVELOPE, Send::Now)) {
    game.Get<Ui>().Notice("提示", "操作失败！");
    return false;
  }
  game.Get<Ui>().ShowWaiting();
  return true;
}

void RedEnvelope::OnQueryMyRedEnvelope(const std::optional<std::vector<core::RedEnvelopeRecord>>& list) {
  game.Get<Ui>().CloseWaiting();
  if (!list) return;
  MyRedPacketList.emplace();
  for (const core::RedEnvelopeRecord& record : *list) MyRedPacketList->push_back(Cache(record));
}

// Makes a new object each time, so an envelope in both a channel list and the own list can be two
// objects. Unlike Take, it also keeps an envelope whose kind has no settings, so setting may be
// empty.
EnvelopePtr RedEnvelope::Cache(core::RedEnvelopeRecord record) const {
  // The content is worked out first, because the next line moves the record away.
  std::optional<core::RedEnvelopeSetting> content = GetRedContent(record);
  return std::make_shared<CachedEnvelope>(CachedEnvelope{std::move(record), std::move(content)});
}

const EnvelopeList* RedEnvelope::GetRedPacketList(core::RedEnvelopeChannel channel) const {
  return Find(RedPacketList, channel);
}

const std::map<core::RedEnvelopeChannel, EnvelopeList>& RedEnvelope::GetRedPacketList() const { return RedPacketList; }

const EnvelopeList* RedEnvelope::GetMyRedPacketList() const { return Peek(MyRedPacketList); }

// Marks the record as open to grabbing, whatever flag it came with, and passes it to Take.
bool RedEnvelope::UpdateRedList(const core::RedEnvelopeRecord& record) {
  core::RedEnvelopeRecord pushed = record;
  pushed.bCanGrab = true;
  return Take(std::move(pushed));
}

// An envelope is the player's own if he sent it or has grabbed from it.
bool RedEnvelope::IsOwn(const core::RedEnvelopeRecord& record) const {
  return record.sAccount == core.Get<core::Me>().GetAccount() || HasGrabbed(record, core.Get<core::Me>().GetAccount());
}

// An envelope of a kind without settings is never cached.
bool RedEnvelope::Take(core::RedEnvelopeRecord record) {
  const std::optional<core::RedEnvelopeSetting> content = GetRedContent(record);
  if (!content) return false;
  const core::RedEnvelopeChannel channel = ChannelOf(record);
  bool changed = false;
  EnvelopePtr taken;
  if (EnvelopeList* list = Find(RedPacketList, channel)) {
    if (EnvelopePtr* found = FindNumber(*list, record.sRedEnvelopeNo)) {
      Renew(**found, record, *content);
      taken = *found;
    } else {
      taken = std::make_shared<CachedEnvelope>(CachedEnvelope{record, content});
      list->push_back(taken);
    }
    changed = true;
  } else {
    // The channel gets a mark and not a new list: QueryRedEnvelope would take a list holding this
    // one envelope for the complete one and never ask for the rest.
    UnGrabRed.insert(channel);
  }
  if (MyRedPacketList) {
    if (EnvelopePtr* found = FindNumber(*MyRedPacketList, record.sRedEnvelopeNo)) {
      // If both lists share the object, it was renewed above. A separate object, or one whose
      // channel list is not loaded, is renewed here.
      if (*found != taken) Renew(**found, record, *content);
      changed = true;
    } else if (IsOwn(record)) {
      // Reuses the object from the channel list where there is one, so that later changes show in
      // both.
      MyRedPacketList->push_back(taken ? taken : std::make_shared<CachedEnvelope>(CachedEnvelope{record, content}));
      changed = true;
    }
  }
  if (!changed) return false;
  // Open windows are redrawn last, when both lists have their final state.
  if (const auto centre = game.Get<Ui>().FindOpenWindow(UI_RED_PACKET)) centre->ReloadTableView();
  if (const auto chat = game.Get<Ui>().FindOpenWindow(UI_CHANNELCHAT)) chat->ReloadTableView();
  return true;
}

// Looks through the channel lists first and then the own list, which also finds envelopes whose
// channel is not loaded. The shared pointer keeps the envelope alive even if the lists are
// cleared.
EnvelopePtr RedEnvelope::GetRedInfo(const std::string& number) const {
  for (const auto& [channel, list] : RedPacketList) {
    for (const EnvelopePtr& cached : list) {
      if (cached->record.sRedEnvelopeNo == number) return cached;
    }
  }
  if (MyRedPacketList) {
    for (const EnvelopePtr& cached : *MyRedPacketList) {
      if (cached->record.sRedEnvelopeNo == number) return cached;
    }
  }
  return nullptr;
}

// Without a channel the marks of unloaded lists are not consulted.
bool RedEnvelope::IsUnGrabRed(std::optional<core::RedEnvelopeChannel> channel) const {
  const auto waits = [this](core::RedEnvelopeChannel type) {
    const EnvelopeList* list = Find(RedPacketList, type);
    // A list that is missing or empty can tell nothing itself, so the mark set by Take decides.
    if (!list || list->empty()) return UnGrabRed.contains(type);
    return std::any_of(list->begin(), list->end(), [](const EnvelopePtr& cached) {
      // Both parts are needed: a flag of true with 5 of 5 shares gone leaves nothing to grab,
      // while 2 of 5 does.
      return cached->record.bCanGrab && cached->record.nGrab < cached->record.nNumber;
    });
  };
  if (channel) return waits(*channel);
  return std::any_of(RedPacketList.begin(), RedPacketList.end(), [&](const auto& entry) { return waits(entry.first); });
}

// Erases the list rather than emptying it, so that the next QueryRedEnvelope requests it again.
// The own list and the marks in UnGrabRed stay.
void RedEnvelope::InitRedList(std::optional<core::RedEnvelopeChannel> channel) {
  if (channel) {
    RedPacketList.erase(*channel);
  } else {
    RedPacketList.clear();
  }
}

std::optional<core::RedEnvelopeSetting> RedEnvelope::GetRedContent(const core::RedEnvelopeRecord& record) const {
  // A system envelope carries its amounts in the record itself, so its content is built from them
  // and the settings are not consulted. Other envelopes are looked up by nId, and an unknown one
  // gives empty.
  if (record.bSystem) {
    core::RedEnvelopeSetting content;
    content.name = SYSTEM_ENVELOPE;
    content.content_money1 = record.nMoney1;
    content.content_energy = record.nEnergy;
    content.content_money2 = record.nMoney2;
    return content;
  }
  const core::RedEnvelopeSetting* row = core.Get<core::RedEnvelope>().GetRedEnvelopeSetting(record.nId);
  return row ? std::optional(*row) : std::nullopt;
}

// A claimable welfare pops up; one that is near is announced once in the marquee, after what waits there.
void RedEnvelope::CheckFixedTimeWelfare() {
  const TimeStamp now = game.Now();
  for (const auto& [id, welfare] : core.Get<core::RedEnvelope>().GetFixedTimeWelfareSetting()) {
    // The window is tested first, so that nothing is opened over one already showing. After
    // opening one the check ends, and further claimable welfares wait for a later run.
    if (!game.Get<Ui>().WindowVisible(UI_FIXED_TIME_WELFARE) &&
        core.Get<core::RedEnvelope>().CanGetFixedTimeWelfare(id, now)) {
      game.Get<Ui>().OpenWindow(UI_FIXED_TIME_WELFARE, id);
      return;
    }
    if (NoticeFTWStatus.contains(id) || !core.Get<core::RedEnvelope>().CanGetFixedTimeWelfare(id, now, true)) continue;
    game.Get<Channel>().AddHorn(
        SystemNotice{
            .sMsg = welfare.desc, .nType = 1, .nTime = welfare.notice_times, .nInterval = 30, .tbStartTime = now},
        1);
    // Remembers the id, so that the repeated check does not queue the same notice again;
    // OnLeaveGame clears it for the next account.
    NoticeFTWStatus.insert(id);
  }
}

void RedEnvelope::OnFixedTimeWelfare(const core::FixedTimeWelfareGrant& grant, bool granted) {
  game.Get<Ui>().CloseWaiting();
  // A refused claim just takes the waiting sign down.
  if (granted) game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nMoney2 = grant.money2}});
}

}  // namespace perlan::client
