// The random player's partner: a second phone on the same game server, played by random steps of its own and by the
// social acts that one player aims at another, so that the random player meets what a real client sends as well as
// what the other players of the stand-in do by themselves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "standin/host/host.h"
#include "standin/terminal/driver.h"
#include "support/client/random_player.h"
#include "support/client/two_players.h"

namespace perlan::test {

class RandomPartner {
 public:
  static constexpr std::string_view ACCOUNT = "200601";
  static constexpr std::string_view NAME = "随机伙伴";

  // `first` is the random player's phone, `role` the account of the role that it starts with, if any. Where that role
  // has friends already, the partner is one of them.
  RandomPartner(standin::Host& first, Seed seed, std::string role);

  // What a step did, as the script shows it: a command of the terminal for a random step, and what was wrong with it.
  struct Stepped {
    std::string line;
    standin::Driver::Complaint complaint;
  };
  // One step: the first logs the partner in, a few are social acts aimed at the first's role (once it has one), the
  // rest random commands.
  Stepped Step();
  // Logs out with every answer in, and closes the app, so that the two records are compared; a second login if the
  // first had lost its link.
  void End();

  standin::Host host;

 private:
  using Act = void (RandomPartner::*)();
  // What one player does to another, each through the game's own operations and only where the game offers it.
  void AskFriend();
  void GiveGift();
  void SendPresent();
  void Whisper();
  void ChatInPublic();
  void ApplyToParty();
  void InviteToParty();
  void ApplyToAcademy();
  void AskBestie();
  void VisitGarden();
  void VoteInContest();
  static const std::vector<std::pair<std::string_view, Act>>& Acts();

  // The role that the first plays now, or played last.
  const std::string& Target();
  std::string TargetName() const;
  client::Game& game() const;
  // The first's game, while it runs: what the partner reads there is what the game shows it of the first anyway.
  const client::Game* FirstGame() const;

  standin::Host& first_;
  const std::string role_;
  std::string target_;
  client::PlayerPhone phone_;
  standin::SeededRandom seeds_;
  RandomBase rand_;
  std::unique_ptr<RandomPlayer> player_;
  bool loggedIn_ = false;
};

}  // namespace perlan::test
