// The bestie pairs that the server keeps beside the saves: each pair's record, who holds which album slot's edit lock,
// and when each player was last seen, by which a long absence is told.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/bestie/pair.h"
#include "standin/server/game_server.h"

namespace perlan::standin {

struct PhotoLock {
  int index = 0;  // of the pair
  int pos = 0;
  std::string account;

  void Describe(auto& io) {
    io.Required("index", index);
    io.Required("pos", pos);
    io.Required("account", account);
  }
};

// An application that waits in the friend's mailbox, until she takes it up or turns it down.
struct BestieApplicationRecord {
  std::string from;
  std::string to;

  void Describe(auto& io) {
    io.Required("from", from);
    io.Required("to", to);
  }
};

struct BestiePairs {
  int next = 1;
  std::vector<core::BestieRecord> pairs;
  std::vector<PhotoLock> locks;
  TextMap<TimeStamp> seen;
  std::vector<BestieApplicationRecord> applications;
  TextSet parting;  // who asked to part and waits for the bestie's answer

  void Describe(auto& io) {
    io.Optional("next", next);
    io.Optional("pairs", pairs);
    io.Optional("locks", locks);
    io.Optional("seen", seen);
    io.Optional("applications", applications);
    io.Optional("parting", parting);
  }

  core::BestieRecord* Of(std::string_view account);
  // Takes the application out; false when there was none.
  bool TakeApplication(std::string_view from, std::string_view to);
  // Takes the pair out; its record, without "index", is what both are told last.
  core::BestieRecord End(const core::BestieRecord& pair);
  // The lock of the slot, if someone holds it.
  const PhotoLock* Lock(const core::BestieRecord& pair, int pos) const;
  void Release(const core::BestieRecord& pair, int pos);
};

BestiePairs ReadPairs(const World& store);
void WritePairs(World& store, const BestiePairs& pairs);
BestiePairs ReadPairs(const GameServer& server);
void WritePairs(const GameServer& server, const BestiePairs& pairs);
// A pair of long standing, with its tree grown and photos in the album; for the other players of the server.
void PairUp(World& store, const std::string& first, const std::string& second);

// Sends the pair's record to the player, and to the bestie while she is online, each with the other's face.
void TellPair(GameServer& server, const core::BestieRecord& pair);

// What a bestie's letter brings is granted as it is taken: the return gift of an accepted application, a shop gift.
void AnswerBestieMail(GameServer& server, const core::MailRecord& letter, int reply);

}  // namespace perlan::standin
