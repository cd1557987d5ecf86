// What the party club's server shares between its files: the table of every party day's parties, kept in the
// store, the other players' parts from data/server/parties.json, and the class that answers the party requests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lists.h"
#include "common/time.h"
#include "core/bee/bee.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"
#include "standin/server/population.h"

namespace perlan::standin::parties {

constexpr std::string_view TABLE = "server/bee.json";
constexpr std::string_view GUESTS = "/server/parties.json";
constexpr std::string_view PUSH = "notify_bee_info";
// The push's kind for a member let in, sent whole to the members who were there already.
constexpr std::string_view MEMBER_JOINED = "bee_member_join";
// What the server allows beyond the rules: applications waiting at one party, gifts one member receives, remarks of
// one member on another.
constexpr int APPLY_MAX = 20;
constexpr int GIFT_MAX = 30;
constexpr int REMARK_MAX = 2;
constexpr Number GUEST_DELAY = Population::THINKING;
// How long a host of the population waits before opening a game: once a member on a phone has entered, only to see her
// come in, as the other guests are there already; once a round is over, a while longer.
constexpr Number HOST_WELCOME = 2;
constexpr Number HOST_PAUSE = 10;

// A party that a sample role holds on a party day, with the members who are in already, the hot that some of them
// gathered so far, and the extra openings that they bought. One that `host`, a member of the population, holds has the
// role among its guests, and `games` is the order in which that host opens the games, round after round. `days` are the
// weekdays it is held on (0 Sunday to 6 Saturday); none, every party day.
struct PartyHold : core::BeeCreateOrder {
  std::optional<std::string> host;
  std::vector<BeeGameType> games;
  std::vector<int> days;
  std::vector<std::string> members;
  TextMap<Number> hot;
  std::vector<BeeGamePurchase> bought;

  void Describe(auto& io) {
    core::BeeCreateOrder::Describe(io);
    io.Optional("host", host);
    io.Optional("games", games);
    io.Optional("days", days);
    io.Optional("members", members);
    io.Optional("hot", hot);
    io.Optional("bought", bought);
  }
};

// The other players of the party club: those who stay, those who leave again once admitted, what they say; the
// parties of the sample roles, by role; and the parties of other players that a sample role is a guest at, by role,
// which come first on their days.
struct GuestData {
  std::vector<std::string> stay;
  std::vector<std::string> leave;
  std::vector<std::string> lines;
  std::map<std::string, PartyHold> holds;
  std::map<std::string, std::vector<PartyHold>> visits;

  void Describe(auto& io) {
    io.Optional("stay", stay);
    io.Optional("leave", leave);
    io.Optional("lines", lines);
    io.Optional("holds", holds);
    io.Optional("visits", visits);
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

// The sample role that `account` plays, if any, as its first party was held for it.
std::optional<std::string> RoleOf(const GameServer& server, std::string_view account);

inline bool SameDay(const std::optional<TimeStamp>& a, TimeStamp b) { return a && Time::CompareDay(*a, b) == 0; }
inline bool HeldOn(const PartyHold& hold, TimeStamp time) {
  return hold.days.empty() || Contains(hold.days, Time::GetDayOfWeek(time));
}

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
  const core::Bee& Rules() const { return server_.core.Get<core::Bee>(); }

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
  // To the members but `joined` and the host, who hear of it by their own answer or push.
  void PushJoined(const BeeRecord& party, const std::string& joined);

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

  void HoldTodays();

  // What the other players do.
  void GuestsApply(const std::string& id);
  void GuestJoined(const std::string& id, const std::string& guest);
  void GuestsEnter(PartyTable& table);
  void GuestsPlay(const std::string& id, BeeGameType type);
  void HostPlays(const std::string& id);
  // A new round of a game: its questions drawn and its clock started; then the members told and the guests playing.
  void OpenRound(BeeRecord& party, BeeGameType type);
  void RoundOpened(const BeeRecord& party, BeeGameType type);
  void GuestAnswers(const std::string& id, BeeGameType type, int round, int index, const std::string& guest,
                    bool right);
  // The rank rewards of a day's parties, by system message, once the day allows.
  void SendRankRewards(PartyTable& table);
  BeeGameReward RewardOf(const BeeRightRecord& record) const;
  std::vector<BeeQuestion> Draw(const BeeRecord& party, BeeGameType type);
  std::vector<int> Findable(const std::vector<int>& outfit) const;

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

}  // namespace perlan::standin::parties
