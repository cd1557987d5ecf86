/*
 * Loads the party tables, answers lookups from them and posts the player's party actions. Init
 * fills the tables, and until it has run the lookups find nothing. The pointers and views that the
 * lookups return reach into these tables, so they must not be kept across another Init. Which
 * party is offered comes from the core records, not from the tables.
 */
#include "client/party/party.h"

#include "client/party/scene/party_scene.h"

#include "base/error.h"
#include "client/game.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "common/math.h"
#include "common/settings.h"
#include "core/me/me.h"
#include "core/party/party.h"
#include "core/party/protocol.h"
#include "core/party/record.h"
#include "core/shared/text_rows.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// In the order of PartyChatKind, whose value indexes both this array and chats_:
// PARTY_CHAT_UNFAMILIAR is 2, as is "unfamiliar".
constexpr std::array<std::string_view, 5> CHAT_COLUMNS{"first", "normal", "unfamiliar", "same_sex", "different_sex"};

}  // namespace

void PartyDesc::Describe(Fields& io) {
  io.Required("partyid", partyid);
  io.Optional("desc", desc);
  io.Optional("scene", scene);
  io.Optional("news_title", news_title);
  io.Optional("news_content", news_content);
}

void Party::Register() {
  RegisterPartyScene(game.Get<Scene>());
  // The current party is looked up on each call, so the answer follows a party that begins or ends
  // later. Without a running party it is false.
  game.Get<Scene>().pass.IsPartyScene = [this](std::string_view scene) {
    const core::PartyRecord* party = core.Get<core::Me>().GetCurrentParty();
    return party && GetPartyScene(party->nPartyId) == scene;
  };
}

void Party::Init() {
  // Emptied first, so that rows dropped from the settings do not survive a reload. Of two rows
  // with the same id the later one wins.
  descs_.clear();
  for (PartyDesc row : TextRows<PartyDesc>(core, "/client/party/partydesc.csv")) {
    descs_.insert_or_assign(row.partyid, std::move(row));
  }
  waitresses_.clear();
  core.settings.ForEachRecord("/client/party/waitress.csv", [&](const Value& cells, const Place& place) {
    const std::string scene = Decode<std::string>(cells["scene"], place.Member("scene"));
    waitresses_.insert_or_assign(scene, Decode<NpcRow>(cells, place));
  });
  for (std::vector<std::string>& lines : chats_) lines.clear();
  core.settings.ForEachRecord("/client/party/starchat.csv", [&](const Value& cells, const Place& place) {
    for (size_t kind = 0; kind < CHAT_COLUMNS.size(); ++kind) {
      const Value& cell = cells[CHAT_COLUMNS[kind]];
      // Empty cells are skipped, so the columns may hold different numbers of lines.
      if (!cell.IsNull()) chats_[kind].push_back(Decode<std::string>(cell, place.Member(CHAT_COLUMNS[kind])));
    }
  });
}

const PartyDesc* Party::FindPartyDesc(int partyId) const { return Find(descs_, partyId); }

std::string_view Party::GetPartyScene(int partyId) const {
  const PartyDesc* row = FindPartyDesc(partyId);
  return row ? std::string_view(row->scene) : std::string_view();
}

std::string Party::GetPartyDesc(int partyId) const {
  const PartyDesc* row = FindPartyDesc(partyId);
  return row ? row->desc : std::string();
}

std::optional<int> Party::FirstJoinable() const {
  // The order of the list decides: the first party that passes the rule is taken, even if later
  // ones would pass too.
  for (const auto& [id, entry] : core.Get<core::Party>().GetPartyList()) {
    if (core.Get<core::Party>().CanJoinParty(id)) return id;
  }
  return {};
}

std::optional<int> Party::GetOrderedParty() const {
  if (const core::PartyRecord* running = core.Get<core::Me>().GetCurrentParty()) return running->nPartyId;
  return FirstJoinable();
}

const NpcRow* Party::GetWaitress(std::string_view scene) const { return Find(waitresses_, scene); }

std::string Party::RandomStarChat(PartyChatKind kind) {
  const std::vector<std::string>& lines = chats_.at(kind);
  // A kind without lines is an error in the settings, caught before a line is picked from nothing.
  Ensure(!lines.empty(), Text("/client/party/starchat.csv: no ", CHAT_COLUMNS[kind], " line"));
  return Math::Pick(game.random, lines);
}

bool Party::BeginParty() {
  // Uses FirstJoinable and not GetOrderedParty, which would name the party already running. If
  // none can be joined, nothing is posted and the answer is false.
  const std::optional<int> party = FirstJoinable();
  return party && game.Get<Client>().PostSync(core::action::BEGIN_PARTY, *party, Send::Now);
}

bool Party::DoParty(int popId) { return game.Get<Client>().PostSync(core::action::DO_PARTY, popId); }

bool Party::ChatNpc(bool right) { return game.Get<Client>().PostSync(core::action::CHAT_PARTY_NPC, right); }

bool Party::EndParty() { return game.Get<Client>().PostSync(core::action::END_PARTY); }

}  // namespace perlan::client
