// The party club's server: the parties of every party day, shared by everyone, with their members, deeds, games and
// rank rewards; and the other players who apply, enter, chat and play. Who does what is data/server/parties.json.
#include <algorithm>

#include "base/lists.h"
#include "common/math.h"
#include "common/time.h"
#include "core/bee/bee.h"
#include "core/home/home.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"
#include "standin/server/population.h"

namespace perlan::standin {
namespace {

constexpr std::string_view TABLE = "server/bee.json";
constexpr std::string_view GUESTS = "/server/parties.json";
constexpr std::string_view PUSH = "notify_bee_info";
// What the server allows beyond the rules: applications waiting at one party, gifts one member receives, remarks of
// one member on another, and the level from which game rewards bring fame.
constexpr int APPLY_MAX = 20;
constexpr int GIFT_MAX = 30;
constexpr int REMARK_MAX = 2;
constexpr int TOP_LEVEL = 60;
constexpr Number GUEST_DELAY = Population::THINKING;

// The other players of the party club: those who stay, those who leave again once admitted, what they say.
struct GuestData {
  std::vector<std::string> stay;
  std::vector<std::string> leave;
  std::vector<std::string> lines;

  void Describe(auto& io) {
    io.Optional("stay", stay);
    io.Optional("leave", leave);
    io.Optional("lines", lines);
  }
};

struct PartyTable {
  std::vector<BeeRecord> parties;
  int next = 1;
  std::vector<std::string> rewarded;  // parties whose rank rewards went out

  void Describe(auto& io) {
    io.Optional("parties", parties);
    io.Optional("next", next);
    io.Optional("rewarded", rewarded);
  }
};

// An invitation ends when answered.
void Uninvite(BeeRecord& party, std::string_view account) {
  std::vector<Record::Member> rest;
  for (const Record::Member& member : party.invite_list) {
    if (member.first != account) rest.push_back(member);
  }
  party.invite_list = Record(std::move(rest));
}

bool SameDay(const std::optional<TimeStamp>& a, TimeStamp b) { return a && Time::CompareDay(*a, b) == 0; }

class Parties : public std::enable_shared_from_this<Parties> {
 public:
  explicit Parties(GameServer& server) : server_(server), lobby_(server.lobby()) {}

  void Listen();

 private:
  PartyTable Load() const {
    return Decode<std::optional<PartyTable>>(lobby_.store.ReadJson(TABLE)).value_or(PartyTable());
  }
  // The head of each record counts its members, as the lists show them.
  void Store(PartyTable& table) {
    for (BeeRecord& party : table.parties) party.holder.num = Count(party.member_list);
    lobby_.store.WriteJson(TABLE, Encode(table));
  }
  // Runs `change` on the table and keeps what it did.
  template <class Edit>
  auto Change(Edit change) {
    PartyTable table = Load();
    if constexpr (std::is_void_v<decltype(change(table))>) {
      change(table);
      Store(table);
    } else {
      auto result = change(table);
      Store(table);
      return result;
    }
  }

  TimeStamp Now() const { return server_.Now(); }
  const std::string& Self() const { return server_.account(); }
  const core::Bee& Rules() const { return server_.core.bee; }

  static BeeRecord* ById(PartyTable& table, std::string_view id) {
    return FindIf(table.parties, [&](const BeeRecord& party) { return party.id == id; });
  }
  BeeRecord* TodayOf(PartyTable& table, std::string_view account) const {
    return FindIf(table.parties, [&](const BeeRecord& party) {
      return SameDay(party.holder.create_time, Now()) && party.member_list.contains(account);
    });
  }
  BeeRecord* LastOf(PartyTable& table, std::string_view account) const {
    return FindIf(table.parties, [&](const BeeRecord& party) {
      return party.holder.create_time && core::Bee::IsLastBee(Now(), *party.holder.create_time) &&
             party.member_list.contains(account);
    });
  }

  BeePlayerBrief Brief(const std::string& account) const;
  TextMap<BeePlayerBrief> Briefs(const BeeRecord& party) const;
  BeeSummary Summary(const BeeRecord& party) const;
  bool IsGuest(std::string_view account) const { return lobby_.population->IsMember(account); }
  // To every member who plays on a phone, and to `also`.
  void Push(const BeeRecord& party, BeeNotify notify, std::optional<std::string> also = {});
  void PushDeed(const BeeRecord& party, std::string_view type, const std::string& actor, const BeeDeed& deed);
  void PushWhole(const BeeRecord& party, std::string_view type, const std::string& to);

  void Create(const BeeCreateOrder& order);
  void ChangeInfo(const BeeNoticeChange& change);
  void Info(const BeeInfoQuery& query);
  void List(const BeeListQuery& query);
  void Apply(const BeeApplication& application);
  void Invite(const BeeInvitation& invitation);
  void AcceptInvite(const BeeDecision& decision);
  void AgreeApply(const BeeDecision& decision);
  void Quit(const BeeQuitOrder& order);
  void Enter();
  void Deed(std::string_view type, const std::string& target, const std::optional<std::string>& msg);
  void SendGift(const BeeGiftOrder& order);
  void BuyGame(const BeeBuyOrder& order);
  void StartGame(const BeeStartOrder& order);
  void Answer(const BeeGuess& guess);
  void Claim(const BeeClaim& claim);
  void ClaimAll(const BeeClaimAll& claim);

  // What the other players do.
  void GuestsApply(const std::string& id);
  void GuestJoined(const std::string& id, const std::string& guest);
  void GuestsEnter(PartyTable& table);
  void GuestsPlay(const std::string& id, BeeGameType type);
  void GuestAnswers(const std::string& id, BeeGameType type, int round, int index, const std::string& guest,
                    bool right);
  // The rank rewards of a day's parties, by system message, once the day allows.
  void SendRankRewards(PartyTable& table);
  BeeGameReward RewardOf(const BeeRightRecord& record) const;
  std::vector<BeeQuestion> Draw(const BeeRecord& party, BeeGameType type);

  // Read once the rules have their settings.
  const GuestData& Guests() {
    if (!guests_) {
      const SettingsReader& settings = server_.core.settings;
      guests_ = settings.Exists(GUESTS) ? settings.Json<GuestData>(GUESTS) : GuestData();
    }
    return *guests_;
  }

  GameServer& server_;
  Lobby& lobby_;
  std::optional<GuestData> guests_;
};

BeePlayerBrief Parties::Brief(const std::string& account) const {
  BeePlayerBrief brief{.account = account};
  const std::optional<PlayerFace> face = lobby_.Face(account);
  if (!face) return brief;
  brief.name = face->name;
  brief.sex = face->sex;
  brief.level = face->level;
  brief.vip = face->vip;
  brief.fame = face->fame;
  brief.rank = server_.core.player.FameToRank(face->fame).rank;
  brief.portrait = PortraitOf(lobby_, account);
  brief.chat_pop = face->chat_pop;
  brief.photo_frame = face->photo_frame;
  brief.wearing = face->wearing;
  return brief;
}

TextMap<BeePlayerBrief> Parties::Briefs(const BeeRecord& party) const {
  TextMap<BeePlayerBrief> briefs;
  briefs[party.holder.account] = Brief(party.holder.account);
  for (const auto& [account, member] : party.member_list) briefs[account] = Brief(account);
  for (const auto& [account, time] : party.apply_list) briefs[account] = Brief(account);
  return briefs;
}

BeeSummary Parties::Summary(const BeeRecord& party) const {
  BeeSummary summary = party.holder;
  summary.num = Count(party.member_list);
  summary.hot = party.TotalHot();
  for (const auto& [account, member] : party.member_list) {
    if (member.hot_time && (!summary.hot_time || *summary.hot_time < *member.hot_time))
      summary.hot_time = member.hot_time;
  }
  summary.my_bee = party.member_list.contains(Self());
  summary.is_apply = party.apply_list.contains(Self());
  return summary;
}

void Parties::Push(const BeeRecord& party, BeeNotify notify, std::optional<std::string> also) {
  if (!notify.time.week && !notify.time.msec) notify.time = Now();
  const Value data = Encode(notify);
  TextSet to;
  for (const auto& [account, member] : party.member_list) to.emplace(account);
  if (also) to.emplace(*also);
  for (const std::string& account : to) {
    if (!IsGuest(account)) lobby_.SendTo(account, PUSH, data);
  }
}

void Parties::PushDeed(const BeeRecord& party, std::string_view type, const std::string& actor, const BeeDeed& deed) {
  BeeNotify notify;
  static_cast<BeeDeed&>(notify) = deed;
  notify.notify_type = std::string(type);
  notify.attach = actor;
  notify.total_hot = party.TotalHot();
  Push(party, notify);
}

void Parties::PushWhole(const BeeRecord& party, std::string_view type, const std::string& to) {
  if (IsGuest(to)) return;
  BeeNotify notify{.notify_type = std::string(type), .attach = Self(), .bee = party, .player_info = Briefs(party)};
  notify.time = Now();
  lobby_.SendTo(to, PUSH, Encode(notify));
}

void Parties::Create(const BeeCreateOrder& order) {
  BeeCreateAnswer answer;
  answer.time = Now();
  answer.type = order.type;
  if (!core::Bee::CanManageBee(Now())) {
    answer.not_bee_day = true;
    return server_.Send(message::CREATE_BEE, answer);
  }
  const std::optional<BeeRecord> made = Change([&](PartyTable& table) -> std::optional<BeeRecord> {
    if (TodayOf(table, Self())) return std::nullopt;
    BeeRecord party{.id = Text("BEE", 900000 + table.next++)};
    party.holder = {.id = party.id,
                    .account = Self(),
                    .type = order.type,
                    .scene = order.scene,
                    .theme = order.theme,
                    .notice = order.notice,
                    .create_time = Now()};
    if (const core::HomeSetting* home = server_.core.home.GetHomeSetting(order.scene)) {
      if (const core::HomeInfo* owned = server_.core.me.GetHomeInfo(home->id)) {
        for (const core::FurnishedPosition& position : owned->tbFurniture) {
          party.holder.furniture.push_back({.pos = position.nPos, .style = position.tbStyle});
        }
      }
    }
    party.member_list[Self()] = {.account = Self(), .join_time = Now()};
    for (const BeeGameType type : core::BEE_GAME_LIST) party.game[type] = {.id = type};
    table.parties.push_back(party);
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
  lobby_.clock.After(GUEST_DELAY, Pace::Answer, [this, id = made->id] { GuestsApply(id); });
}

void Parties::ChangeInfo(const BeeNoticeChange& change) {
  BeeReply answer;
  answer.time = Now();
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    if (!party || party->id != change.bee_id || party->holder.account != Self()) return;
    party->holder.notice = change.notice;
    answer.success = true;
    answer.bee = *party;
    answer.player_info = Briefs(*party);
  });
  server_.Send(message::BEE_CHANGE_INFO, answer);
}

void Parties::Info(const BeeInfoQuery& query) {
  PartyTable table = Load();
  GuestsEnter(table);
  SendRankRewards(table);
  Store(table);
  BeeInfoAnswer answer;
  answer.time = Now();
  if (query.bee_id) {
    answer.bee_id = query.bee_id;
    if (const BeeRecord* party = ById(table, *query.bee_id)) answer.bee = *party;
  } else if (query.last) {
    answer.last = true;
    if (const BeeRecord* party = LastOf(table, Self())) answer.last_bee = *party;
  } else {
    if (const BeeRecord* party = TodayOf(table, Self())) answer.bee = *party;
    for (const BeeRecord& party : table.parties) {
      if (!SameDay(party.holder.create_time, Now())) continue;
      if (const TimeStamp* applied = Find(party.apply_list, Self())) {
        BeeSummary summary = Summary(party);
        summary.apply = true;
        summary.apply_time = *applied;
        answer.apply_bee_list.push_back(summary);
        answer.player_info[party.holder.account] = Brief(party.holder.account);
      }
      if (party.invite_list.Has(Self())) {
        answer.invite_bee_list.push_back({.id = party.id,
                                          .account = party.holder.account,
                                          .theme = party.holder.theme,
                                          .invite_time = Decode<TimeStamp>(party.invite_list[Self()])});
        answer.player_info[party.holder.account] = Brief(party.holder.account);
      }
    }
  }
  for (const std::optional<BeeRecord>* record : {&answer.bee, &answer.last_bee}) {
    if (*record) {
      for (auto& [account, brief] : Briefs(**record)) answer.player_info[account] = brief;
    }
  }
  for (const BeeRecord& party : table.parties) {
    if (party.member_list.contains(Self())) answer.max_hot = std::max(answer.max_hot, party.TotalHot());
  }
  server_.Send(message::BEE_INFO, answer);
}

void Parties::List(const BeeListQuery& query) {
  PartyTable table = Load();
  GuestsEnter(table);
  Store(table);
  BeeListAnswer answer;
  answer.time = Now();
  answer.last = query.last;
  for (const BeeRecord& party : table.parties) {
    const bool wanted = query.last ? party.holder.create_time && core::Bee::IsLastBee(Now(), *party.holder.create_time)
                                   : SameDay(party.holder.create_time, Now());
    if (!wanted) continue;
    answer.list.push_back(Summary(party));
    answer.player_info[party.holder.account] = Brief(party.holder.account);
  }
  server_.Send(message::BEE_LIST, answer);
}

void Parties::Apply(const BeeApplication& application) {
  BeeApplyAnswer answer;
  answer.time = Now();
  answer.bee_id = application.bee_id;
  answer.cancel = application.cancel;
  std::optional<BeeRecord> host;
  Change([&](PartyTable& table) {
    BeeRecord* party = ById(table, application.bee_id);
    if (application.cancel) {
      if (party) party->apply_list.erase(Self());
      answer.success = true;
      return;
    }
    const core::BeeTypeSetting* type = party ? Rules().GetBeeTypeSetting(party->holder.type) : nullptr;
    if (!core::Bee::CanManageBee(Now())) {
      answer.not_bee_day = true;
    } else if (TodayOf(table, Self())) {
      answer.in_bee = true;
    } else if (!party || !SameDay(party->holder.create_time, Now())) {
      answer.no_bee = true;
    } else if (party->apply_list.contains(Self())) {
      answer.bee_applied = true;
    } else if (type && Count(party->member_list) >= type->hold_count) {
      answer.bee_full = true;
    } else if (Count(party->apply_list) >= APPLY_MAX) {
      answer.apply_full = true;
    } else {
      party->apply_list[Self()] = Now();
      answer.success = true;
      host = *party;
    }
  });
  server_.Send(message::BEE_APPLY, answer);
  if (host) PushWhole(*host, "bee_apply", host->holder.account);
}

void Parties::Invite(const BeeInvitation& invitation) {
  BeeMembershipAnswer answer;
  answer.time = Now();
  bool invited = false;
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    const core::BeeTypeSetting* type = party ? Rules().GetBeeTypeSetting(party->holder.type) : nullptr;
    const std::optional<PlayerFace> face = lobby_.Face(invitation.account);
    if (!core::Bee::CanManageBee(Now())) {
      answer.not_bee_day = true;
    } else if (!party || party->id != invitation.bee_id || party->holder.account != Self()) {
      answer.not_bee_holder = true;
    } else if (type && Count(party->member_list) >= type->hold_count) {
      answer.bee_full = true;
    } else if (TodayOf(table, invitation.account)) {
      answer.in_bee = true;
    } else if (!face || face->level < core::BEE_JOIN_MIN_LEVEL) {
      answer.level_not_enough = true;
    } else if (party->invite_list.Has(invitation.account)) {
      answer.bee_invited = true;
    } else {
      party->invite_list.Set(invitation.account, Encode(Now()));
      answer.success = true;
      invited = true;
    }
    if (party && party->holder.account == Self()) {
      answer.bee = *party;
      answer.player_info = Briefs(*party);
    }
  });
  server_.Send(message::BEE_INVITE, answer);
  if (!invited) return;
  if (IsGuest(invitation.account)) {
    lobby_.clock.After(
        GUEST_DELAY, Pace::Answer, [this, id = invitation.bee_id, guest = invitation.account, host = Self()] {
          const bool joined = Change([&](PartyTable& table) {
            BeeRecord* party = ById(table, id);
            if (!party || !party->invite_list.Has(guest) || TodayOf(table, guest) || !core::Bee::CanManageBee(Now()))
              return false;
            Uninvite(*party, guest);
            party->member_list[guest] = {.account = guest, .join_time = Now()};
            return true;
          });
          if (!joined) return;
          BeeNotify notify{.notify_type = "bee_accept_invite", .attach = guest};
          notify.time = Now();
          lobby_.SendTo(host, PUSH, Encode(notify));
          GuestJoined(id, guest);
        });
    return;
  }
  BeeNotify notify{.notify_type = "bee_invite", .attach = Self()};
  notify.time = Now();
  lobby_.SendTo(invitation.account, PUSH, Encode(notify));
}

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
      for (BeeRecord& other : table.parties) other.apply_list.erase(Self());
      answer.success = true;
    }
    if (party) {
      answer.bee = *party;
      answer.player_info = Briefs(*party);
      if (answer.success) host = party->holder.account;
    }
  });
  server_.Send(message::BEE_ACCEPT_INVITE, answer);
  if (host && !IsGuest(*host)) {
    BeeNotify notify{.notify_type = "bee_accept_invite", .attach = Self()};
    notify.time = Now();
    lobby_.SendTo(*host, PUSH, Encode(notify));
  }
}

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
    if (!party || party->id != decision.bee_id || party->holder.account != Self() ||
        !party->apply_list.contains(decision.account)) {
      return;
    }
    id = party->id;
    party->apply_list.erase(decision.account);
    if (decision.refuse) {
      answer.success = true;
    } else if (TodayOf(table, decision.account)) {
      answer.in_bee = true;
    } else if (type && Count(party->member_list) >= type->hold_count) {
      answer.bee_full = true;
    } else {
      party->member_list[decision.account] = {.account = decision.account, .join_time = Now()};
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
  if (joined && IsGuest(decision.account)) GuestJoined(id, decision.account);
}

void Parties::Quit(const BeeQuitOrder& order) {
  BeeMembershipAnswer answer;
  answer.time = Now();
  answer.account = order.account;
  std::optional<BeeRecord> left;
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
      left = *party;
    }
    if (party && order.account) {
      answer.bee = *party;
      answer.player_info = Briefs(*party);
    }
  });
  server_.Send(message::BEE_QUIT, answer);
  if (left) Push(*left, {.notify_type = "bee_quit", .attach = leaver}, leaver);
}

void Parties::Enter() {
  BeeEnterAnswer answer;
  answer.time = Now();
  if (!core::Bee::IsBeeGameTime(Now())) {
    answer.not_bee_game_time = true;
    return server_.Send(message::BEE_ENTER, answer);
  }
  const BeeDeed deed{.time = Now(), .wearing = server_.core.me.GetWearing()};
  std::optional<BeeRecord> entered;
  Change([&](PartyTable& table) {
    GuestsEnter(table);
    BeeRecord* party = TodayOf(table, Self());
    if (!party) return;
    core::Bee::DealBeeEnter(*party, Self(), deed);
    answer.success = true;
    answer.player_info = Briefs(*party);
    entered = *party;
  });
  server_.Send(message::BEE_ENTER, answer);
  if (entered) PushDeed(*entered, "bee_enter", Self(), deed);
}

// A praise or a remark on a member, in the party's hours.
void Parties::Deed(std::string_view type, const std::string& target, const std::optional<std::string>& msg) {
  BeeDeedAnswer answer;
  answer.time = Now();
  answer.account = target;
  const BeeDeed deed{.time = Now(), .account = target, .msg = msg};
  std::optional<BeeRecord> done;
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    if (!core::Bee::IsBeeTime(Now()) || !party) {
      answer.no_bee_time = true;
      return;
    }
    if (type == "bee_praise") {
      const TextMap<BeePraiseEntry>* praised = Find(party->praise_list, Self());
      if (praised && praised->contains(target)) {
        answer.praised = true;
        return;
      }
      core::Bee::DealBeePraise(*party, Self(), deed);
    } else {
      const std::vector<BeeRemarkEntry>* written = Find(party->remark_list, Self());
      const int onTarget =
          written ? static_cast<int>(std::ranges::count(*written, target, &BeeRemarkEntry::account)) : 0;
      if (onTarget >= REMARK_MAX) {
        answer.rewark_too_many = true;
        return;
      }
      core::Bee::DealBeeRemark(*party, Self(), deed);
    }
    answer.success = true;
    done = *party;
  });
  if (type == "bee_praise") {
    server_.Send(message::BEE_PRAISE, answer);
  } else {
    server_.Send(message::BEE_REMARK, answer);
  }
  if (done) PushDeed(*done, type, Self(), deed);
}

void Parties::SendGift(const BeeGiftOrder& order) {
  BeeDeedAnswer answer;
  answer.time = Now();
  answer.account = order.account;
  const BeeDeed deed{.time = Now(), .account = order.account};
  std::optional<BeeRecord> done;
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    const BeeMember* giver = party ? Find(party->member_list, Self()) : nullptr;
    const std::vector<BeeGiftEntry>* received = party ? Find(party->gift_list, order.account) : nullptr;
    if (!core::Bee::IsBeeTime(Now()) || !party || !giver) {
      answer.no_bee_time = true;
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

void Parties::BuyGame(const BeeBuyOrder& order) {
  BeeGameAnswer answer;
  answer.time = Now();
  answer.type = order.type;
  const BeeDeed deed{.time = Now(), .type = order.type};
  std::optional<BeeRecord> done;
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    const BeeGameState* state = party ? Find(party->game, order.type) : nullptr;
    const core::BeeOpening* opening = Rules().GetBeeGameBuySetting(order.type, order.buy_count);
    if (!core::Bee::IsBeeGameTime(Now()) || !party) {
      answer.no_bee_game_time = true;
    } else if (!state || !opening || order.buy_count != state->buy_count + 1) {
      answer.need_update = true;
    } else if (party->TotalHot() < opening->need_hot) {
      answer.hot_not_enough = true;
    } else {
      core::Bee::DealBeeBuyGame(*party, Self(), deed);
      answer.success = true;
      done = *party;
    }
  });
  server_.Send(message::BEE_BUY_GAME, answer);
  if (done) PushDeed(*done, "bee_buy_game", Self(), deed);
}

// The questions of a round: quiz rows, a member's outfit against itself less some pieces, costumes that members who
// entered wear.
std::vector<BeeQuestion> Parties::Draw(const BeeRecord& party, BeeGameType type) {
  const core::BeeGameSetting* setting = Rules().GetBeeGameSetting(type);
  const int count = setting ? setting->question_count : 0;
  std::vector<std::vector<int>> outfits;
  for (const auto& [account, member] : party.member_list) {
    if (member.wearing && !member.wearing->empty()) outfits.push_back(*member.wearing);
  }
  std::vector<BeeQuestion> questions;
  std::vector<int> ids;
  for (const core::BeeGameQuestionSetting& question : Rules().GetBeeGameQuestionSetting()) ids.push_back(question.id);
  Math::Shuffle(server_.random, ids);
  for (int index = 1; index <= count; ++index) {
    BeeQuestion question{.index = index};
    if (type == core::BEE_GAME_TYPE_ANSWER && !ids.empty()) {
      question.id = ids[(index - 1) % Count(ids)];
    } else if (!outfits.empty()) {
      const std::vector<int>& outfit = Math::Pick(server_.random, outfits);
      if (type == core::BEE_GAME_TYPE_QUICKSPOT) {
        const int differences = server_.random.Random(1, std::max(1, std::min(3, Count(outfit))));
        question.wearing = outfit;
        question.cmp_wearing = outfit;
        for (int i = 0; i < differences && !question.cmp_wearing.empty(); ++i) {
          question.cmp_wearing.erase(question.cmp_wearing.begin() +
                                     (server_.random.Random(Count(question.cmp_wearing)) - 1));
        }
        question.count = differences;
      } else {
        question.costume = Math::Pick(server_.random, outfit);
      }
    }
    questions.push_back(question);
  }
  return questions;
}

void Parties::StartGame(const BeeStartOrder& order) {
  BeeGameAnswer answer;
  answer.time = Now();
  answer.type = order.type;
  std::optional<BeeRecord> started;
  Change([&](PartyTable& table) {
    GuestsEnter(table);
    BeeRecord* party = TodayOf(table, Self());
    BeeGameState* state = party ? Find(party->game, order.type) : nullptr;
    const core::BeeGameSetting* setting = Rules().GetBeeGameSetting(order.type);
    const BeeMember* host = party ? Find(party->member_list, Self()) : nullptr;
    if (!core::Bee::IsBeeGameTime(Now()) || !party || !state || !setting) {
      answer.not_bee_game_time = true;
      return;
    }
    if (party->holder.account != Self()) {
      answer.not_bee_holder = true;
      return;
    }
    if (!host || !host->enter_time) {
      answer.no_enter_bee = true;
      return;
    }
    for (const BeeGameType other : core::BEE_GAME_LIST) {
      if (Rules().GetBeeRunGame(*party, Now(), other)) {
        answer.other_game_run = true;
        return;
      }
    }
    const std::optional<core::BeeOpenCount> open =
        Rules().GameAbleOpenCount(order.type, party->TotalHot(), state->round, state->buy_count);
    if (!open || open->available <= 0 || state->round >= setting->max_open_count) {
      if (open && party->TotalHot() < open->needHot && state->round < setting->max_open_count) {
        answer.hot_not_enough = true;
      } else {
        answer.count_not_enough = true;
      }
      return;
    }
    ++state->round;
    state->begin_time = Now();
    state->question_list = Draw(*party, order.type);
    answer.success = true;
    started = *party;
  });
  server_.Send(message::BEE_START_GAME, answer);
  if (!started) return;
  BeeNotify notify{.notify_type = "bee_start_game", .attach = Self(), .bee_game = started->game[order.type]};
  notify.type = order.type;
  notify.time = Now();
  Push(*started, notify);
  GuestsPlay(started->id, order.type);
}

void Parties::Answer(const BeeGuess& guess) {
  BeeGameAnswer answer;
  answer.time = Now();
  answer.type = guess.type;
  const BeeDeed deed{.time = Now(), .account = guess.account, .msg = guess.msg, .type = guess.type};
  std::optional<BeeRecord> done;
  Change([&](PartyTable& table) {
    BeeRecord* party = TodayOf(table, Self());
    const BeeGameState* state = party ? Find(party->game, guess.type) : nullptr;
    if (!party || !state || !Rules().GetBeeRunGame(*party, Now(), guess.type)) {
      answer.game_over = true;
      return;
    }
    for (const BeeAnswerMessage& earlier : state->msg) {
      if (earlier.account == Self() &&
          Time::CalcTimeStampDiff(Now(), earlier.time) < core::ANSWER_QUESTION_TIME_INTERVAL) {
        answer.too_quick = true;
        return;
      }
    }
    Rules().DealBeeAnswer(*party, Self(), deed);
    answer.success = true;
    done = *party;
  });
  server_.Send(message::BEE_ANSWER, answer);
  if (done) PushDeed(*done, "bee_answer", Self(), deed);
}

BeeGameReward Parties::RewardOf(const BeeRightRecord& record) const {
  const core::BeeGameSetting* setting = Rules().GetBeeGameSetting(record.type);
  if (!setting) return {};
  const int level = server_.core.me.GetBaseAttrib().nLevel;
  BeeGameReward reward{.exp = record.right_count * (level >= TOP_LEVEL - core::BEE_GAME_REWARD_FAME_LEVEL_DOWN
                                                        ? setting->reward_high_level_exp
                                                        : setting->reward_exp)};
  if (level >= TOP_LEVEL - core::BEE_GAME_REWARD_FAME_LEVEL_DOWN)
    reward.fame = record.right_count * setting->reward_fame;
  return reward;
}

void Parties::Claim(const BeeClaim& claim) {
  BeeClaimAnswer answer;
  answer.time = Now();
  answer.type = claim.type;
  answer.round = claim.round;
  Change([&](PartyTable& table) {
    BeeRecord* party = ById(table, claim.bee_id);
    BeeMember* self = party ? Find(party->member_list, Self()) : nullptr;
    if (!self) return;
    BeeRightRecord* record = FindIf(self->right_list, [&](const BeeRightRecord& right) {
      return right.type == claim.type && right.round == claim.round;
    });
    if (!record || record->right_count <= 0) return;
    if (record->reward_time) {
      answer.already_get = true;
      return;
    }
    const std::optional<core::BeeRunGame> running = Rules().GetBeeRunGame(*party, Now(), claim.type);
    if (running && running->game->round <= claim.round) return;
    record->reward_time = Now();
    answer.reward = RewardOf(*record);
    answer.success = true;
  });
  server_.Send(message::BEE_GET_GAME_REWARD, answer);
}

void Parties::ClaimAll(const BeeClaimAll& claim) {
  BeeClaimAnswer answer;
  answer.time = Now();
  Change([&](PartyTable& table) {
    BeeRecord* party = ById(table, claim.bee_id);
    BeeMember* self = party ? Find(party->member_list, Self()) : nullptr;
    if (!self) return;
    BeeGameReward total{.exp = 0};
    for (BeeRightRecord& record : self->right_list) {
      if (record.right_count <= 0 || record.reward_time) continue;
      const std::optional<core::BeeRunGame> running = Rules().GetBeeRunGame(*party, Now(), record.type);
      if (running && running->game->round <= record.round) continue;
      record.reward_time = Now();
      const BeeGameReward reward = RewardOf(record);
      total.exp = total.exp.value_or(0) + reward.exp.value_or(0);
      if (reward.fame) total.fame = total.fame.value_or(0) + *reward.fame;
      answer.get_list.push_back({record.type, record.round});
    }
    if (answer.get_list.empty()) {
      answer.already_get = true;
      return;
    }
    answer.reward = total;
    answer.success = true;
  });
  server_.Send(message::BEE_GET_ALL_REWARD, answer);
}

// They apply to every new party, unless they are in one today.
void Parties::GuestsApply(const std::string& id) {
  std::vector<std::string> guests = Guests().stay;
  guests.insert(guests.end(), Guests().leave.begin(), Guests().leave.end());
  std::optional<BeeRecord> applied;
  Change([&](PartyTable& table) {
    BeeRecord* party = ById(table, id);
    if (!party || !core::Bee::CanManageBee(Now())) return;
    for (const std::string& guest : guests) {
      const bool free = !FindIf(table.parties, [&](const BeeRecord& other) {
        return SameDay(other.holder.create_time, Now()) && other.member_list.contains(guest);
      });
      if (free && lobby_.population->IsMember(guest)) party->apply_list[guest] = Now();
    }
    applied = *party;
  });
  if (applied && !applied->apply_list.empty()) PushWhole(*applied, "bee_apply", applied->holder.account);
}

// One who leaves again does so a while after being let in.
void Parties::GuestJoined(const std::string& id, const std::string& guest) {
  if (std::ranges::find(Guests().leave, guest) == Guests().leave.end()) return;
  lobby_.clock.After(GUEST_DELAY, Pace::Answer, [this, id, guest] {
    std::optional<BeeRecord> left = Change([&](PartyTable& table) -> std::optional<BeeRecord> {
      BeeRecord* party = ById(table, id);
      if (!party || !party->member_list.erase(guest) || !core::Bee::CanManageBee(Now())) return std::nullopt;
      return *party;
    });
    if (left) Push(*left, {.notify_type = "bee_quit", .attach = guest});
  });
}

// In the run window the other players enter as soon as anything happens at their party, and say hello.
void Parties::GuestsEnter(PartyTable& table) {
  if (!core::Bee::IsBeeGameTime(Now())) return;
  for (BeeRecord& party : table.parties) {
    if (!SameDay(party.holder.create_time, Now())) continue;
    for (auto& [account, member] : party.member_list) {
      if (member.wearing || !IsGuest(account)) continue;
      const std::optional<PlayerFace> face = lobby_.Face(account);
      const BeeDeed enter{.time = Now(), .wearing = face ? face->wearing : std::vector<int>()};
      core::Bee::DealBeeEnter(party, account, enter);
      PushDeed(party, "bee_enter", account, enter);
      const BeeDeed hello{.time = Now(), .msg = Guests().lines.empty() ? "大家好！" : Guests().lines.front()};
      core::Bee::DealBeeSendChat(party, account, hello);
      PushDeed(party, "bee_send_chat", account, hello);
    }
  }
}

// Each guest who entered answers every question a little after it opens: the odd ones right, the even ones wrong.
void Parties::GuestsPlay(const std::string& id, BeeGameType type) {
  const core::BeeGameSetting* setting = Rules().GetBeeGameSetting(type);
  const PartyTable table = Load();
  const BeeRecord* party = FindIf(table.parties, [&](const BeeRecord& held) { return held.id == id; });
  if (!setting || !party) return;
  const int round = Find(party->game, type)->round;
  int order = 0;
  for (const auto& [account, member] : party->member_list) {
    if (!IsGuest(account) || !member.wearing) continue;
    ++order;
    for (int index = 1; index <= setting->question_count; ++index) {
      const Number at = setting->prepare_second + (index - 1) * setting->interval_second + 2 + order;
      lobby_.clock.After(at, Pace::Background, [this, id, type, round, index, guest = account] {
        GuestAnswers(id, type, round, index, guest, index % 2 == 1);
      });
    }
  }
}

void Parties::GuestAnswers(const std::string& id, BeeGameType type, int round, int index, const std::string& guest,
                           bool right) {
  const core::Bee& rules = Rules();
  std::optional<std::pair<BeeRecord, BeeDeed>> done;
  Change([&](PartyTable& table) {
    BeeRecord* party = ById(table, id);
    const BeeGameState* state = party ? Find(party->game, type) : nullptr;
    if (!state || state->round != round) return;
    const std::optional<core::BeeRunGame> running = rules.GetBeeRunGame(*party, Now(), type);
    if (!running || !running->question || running->question->index != index) return;
    const BeeQuestion& question = *running->question;
    BeeDeed deed{.time = Now(), .type = type};
    if (type == core::BEE_GAME_TYPE_ANSWER) {
      const core::BeeGameQuestionSetting* row = question.id ? rules.GetBeeGameQuestionSetting(*question.id) : nullptr;
      deed.msg = right && row && !row->answers.empty() ? row->answers.front() : "不知道";
    } else if (type == core::BEE_GAME_TYPE_QUICKSPOT) {
      deed.msg = Text(question.count.value_or(0) + (right ? 0 : 1));
    } else {
      for (const auto& [account, member] : party->member_list) {
        const bool wears = member.wearing && question.costume && Contains(*member.wearing, *question.costume);
        if (member.wearing && wears == right) {
          deed.account = account;
          break;
        }
      }
      if (!deed.account) return;
    }
    rules.DealBeeAnswer(*party, guest, deed);
    done.emplace(*party, deed);
  });
  if (done) PushDeed(done->first, "bee_answer", guest, done->second);
}

void Parties::SendRankRewards(PartyTable& table) {
  if (!core::Bee::CanSendBeeReward(Now())) return;
  std::vector<BeeRecord*> today;
  for (BeeRecord& party : table.parties) {
    if (SameDay(party.holder.create_time, Now()) && !Contains(table.rewarded, party.id)) today.push_back(&party);
  }
  if (today.empty()) return;
  const auto byHot = [](const auto& hot, const auto& time) {
    return [hot, time](const auto* a, const auto* b) {
      if (hot(*a) != hot(*b)) return hot(*a) > hot(*b);
      return time(*a).value_or(TimeStamp{}) < time(*b).value_or(TimeStamp{});
    };
  };
  const auto send = [&](const std::string& account, const std::vector<ItemStack>& items, int place) {
    if (IsGuest(account)) return;
    for (const ItemStack& item : items) {
      lobby_.Mail(account, {.type = MSG_TYPE_SYSTEM_NOTICE,
                            .name = "派对",
                            .title = "派对排行奖励",
                            .content = Text("恭喜您在派对热力排行中获得第", place, "名！"),
                            .reward = SystemReward{.item = item}});
    }
  };
  const auto bracket = [](BeeRankKind kind, int place) -> const core::BeeRankBracket* {
    for (const core::BeeRankBracket& row : core::BEE_RANK_REWARD.at(kind)) {
      if (place <= row.ladder) return &row;
    }
    return nullptr;
  };
  std::vector<BeeRecord*> ranked;
  for (BeeRecord* party : today) {
    if (party->TotalHot() >= core::BEE_LIST_RANK_MIN_BEE_HOT) ranked.push_back(party);
  }
  std::ranges::stable_sort(ranked, byHot([](const BeeRecord& party) { return party.TotalHot(); },
                                         [](const BeeRecord& party) { return party.holder.hot_time; }));
  for (int place = 1; place <= Count(ranked); ++place) {
    const core::BeeRankBracket* row = bracket(BEE_LIST_RANK, place);
    if (!row) break;
    for (const auto& [account, member] : ranked[place - 1]->member_list) {
      if (member.hot < core::BEE_LIST_RANK_MIN_MEMBER_HOT) continue;
      const bool host = account == ranked[place - 1]->holder.account;
      send(account, host ? row->holder_reward_item : row->member_reward_item, place);
    }
  }
  for (BeeRecord* party : today) {
    table.rewarded.push_back(party->id);
    if (party->TotalHot() < core::BEE_MEMBER_RANK_MIN_BEE_HOT) continue;
    std::vector<const BeeMember*> members;
    for (const auto& [account, member] : party->member_list) members.push_back(&member);
    std::ranges::stable_sort(members, byHot([](const BeeMember& member) { return member.hot; },
                                            [](const BeeMember& member) { return member.hot_time; }));
    for (int place = 1; place <= Count(members); ++place) {
      const core::BeeRankBracket* row = bracket(BEE_MEMBER_RANK, place);
      if (!row) break;
      if (members[place - 1]->hot >= core::BEE_MEMBER_RANK_MIN_MEMBER_HOT) {
        send(members[place - 1]->account, row->reward_item, place);
      }
    }
  }
}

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
  server_.On(action::BEE_SEND_CHAT, [this, self = shared_from_this()](const BeeChatOrder& order) {
    const BeeDeed deed{.time = Now(), .msg = order.msg};
    const std::optional<BeeRecord> party = Change([&](PartyTable& table) -> std::optional<BeeRecord> {
      BeeRecord* own = TodayOf(table, Self());
      if (!own) return std::nullopt;
      core::Bee::DealBeeSendChat(*own, Self(), deed);
      return *own;
    });
    server_.Send(message::BEE_SEND_CHAT, {.success = party.has_value(), .time = Now()});
    if (party) PushDeed(*party, "bee_send_chat", Self(), deed);
  });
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

}  // namespace

void AnswerParties(const Backend& backend) { std::make_shared<Parties>(backend.server)->Listen(); }

}  // namespace perlan::standin
