// One red envelope as the server sends it: in chat messages, in lists and in the answer to a grab.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/time_stamp.h"
#include "core/constants.h"

namespace perlan::core {

// How a player looks in an envelope's lists.
struct RedEnvelopeFace {
  std::string sName;
  std::optional<std::string> sPortrait;
  int nRank = 1;
  std::optional<int> nPhotoFrame;
  Sex nSex = PLAYER_FEMALE;

  void Describe(auto& io) {
    io.Optional("sName", sName);
    io.Optional("sPortrait", sPortrait);
    io.Optional("nRank", nRank);
    io.Optional("nPhotoFrame", nPhotoFrame);
    io.Optional("nSex", nSex);
  }
};

struct RedEnvelopeSender : RedEnvelopeFace {
  int nVip = 0;
  std::optional<int> nChatPop;

  void Describe(auto& io) {
    RedEnvelopeFace::Describe(io);
    io.Optional("nVip", nVip);
    io.Optional("nChatPop", nChatPop);
  }
};

// Holds one of the three.
struct RedEnvelopeShare {
  std::optional<Number> money1;
  std::optional<Number> energy;
  std::optional<Number> money2;

  void Describe(auto& io) {
    io.Optional("money1", money1);
    io.Optional("energy", energy);
    io.Optional("money2", money2);
    io.Check(money1.value_or(0) >= 0, "money1", "negative");
    io.Check(energy.value_or(0) >= 0, "energy", "negative");
    io.Check(money2.value_or(0) >= 0, "money2", "negative");
  }
};

struct RedEnvelopeGrab : RedEnvelopeFace {
  std::string account;
  RedEnvelopeShare reward;
  TimeStamp time;

  void Describe(auto& io) {
    RedEnvelopeFace::Describe(io);
    io.Required("account", account);
    io.Optional("reward", reward);
    io.Optional("time", time);
  }
};

struct RedEnvelopeRecord {
  std::string sRedEnvelopeNo;
  std::string sAccount;  // the sender's
  int nId = 0;           // its settings row
  // A system envelope has no row and carries its own content.
  bool bSystem = false;
  Number nMoney1 = 0;
  Number nEnergy = 0;
  Number nMoney2 = 0;
  std::optional<std::string> sGuildId;  // absent in the public channel
  std::string sMsg;
  int nNumber = 0;  // shares
  int nGrab = 0;
  std::vector<RedEnvelopeGrab> tbGrab;
  std::optional<RedEnvelopeSender> tbSender;
  TimeStamp tbCreateTime;
  std::string time;  // the same, as the player's own page shows it
  bool bCanGrab = false;

  void Describe(auto& io) {
    io.Required("sRedEnvelopeNo", sRedEnvelopeNo);
    io.Sparse("sAccount", sAccount);
    io.Sparse("nId", nId);
    io.Flag("bSystem", bSystem);
    io.Sparse("nMoney1", nMoney1);
    io.Sparse("nEnergy", nEnergy);
    io.Sparse("nMoney2", nMoney2);
    io.Optional("sGuildId", sGuildId);
    io.Optional("sMsg", sMsg);
    io.Optional("nNumber", nNumber);
    io.Optional("nGrab", nGrab);
    io.Optional("tbGrab", tbGrab);
    io.Optional("tbSender", tbSender);
    io.Optional("tbCreateTime", tbCreateTime);
    io.Sparse("time", time);
    io.Flag("bCanGrab", bCanGrab);
  }
};

}  // namespace perlan::core
