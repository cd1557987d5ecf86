// The party club's server: the parties of every party day, shared by everyone, with their members, deeds, games and
// rank rewards; and the other players who apply, enter, chat and play. Who does what is data/server/parties.json.
// This file holds the table's pushes and the requests' registration; membership and deeds are in party_members.cpp,
// the games, rank rewards and other players in party_games.cpp.
#include "standin/server/answers/parties.h"

#include "core/player/player.h"

namespace perlan::standin {
namespace parties {

// An account without a face in the lobby still gets a brief, with nothing but the account filled
// in, so callers need no check. The rank is not stored with the face but worked out from the fame.
BeePlayerBrief Parties::Brief(const std::string& account) const {
  BeePlayerBrief brief{.account = account};
  const std::optional<PlayerFace> face = lobby_.Face(account);
  if (!face) return brief;
  brief.name = face->name;
  brief.sex = face->sex;
  brief.level = face->level;
  brief.vip = face->vip;
  brief.fame = face->fame;
  brief.rank = server_.core.Get<core::Player>().FameToRank(face->fame).rank;
  brief.portrait = PortraitOf(lobby_, account);
  brief.chat_pop = face->chat_pop;
  brief.photo_frame = face->photo_frame;
  brief.wearing = face->wearing;
  return brief;
}

// Covers everyone a copy of the party names: holder, members and applicants. The map is keyed by
// account, so a holder who is also in the member list has one entry.
TextMap<BeePlayerBrief> Parties::Briefs(const BeeRecord& party) const {
  TextMap<BeePlayerBrief> briefs;
  briefs[party.holder.account] = Brief(party.holder.account);
  for (const auto& [account, member] : party.member_list) briefs[account] = Brief(account);
  for (const auto& [account, time] : party.apply_list) briefs[account] = Brief(account);
  return briefs;
}

// Made for the player now being served: my_bee and is_apply depend on Self(), so a summary must
// not be passed on to another player.
BeeSummary Parties::Summary(const BeeRecord& party) const {
  BeeSummary summary = party.holder;
  summary.num = Count(party.member_list);
  summary.hot = party.TotalHot();
  for (const auto& [account, member] : party.member_list) {
    // Keeps the latest hot_time, starting from the one the holder's entry brings. Members without
    // a time are passed over.
    if (member.hot_time && (!summary.hot_time || *summary.hot_time < *member.hot_time))
      summary.hot_time = member.hot_time;
  }
  summary.my_bee = party.member_list.contains(Self());
  summary.is_apply = party.apply_list.contains(Self());
  return summary;
}

// Takes the notice by value since it may stamp the time on it. The party's members get it, plus
// one more account if given, such as someone who is not in the member list.
void Parties::Push(const BeeRecord& party, BeeNotify notify, std::optional<std::string> also) {
  // A time set by the caller is kept; only one with neither week nor msec is filled in.
  if (!notify.time.week && !notify.time.msec) notify.time = Now();
  const Value data = Encode(notify);
  // The set keeps an account that is both a member and the extra one from getting the notice
  // twice.
  TextSet to;
  for (const auto& [account, member] : party.member_list) to.emplace(account);
  if (also) to.emplace(*also);
  for (const std::string& account : to) {
    // Guests are left out of all the pushes here; they get no messages.
    if (!IsGuest(account)) lobby_.SendTo(account, PUSH, data);
  }
}

// The party must be the one with the deed already applied, as the heat in the notice is taken from
// it.
void Parties::PushDeed(const BeeRecord& party, std::string_view type, const std::string& actor, const BeeDeed& deed) {
  BeeNotify notify;
  // Copies just the deed's part of the notice, its time included, so the members see the same time
  // that was stored with the deed.
  static_cast<BeeDeed&>(notify) = deed;
  notify.notify_type = std::string(type);
  notify.attach = actor;
  notify.total_hot = party.TotalHot();
  Push(party, notify);
}

// Sends one account the full party with the briefs of all it names. The attach is the player whose
// request is being served, not the receiver.
void Parties::PushWhole(const BeeRecord& party, std::string_view type, const std::string& to) {
  if (IsGuest(to)) return;
  BeeNotify notify{.notify_type = std::string(type), .attach = Self(), .bee = party, .player_info = Briefs(party)};
  notify.time = Now();
  lobby_.SendTo(to, PUSH, Encode(notify));
}

// Without it the others' copies would lack the new member all night: in the member list, the ranks, and among the
// wearers the fashion game asks about, and every push of hers would find nobody to change.
void Parties::PushJoined(const BeeRecord& party, const std::string& joined) {
  BeeNotify notify{
      .notify_type = std::string(MEMBER_JOINED), .attach = joined, .bee = party, .player_info = Briefs(party)};
  notify.time = Now();
  const Value data = Encode(notify);
  for (const auto& [account, member] : party.member_list) {
    if (account != joined && account != party.holder.account && !IsGuest(account)) lobby_.SendTo(account, PUSH, data);
  }
}

// Each handler holds a shared pointer to this object, which keeps it alive as long as the handlers
// are registered. The object must therefore be owned by a shared_ptr before this is called;
// otherwise shared_from_this throws.
void Parties::Listen() {
  server_.On(action::CREATE_BEE, [this, self = shared_from_this()](const BeeCreateOrder& order) { Create(order); });
  server_.On(action::BEE_CHANGE_INFO,
             [this, self = shared_from_this()](const BeeNoticeChange& change) { ChangeInfo(change); });
  server_.On(action::BEE_INFO, [this, self = shared_from_this()](const BeeInfoQuery& query) { Info(query); });
  server_.On(action::BEE_LIST, [this, self = shared_from_this()](const BeeListQuery& query) { List(query); });
  server_.On(action::BEE_APPLY,
             [this, self = shared_from_this()](const BeeApplication& application) { Apply(application); });
  server_.On(action::BEE_INVITE,
             [this, self = shared_from_this()](const BeeInvitation& invitation) { Invite(invitation); });
  server_.On(action::BEE_ACCEPT_INVITE,
             [this, self = shared_from_this()](const BeeDecision& decision) { AcceptInvite(decision); });
  server_.On(action::BEE_AGREE_APPLY,
             [this, self = shared_from_this()](const BeeDecision& decision) { AgreeApply(decision); });
  server_.On(action::BEE_QUIT, [this, self = shared_from_this()](const BeeQuitOrder& order) { Quit(order); });
  server_.On(action::BEE_ENTER, [this, self = shared_from_this()] { Enter(); });
  // A mark to show names another member of her party, today's or the last party day's; hiding takes any.
  server_.Verify(
      action::BEE_SET_SHOW,
      [this, self = shared_from_this()](const core::BeeShowOrder& order) {
        if (!order.show) return true;
        // The table is held in a local because the two party pointers below lead into it. Either
        // of them may be null, which counts as a party without that member.
        PartyTable table = Load();
        return order.account != Self() &&
               std::ranges::any_of(
                   std::array{TodayOf(table, Self()), LastOf(table, Self())},
                   [&](const BeeRecord* party) { return party && party->member_list.contains(order.account); });
      },
      [](const core::BeeShowOrder&) {});
  server_.On(action::BEE_SEND_CHAT, [this, self = shared_from_this()](const BeeChatOrder& order) {
    const std::optional<std::string> msg = server_.KeepText(order.msg);
    // One time is taken for the deed and used both for the stored chat and for the push, so the
    // server's copy and the members' agree.
    const BeeDeed deed{.time = Now(), .msg = msg.value_or("")};
    const std::optional<BeeRecord> party = Change([&](PartyTable& table) -> std::optional<BeeRecord> {
      BeeRecord* own = TodayOf(table, Self());
      // Without a party today, or when the text was not kept, nothing is changed; the sender gets
      // success as false and the members hear nothing.
      if (!own || !msg) return std::nullopt;
      core::Bee::DealBeeSendChat(*own, Self(), deed);
      // Returns a copy, so that the answer and the push are sent after the change is over and show
      // the party with this chat in it.
      return *own;
    });
    server_.Send(message::BEE_SEND_CHAT, {.success = party.has_value(), .time = Now()});
    if (party) PushDeed(*party, "bee_send_chat", Self(), deed);
  });
  // Praise and remarks share the same path; praise just has no text.
  server_.On(action::BEE_PRAISE,
             [this, self = shared_from_this()](const BeePraiseOrder& order) { Deed("bee_praise", order.account, {}); });
  server_.On(action::BEE_REMARK, [this, self = shared_from_this()](const BeeRemarkOrder& order) {
    Deed("bee_remark", order.account, order.msg);
  });
  server_.On(action::BEE_SEND_GIFT, [this, self = shared_from_this()](const BeeGiftOrder& order) { SendGift(order); });
  server_.On(action::BEE_BUY_GAME, [this, self = shared_from_this()](const BeeBuyOrder& order) { BuyGame(order); });
  server_.On(action::BEE_START_GAME,
             [this, self = shared_from_this()](const BeeStartOrder& order) { StartGame(order); });
  server_.On(action::BEE_ANSWER, [this, self = shared_from_this()](const BeeGuess& guess) { Answer(guess); });
  server_.On(action::BEE_GET_GAME_REWARD, [this, self = shared_from_this()](const BeeClaim& claim) { Claim(claim); });
  server_.On(action::BEE_GET_ALL_REWARD,
             [this, self = shared_from_this()](const BeeClaimAll& claim) { ClaimAll(claim); });
}

}  // namespace parties

// The pointer made here is gone when the call returns; the copies held by the handlers are what
// keeps the club alive.
void AnswerParties(const Backend& backend) { std::make_shared<parties::Parties>(backend.server)->Listen(); }

}  // namespace perlan::standin
