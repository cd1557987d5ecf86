/*
 * Builds party records and keeps them in the host's lobby store as one JSON table, which is
 * written and read through the same description. A test usually takes a record from Held, changes
 * what it needs and puts it with PutParties, which replaces the whole table rather than adding to
 * it.
 */
#include "party_support.h"

#include "support/rules/samples.h"

namespace perlan::client::party {
namespace {

struct Table {
  std::vector<core::BeeRecord> parties;
  int next = 1;

  void Describe(auto& io) {
    io.Optional("parties", parties);
    io.Optional("next", next);
  }
};

constexpr std::string_view TABLE = "server/bee.json";

}  // namespace

Value HostSave(std::string_view name) {
  return test::Patched(test::PastGuideSave(R"({"base": {"level": 35, "reward_lv": 35},
    "home": [{"id": 1, "furniture": [{"pos": 1, "style": [1]}]}, {"id": 23},
             {"id": 50, "furniture": [{"pos": 1, "style": [2, 1]}, {"pos": 2, "style": [99]}]}]})"),
                       Record{{"name", std::string(name)}});
}

void PutParties(standin::Host& host, const std::vector<core::BeeRecord>& parties) {
  // The counter starts at 100 on every put, whatever the table held before.
  host.lobby().store.WriteJson(TABLE, Encode(Table{parties, 100}));
}

std::vector<core::BeeRecord> Parties(const standin::Host& host) {
  // A table that decodes to nothing gives an empty list.
  return Decode<std::optional<Table>>(host.lobby().store.ReadJson(TABLE)).value_or(Table()).parties;
}

core::BeeRecord Held(std::string id, const std::string& host, TimeStamp now, const std::vector<std::string>& guests) {
  core::BeeRecord party{.id = id};
  party.holder = {
      .id = id, .account = host, .type = 2, .scene = HOME, .theme = "星光夜", .notice = "来玩吧", .create_time = now};
  for (const std::string& account : guests) party.member_list[account] = {.account = account, .join_time = now};
  // The list is keyed by account, so a host also named among the guests is still one member; two
  // other guests make three.
  party.member_list[host] = {.account = host, .join_time = now};
  // Runs after the host is added, so that she too is entered and dressed.
  for (auto& [account, member] : party.member_list) {
    member.enter_time = now;
    member.wearing = std::vector<int>{150001, 130001, 410001, 290001};
  }
  for (const core::BeeGameType type : core::BEE_GAME_LIST) party.game[type] = {.id = type};
  return party;
}

}  // namespace perlan::client::party
