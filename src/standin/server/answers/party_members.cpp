// The party club's membership and deeds: creating and editing a party, its info and list, applications,
// invitations, leaving, entering, praise, remarks and gifts.
#include "core/home/home.h"
#include "core/me/me.h"
#include "standin/server/answers/parties.h"

namespace perlan::standin::parties {
namespace {

// An invitation ends when answered.
void Uninvite(BeeRecord& party, std::string_view account) {
  // The list is rebuilt without the account and put back whole, with the other entries in their
  // old order. An account that isn't on it changes nothing, so callers needn't look first.
  std::vector<Record::Member> rest;
  for (const Record::Member& member : party.invite_list) {
    if (member.first != account) rest.push_back(member);
  }
  party.invite_list = Record(std::move(rest));
}

}  // namespace

// The day is checked first, then the texts and the player's own party of today within the change
// to the table. What the phone is told comes from the copy that the change hands back.
void Parties::Create(const BeeCreateOrder& order) {
  BeeCreateAnswer answer;
  answer.time = Now();
  answer.type = order.type;
  if (!core::Bee::CanManageBee(Now())) {
    answer.not_bee_day = true;
    return server_.Send(message::CREATE_BEE, answer);
  }
  // The rule has turned down a theme or a notice that no phone could show.
  const std::optional<std::string> theme = server_.KeepText(order.theme);
  const std::optional<std::string> notice = server_.KeepText(order.notice);
  const std::optional<BeeRecord> made = Change([&](PartyTable& table) -> std::optional<BeeRecord> {
    // This comes before the counter is touched, so an order that is turned down uses up no party
    // id.
    if (!theme || !notice || TodayOf(table, Self())) return std::nullopt;
    // The number comes from a counter kept in the table: with next at 7 the id is BEE900007 and
    // next becomes 8. HoldPartyToday draws on the same counter, so parties made either way don't
    // share an id.
    BeeRecord party{.id = Text("BEE", 900000 + table.next++)};
    party.holder = {.id = party.id,
                    .account = Self(),
                    .type = order.type,
                    .scene = order.scene,
                    .theme = *theme,
                    .notice = *notice,
                    .create_time = Now()};
    // The furniture is copied as it stands at this moment. A scene that is no home, or a home that
    // the host doesn't own, leaves the list empty without stopping the party.
    if (const core::HomeSetting* home = server_.core.Get<core::Home>().GetHomeSetting(order.scene)) {
      if (const core::HomeInfo* owned = server_.core.Get<core::Me>().GetHomeInfo(home->id)) {
        for (const core::FurnishedPosition& position : owned->tbFurniture) {
          party.holder.furniture.push_back({.pos = position.nPos, .style = position.tbStyle});
        }
      }
    }
    // The host is a member of her own party, so she takes one of the places that hold_count allows
    // and counts as busy for the day in HoldPartyToday.
    party.member_list[Self()] = {.account = Self(), .join_time = Now()};
    for (const BeeGameType type : core::BEE_GAME_LIST) party.game[type] = {.id = type};
    table.parties.push_back(party);
    // The copy is made after the party is complete, so the answer shows the same party as the
    // table, and it can still be read once the table is gone.
    return party;
  });
  if (!made) {
    answer.in_bee = true;
    return server_.Send(message::CREATE_BEE, answer);
  }
  answer.success = true;
  answer.bee = made;
  answer.player_info = Briefs(*made);
  server_.Send(message::CREATE_BEE, answer);
  // The timer takes the party's id and not the copy in made, which would miss whatever happens to
  // the party during the delay.
  lobby_.clock.After(GUEST_DELAY, Pace::Answer, [this, id = made->id] { GuestsApply(id); });
}

// A sample role's friends hold their parties every week, as on the day it joined, and so does the role its own: the
// day's is there as soon as the role asks about parties.
void Parties::HoldTodays() {
  // An account that plays no sample role has no entry among the roles, and nothing is held for it.
  if (const std::optional<std::string> role = RoleOf(server_, Self())) HoldPartyToday(server_, *role, Self());
}

// Changes the notice of today's party, for its host alone. The theme stays as it was given at the
// creation.
void Parties::ChangeInfo(const BeeNoticeChange& change) {
  BeeReply answer;
  answer.time = Now();
  const std::optional<std::string> notice = server_.KeepText(change.notice);
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    // The id must be that of today's party, so an order that names an earlier day's party changes
    // nothing. A refusal leaves the answer with its time alone.
    if (!notice || !party || party->id != change.bee_id || party->holder.account != Self()) return;
    party->holder.notice = *notice;
    answer.success = true;
    answer.bee = *party;
    // The party points into the table, so all that the answer needs from it is copied here, before
    // the change ends.
    answer.player_info = Briefs(*party);
  });
  server_.Send(message::BEE_CHANGE_INFO, answer);
}

// Answers three questions with one message: a party by its id, the player's last party, or today's
// together with her open applications and invitations. An id wins over the wish for the last
// party.
void Parties::Info(const BeeInfoQuery& query) {
  // This must come before Load. HoldPartyToday writes the new party to the store itself, and a
  // table loaded earlier would lack it and wipe it out again at Store.
  HoldTodays();
  PartyTable table = Load();
  // Both calls work on the loaded table, so it is stored before the answer is put together: what
  // the phone is shown has then been kept.
  GuestsEnter(table);
  SendRankRewards(table);
  Store(table);
  BeeInfoAnswer answer;
  answer.time = Now();
  if (query.bee_id) {
    answer.bee_id = query.bee_id;
    // An unknown id is still repeated in the answer, but without a party beside it.
    if (const BeeRecord* party = ById(table, *query.bee_id)) answer.bee = *party;
  } else if (query.last) {
    answer.last = true;
    if (const BeeRecord* party = LastOf(table, Self())) answer.last_bee = *party;
  } else {
    if (const BeeRecord* party = TodayOf(table, Self())) answer.bee = *party;
    for (const BeeRecord& party : table.parties) {
      // Applications and invitations of earlier days stay in the table but are no longer shown,
      // since they can't lead to a membership any more.
      if (!SameDay(party.holder.create_time, Now())) continue;
      if (const TimeStamp* applied = Find(party.apply_list, Self())) {
        BeeSummary summary = Summary(party);
        summary.apply = true;
        summary.apply_time = *applied;
        answer.apply_bee_list.push_back(summary);
        answer.player_info[party.holder.account] = Brief(party.holder.account);
      }
      if (party.invite_list.Has(Self())) {
        // An invitation's value is the encoded time at which Invite set it, so it has to be
        // decoded here, unlike the time of an application.
        answer.invite_bee_list.push_back({.id = party.id,
                                          .account = party.holder.account,
                                          .theme = party.holder.theme,
                                          .invite_time = Decode<TimeStamp>(party.invite_list[Self()])});
        answer.player_info[party.holder.account] = Brief(party.holder.account);
      }
    }
  }
  // Of the two at most one is filled by the branches above. Its people are added to the hosts
  // already gathered from the applications and invitations.
  for (const std::optional<BeeRecord>* record : {&answer.bee, &answer.last_bee}) {
    if (*record) {
      for (auto& [account, brief] : Briefs(**record)) answer.player_info[account] = brief;
    }
  }
  // The player's best party counts, whichever the query asked for: memberships in parties with
  // totals of 120 and 300 give 300. One she has left no longer counts.
  for (const BeeRecord& party : table.parties) {
    if (party.member_list.contains(Self())) answer.max_hot = std::max(answer.max_hot, party.TotalHot());
  }
  server_.Send(message::BEE_INFO, answer);
}

// Lists the parties of today or, if asked, those of the last party day, whether the player belongs
// to them or not. As in Info, today's sample party must be held before the table is loaded.
void Parties::List(const BeeListQuery& query) {
  HoldTodays();
  PartyTable table = Load();
  GuestsEnter(table);
  Store(table);
  BeeListAnswer answer;
  answer.time = Now();
  answer.last = query.last;
  for (const BeeRecord& party : table.parties) {
    // The last day's test reads the creation time directly, so a party without one is sorted out
    // before it. The condition as a whole belongs to the first branch of the choice.
    const bool wanted = query.last ? party.holder.create_time && core::Bee::IsLastBee(Now(), *party.holder.create_time)
                                   : SameDay(party.holder.create_time, Now());
    if (!wanted) continue;
    answer.list.push_back(Summary(party));
    answer.player_info[party.holder.account] = Brief(party.holder.account);
  }
  server_.Send(message::BEE_LIST, answer);
}

// Puts the player on a party's list of applicants or takes her off it. The checks run in a fixed
// order and the first that fails gives the reason, so one who is already in a party hears that
// even if the party she names is gone.
void Parties::Apply(const BeeApplication& application) {
  BeeApplyAnswer answer;
  answer.time = Now();
  answer.bee_id = application.bee_id;
  answer.cancel = application.cancel;
  // This is filled only by an application that was accepted onto the list, and so decides after
  // the answer whether the host is told.
  std::optional<BeeRecord> host;
  Change([&](PartyTable& table) {
    BeeRecord* party = ById(table, application.bee_id);
    // Cancelling skips the checks below and succeeds even if the party or the application no
    // longer exists, so it can be repeated without harm.
    if (application.cancel) {
      if (party) party->apply_list.erase(Self());
      answer.success = true;
      return;
    }
    // Without a party or a known type this is null, and the check for free places is then passed
    // over.
    const core::BeeTypeSetting* type = party ? Rules().GetBeeTypeSetting(party->holder.type) : nullptr;
    if (!core::Bee::CanManageBee(Now())) {
      answer.not_bee_day = true;
    } else if (TodayOf(table, Self())) {
      answer.in_bee = true;
    } else if (!party || !SameDay(party->holder.create_time, Now())) {
      answer.no_bee = true;
    } else if (BlockedBy(server_, party->holder.account)) {
      // A host's black list keeps the player out of her party: a plain refusal.
    } else if (party->apply_list.contains(Self())) {
      answer.bee_applied = true;
    } else if (type && Count(party->member_list) >= type->hold_count) {
      // The host is counted too: with a hold_count of 8, a party of the host and seven others is
      // full.
      answer.bee_full = true;
    } else if (Count(party->apply_list) >= APPLY_MAX) {
      answer.apply_full = true;
    } else {
      // A player may wait at several parties at once, since only a membership stops her above. The
      // first that takes her clears the other applications.
      party->apply_list[Self()] = Now();
      answer.success = true;
      host = *party;
    }
  });
  server_.Send(message::BEE_APPLY, answer);
  if (host) PushWhole(*host, "bee_apply", host->holder.account);
}

// Lets the host invite a friend to today's party. A real player gets a notice and answers through
// AcceptInvite; a sample guest has her acceptance played by a timer.
void Parties::Invite(const BeeInvitation& invitation) {
  BeeMembershipAnswer answer;
  answer.time = Now();
  bool invited = false;
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    const core::BeeTypeSetting* type = party ? Rules().GetBeeTypeSetting(party->holder.type) : nullptr;
    // The face is looked up for the level check alone; an account without one is answered as too
    // low in level.
    const std::optional<PlayerFace> face = lobby_.Face(invitation.account);
    if (!core::Bee::CanManageBee(Now())) {
      answer.not_bee_day = true;
    } else if (!party || party->id != invitation.bee_id || party->holder.account != Self()) {
      answer.not_bee_holder = true;
    } else if (type && Count(party->member_list) >= type->hold_count) {
      answer.bee_full = true;
    } else if (!lobby_.ReadSocial(Self()).friends.contains(invitation.account)) {
      // The host invites a friend, whom her picker offers: a plain refusal for anyone else, of whom she learns nothing.
    } else if (TodayOf(table, invitation.account)) {
      answer.in_bee = true;
    } else if (!face || face->level < core::BEE_JOIN_MIN_LEVEL) {
      answer.level_not_enough = true;
    } else if (BlockedBy(server_, invitation.account)) {
      // No invitation reaches one who has black-listed the host: a plain refusal.
    } else if (party->invite_list.Has(invitation.account)) {
      answer.bee_invited = true;
    } else {
      // The time is stored encoded, as the list is a plain record, and Info decodes it again.
      // Until this entry is removed, a second invitation is answered with bee_invited.
      party->invite_list.Set(invitation.account, Encode(Now()));
      answer.success = true;
      invited = true;
    }
    // The host gets her party back even if the invitation was refused. The test on the holder
    // keeps an ordinary member who tries to invite from getting it this way.
    if (party && party->holder.account == Self()) {
      answer.bee = *party;
      answer.player_info = Briefs(*party);
    }
  });
  server_.Send(message::BEE_INVITE, answer);
  if (!invited) return;
  if (IsGuest(invitation.account)) {
    // The ids are copied into the timer because the order is gone by the time it runs. The
    // player's own account goes along as the host to be told.
    lobby_.clock.After(
        GUEST_DELAY, Pace::Answer, [this, id = invitation.bee_id, guest = invitation.account, host = Self()] {
          const std::optional<BeeRecord> joined = Change([&](PartyTable& table) -> std::optional<BeeRecord> {
            BeeRecord* party = ById(table, id);
            // The world may have moved on during the delay: the party or the invitation may be
            // gone, the guest may have joined another party, or the day may be over. She then
            // stays away without a word.
            if (!party || !party->invite_list.Has(guest) || TodayOf(table, guest) || !core::Bee::CanManageBee(Now()))
              return std::nullopt;
            // The invitation goes before the membership is written, so that the guest doesn't
            // stand on both lists.
            Uninvite(*party, guest);
            party->member_list[guest] = {.account = guest, .join_time = Now()};
            return *party;
          });
          if (!joined) return;
          BeeNotify notify{.notify_type = "bee_accept_invite", .attach = guest};
          notify.time = Now();
          // The host hears of the answer first, then the party hears of its new member, and only
          // then does GuestJoined take over.
          lobby_.SendTo(host, PUSH, Encode(notify));
          PushJoined(*joined, guest);
          GuestJoined(id, guest);
        });
    return;
  }
  BeeNotify notify{.notify_type = "bee_invite", .attach = Self()};
  notify.time = Now();
  lobby_.SendTo(invitation.account, PUSH, Encode(notify));
}

// Settles an invitation to the player herself. Without a standing invitation the answer carries
// neither success nor a reason.
void Parties::AcceptInvite(const BeeDecision& decision) {
  BeeMembershipAnswer answer;
  answer.time = Now();
  answer.account = decision.account;
  answer.refuse = decision.refuse;
  std::optional<std::string> host;
  Change([&](PartyTable& table) {
    BeeRecord* party = ById(table, decision.bee_id);
    const core::BeeTypeSetting* type = party ? Rules().GetBeeTypeSetting(party->holder.type) : nullptr;
    if (!core::Bee::CanManageBee(Now())) {
      answer.not_bee_day = true;
    } else if (!party || !party->invite_list.Has(Self())) {
    } else if (BlockedBy(server_, party->holder.account)) {
      // A host who has black-listed the guest since she invited her has taken the invitation back: a plain refusal.
      Uninvite(*party, Self());
    } else if (decision.refuse) {
      Uninvite(*party, Self());
      answer.success = true;
    } else if (TodayOf(table, Self())) {
      answer.in_bee = true;
    } else if (type && Count(party->member_list) >= type->hold_count) {
      answer.bee_full = true;
    } else {
      Uninvite(*party, Self());
      party->member_list[Self()] = {.account = Self(), .join_time = Now()};
      // A member of one party can't join a second on the same day, so her applications are
      // withdrawn everywhere, this party included.
      for (BeeRecord& other : table.parties) other.apply_list.erase(Self());
      answer.success = true;
    }
    if (party) {
      answer.bee = *party;
      answer.player_info = Briefs(*party);
      // A refusal is a success too, so the host is set for both answers.
      if (answer.success) host = party->holder.account;
    }
  });
  server_.Send(message::BEE_ACCEPT_INVITE, answer);
  if (host && !IsGuest(*host)) {
    BeeNotify notify{.notify_type = "bee_accept_invite", .attach = Self()};
    notify.time = Now();
    lobby_.SendTo(*host, PUSH, Encode(notify));
  }
  // A guest who turns the invitation down joins nobody: only the host hears of the answer.
  if (host && !decision.refuse) PushJoined(*answer.bee, Self());
}

// The host's decision on an application to today's party. It ends in one of four ways: withdrawn,
// refused, failed for want of a place or a free day, or joined.
void Parties::AgreeApply(const BeeDecision& decision) {
  BeeMembershipAnswer answer;
  answer.time = Now();
  answer.account = decision.account;
  answer.refuse = decision.refuse;
  bool joined = false;
  std::string id;
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    const core::BeeTypeSetting* type = party ? Rules().GetBeeTypeSetting(party->holder.type) : nullptr;
    if (!core::Bee::CanManageBee(Now())) {
      answer.not_bee_day = true;
      return;
    }
    // Only the host may decide, and only on an application that still stands. A second decision on
    // the same applicant finds none and ends here.
    if (!party || party->id != decision.bee_id || party->holder.account != Self() ||
        !party->apply_list.contains(decision.account)) {
      return;
    }
    id = party->id;
    // The application is used up whatever follows: if the party is full or the applicant has
    // joined another, she is off the list and would have to apply again.
    party->apply_list.erase(decision.account);
    if (BlockedBy(server_, decision.account)) {
      // One who has black-listed the host since she applied has withdrawn, and hears nothing of the answer.
    } else if (decision.refuse) {
      answer.success = true;
    } else if (TodayOf(table, decision.account)) {
      answer.in_bee = true;
    } else if (type && Count(party->member_list) >= type->hold_count) {
      answer.bee_full = true;
    } else {
      party->member_list[decision.account] = {.account = decision.account, .join_time = Now()};
      // Her applications to other parties go as well, so that their hosts are not left deciding on
      // someone who is already taken.
      for (BeeRecord& other : table.parties) other.apply_list.erase(decision.account);
      answer.success = true;
      joined = true;
    }
    answer.bee = *party;
    answer.player_info = Briefs(*party);
  });
  server_.Send(message::BEE_AGREE_APPLY, answer);
  if (answer.success && !IsGuest(decision.account)) {
    BeeNotify notify{.notify_type = "bee_agree_apply", .attach = Self()};
    notify.time = Now();
    lobby_.SendTo(decision.account, PUSH, Encode(notify));
  }
  // The flag is kept apart from success, which a refusal sets too: the party hears of a new member
  // only if there is one.
  if (joined) PushJoined(*answer.bee, decision.account);
  if (joined && IsGuest(decision.account)) GuestJoined(id, decision.account);
}

// Serves two orders. Without an account the player leaves by herself; with one, the host sends
// that member away.
void Parties::Quit(const BeeQuitOrder& order) {
  BeeMembershipAnswer answer;
  answer.time = Now();
  answer.account = order.account;
  std::optional<BeeRecord> left;
  // Everything below works on the leaver, so both forms of the order share the same checks and the
  // same removal.
  std::string leaver = order.account.value_or(Self());
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    if (!core::Bee::CanManageBee(Now())) {
      answer.not_bee_day = true;
    } else if (!party || party->id != order.bee_id) {
      answer.not_in_bee = true;
    } else if (order.account && party->holder.account != Self()) {
      answer.not_bee_holder = true;
    } else if (!party->member_list.contains(leaver)) {
      answer.not_in_bee = true;
    } else if (leaver == party->holder.account) {
      answer.not_bee_holder = true;
    } else {
      party->member_list.erase(leaver);
      answer.success = true;
      // The copy is made after the removal, so the leaver is no longer in it and has to be named
      // separately in the notice.
      left = *party;
    }
    // The party is sent back only for an order that names an account; one who leaves by herself
    // gets just the result.
    if (party && order.account) {
      answer.bee = *party;
      answer.player_info = Briefs(*party);
    }
  });
  server_.Send(message::BEE_QUIT, answer);
  if (left) Push(*left, {.notify_type = "bee_quit", .attach = leaver}, leaver);
}

// Brings the player into today's party during the game hours, which are checked apart from the
// party day itself.
void Parties::Enter() {
  BeeEnterAnswer answer;
  answer.time = Now();
  if (!core::Bee::IsBeeGameTime(Now())) {
    answer.not_bee_game_time = true;
    return server_.Send(message::BEE_ENTER, answer);
  }
  // The deed is made once, so the party's record and the notice to the others bear the same time
  // and the same clothes.
  const BeeDeed deed{.time = Now(), .wearing = server_.core.Get<core::Me>().GetWearing()};
  std::optional<BeeRecord> entered;
  Change([&](PartyTable& table) {
    // The guests' entrances are brought up to date first, so the party that the player gets
    // already has them in it.
    GuestsEnter(table);
    BeeRecord* party = TodayOf(table, Self());
    if (!party) return;
    core::Bee::DealBeeEnter(*party, Self(), deed);
    answer.success = true;
    answer.player_info = Briefs(*party);
    entered = *party;
  });
  server_.Send(message::BEE_ENTER, answer);
  if (!entered) return;
  PushDeed(*entered, "bee_enter", Self(), deed);
  // Only a sample guest's party needs this, as a real host plays for herself. The shared pointer
  // keeps this object alive until the timer has run.
  if (IsGuest(entered->holder.account)) {
    lobby_.clock.After(HOST_WELCOME, Pace::Background,
                       [this, self = shared_from_this(), id = entered->id] { HostPlays(id); });
  }
}

// A praise of another member or a remark on a member, in the party's hours. One who has black-listed the player takes
// neither, nor her gift: a plain refusal.
void Parties::Deed(std::string_view type, const std::string& target, const std::optional<std::string>& msg) {
  BeeDeedAnswer answer;
  answer.time = Now();
  answer.account = target;
  // The others are shown a remark as they are shown a chat line.
  const std::optional<std::string> passed = msg ? server_.KeepText(*msg) : std::nullopt;
  // A text that was sent but didn't pass ends here, before the table is touched, and the answer
  // names no reason.
  if (msg && !passed) return server_.Send(message::BEE_REMARK, answer);
  const BeeDeed deed{.time = Now(), .account = target, .msg = passed};
  std::optional<BeeRecord> done;
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    if (!core::Bee::IsBeeTime(Now()) || !party) {
      answer.no_bee_time = true;
      return;
    }
    if (BlockedBy(server_, target)) return;
    if (type == "bee_praise") {
      // Of another member of the party, once.
      if (target == Self() || !party->member_list.contains(target)) return;
      // Praises are kept by giver and then by receiver, so a player may praise several members of
      // the party, but each of them once.
      const TextMap<BeePraiseEntry>* praised = Find(party->praise_list, Self());
      if (praised && praised->contains(target)) {
        answer.praised = true;
        return;
      }
      core::Bee::DealBeePraise(*party, Self(), deed);
    } else {
      const std::vector<BeeRemarkEntry>* written = Find(party->remark_list, Self());
      // Only this player's remarks on this member count: two on her and five on others make 2. The
      // limit is thus per writer and target.
      const int onTarget =
          written ? static_cast<int>(std::ranges::count(*written, target, &BeeRemarkEntry::account)) : 0;
      if (onTarget >= REMARK_MAX) {
        answer.rewark_too_many = true;
        return;
      }
      core::Bee::DealBeeRemark(*party, Self(), deed);
    }
    answer.success = true;
    // This is reached only after a deed was entered, so refusals send the answer but no notice to
    // the others.
    done = *party;
  });
  if (type == "bee_praise") {
    server_.Send(message::BEE_PRAISE, answer);
  } else {
    server_.Send(message::BEE_REMARK, answer);
  }
  if (done) PushDeed(*done, type, Self(), deed);
}

// Hands a gift to another member in the party's hours. The giver must still be a member, because
// her own count of gifts is part of the check.
void Parties::SendGift(const BeeGiftOrder& order) {
  BeeDeedAnswer answer;
  answer.time = Now();
  answer.account = order.account;
  const BeeDeed deed{.time = Now(), .account = order.account};
  std::optional<BeeRecord> done;
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    const BeeMember* giver = party ? Find(party->member_list, Self()) : nullptr;
    // Gifts are listed by receiver, so the limit holds for what she gets from everyone together.
    const std::vector<BeeGiftEntry>* received = party ? Find(party->gift_list, order.account) : nullptr;
    if (!core::Bee::IsBeeTime(Now()) || !party || !giver) {
      answer.no_bee_time = true;
    } else if (BlockedBy(server_, order.account)) {
    } else if (received && Count(*received) >= GIFT_MAX) {
      answer.max_rcv_count = true;
    } else if (order.send_gift_count == giver->send_gift_count + 1 && party->member_list.contains(order.account)) {
      core::Bee::DealBeeSendGift(*party, Self(), deed);
      answer.success = true;
      done = *party;
    }
  });
  server_.Send(message::BEE_SEND_GIFT, answer);
  if (done) PushDeed(*done, "bee_send_gift", Self(), deed);
}

}  // namespace perlan::standin::parties

namespace perlan::standin {

namespace parties {

// Which sample role each account plays: its parties are held again on the party days that follow.
constexpr std::string_view ROLES = "party_roles";

std::optional<std::string> RoleOf(const GameServer& server, std::string_view account) {
  // Decoding into an optional lets a table that was never written count as no roles.
  const auto roles = Decode<std::optional<TextMap<std::string>>>(server.ReadTable(ROLES));
  if (!roles) return std::nullopt;
  const std::string* role = Find(*roles, std::string(account));
  return role ? std::optional(*role) : std::nullopt;
}

}  // namespace parties

// Notes which role the account plays and, on a party day, sets up the party that the role's data
// has for that day. Asking repeatedly is expected and makes at most one party a day.
void HoldPartyToday(GameServer& server, std::string_view role, const std::string& account) {
  using namespace parties;
  // The role is noted before the day is looked at, so an account that joins on another day still
  // gets its parties later, through HoldTodays. An unchanged role costs no write.
  if (RoleOf(server, account) != role) {
    auto roles = Decode<std::optional<TextMap<std::string>>>(server.ReadTable(ROLES)).value_or(TextMap<std::string>());
    roles[account] = std::string(role);
    server.WriteTable(ROLES, Encode(roles));
  }
  const SettingsReader& settings = server.core.settings;
  if (!settings.Exists(GUESTS) || !core::Bee::IsBeeDay(server.Now())) return;
  const GuestData guests = settings.Json<GuestData>(GUESTS);
  const PartyHold* hold = nullptr;
  // A visit to somebody else's party goes before the role's own; the own one is taken only if no
  // visit falls on today.
  if (const std::vector<PartyHold>* visits = Find(guests.visits, std::string(role)))
    hold = FindIf(*visits, [&](const PartyHold& visit) { return HeldOn(visit, server.Now()); });
  if (const PartyHold* own = Find(guests.holds, std::string(role)); !hold && own && HeldOn(*own, server.Now()))
    hold = own;
  if (!hold) return;
  Lobby& lobby = server.lobby();
  PartyTable table = Decode<std::optional<PartyTable>>(lobby.store.ReadJson(TABLE)).value_or(PartyTable());
  // Nobody belongs to two parties of one day.
  const auto busy = [&](std::string_view someone) {
    return FindIf(table.parties, [&](const BeeRecord& party) {
             return SameDay(party.holder.create_time, server.Now()) && party.member_list.contains(someone);
           }) != nullptr;
  };
  // A visit names its host; without one the account holds the party itself.
  const std::string holder = hold->host.value_or(account);
  // This also keeps the party from being held twice: after the first time its holder is a member
  // of a party of today, so later calls stop here.
  if (busy(account) || busy(holder)) return;
  BeeRecord party{.id = Text("BEE", 900000 + table.next++)};
  party.holder = {.id = party.id,
                  .account = holder,
                  .type = hold->type,
                  .scene = hold->scene,
                  .theme = hold->theme,
                  .notice = hold->notice,
                  .create_time = server.Now()};
  std::vector<std::string> members{holder};
  if (holder != account) members.push_back(account);
  members.insert(members.end(), hold->members.begin(), hold->members.end());
  for (const std::string& member : members) {
    // The holder and the account were found free above; others who are already at a party today
    // are left out of this one.
    if (member != holder && member != account && busy(member)) continue;
    party.member_list[member] = {.account = member, .join_time = server.Now()};
    if (const Number* hot = Find(hold->hot, member)) {
      party.member_list[member].hot = *hot;
      party.member_list[member].hot_time = server.Now();
    }
  }
  for (const BeeGameType type : core::BEE_GAME_LIST) party.game[type] = {.id = type};
  // Purchases by someone who was left out above are dropped with her.
  for (const BeeGamePurchase& purchase : hold->bought) {
    if (party.member_list.contains(purchase.account))
      core::Bee::DealBeeBuyGame(party, purchase.account, {.time = server.Now(), .type = purchase.type});
  }
  // The count is taken after the busy ones have dropped out: eight people of whom two are
  // elsewhere give 6.
  party.holder.num = Count(party.member_list);
  table.parties.push_back(std::move(party));
  // The table is written here directly, so a caller must not hold an older copy that it means to
  // store afterwards.
  lobby.store.WriteJson(TABLE, Encode(table));
}

}  // namespace perlan::standin
