#include "support/client/random_partner.h"

#include <algorithm>

#include "base/text.h"
#include "client/bee/bee.h"
#include "client/bestie/bestie.h"
#include "client/channel/channel.h"
#include "client/chat/chat.h"
#include "client/dress/dress.h"
#include "client/garden/garden.h"
#include "client/gift/gift.h"
#include "client/guild/guild.h"
#include "client/login/login.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "standin/server/addresses.h"
#include "standin/server/answers/social.h"
#include "standin/terminal/driver.h"
#include "support/client/journey.h"

namespace perlan::test {
namespace {

// The channel's user on the partner's phone, bound to its role, so that the partner's own restarts log in to it.
constexpr std::string_view CHANNEL_USER = "random partner";
// One step in this many is a social act, once the first has a role to aim it at.
constexpr int ACT_ONE_IN = 3;
// The partner's waits and pauses are short: the clock is both phones', and the first gets no frames meanwhile.
constexpr Number LONGEST_WAIT = 15;
constexpr std::array<std::string_view, 4> LINES{"你好呀", "一起去派对吗？", "[div color=#F00000]", "😀 明天见"};

// The partners learn the game apart from the players, so that the first's way through it is as it would be alone.
Explored explored;

}  // namespace

RandomPartner::RandomPartner(standin::Host& first, Seed seed, std::string role)
    : host(first, {.data = first.data(), .seed = seed, .now = first.world.Now()}),
      first_(first),
      role_(std::move(role)),
      phone_(host, std::string(ACCOUNT)),
      seeds_(seed),
      rand_(seeds_, seed),
      player_(std::make_unique<RandomPlayer>(host, seed, explored)) {
  host.channel.auth = std::string(CHANNEL_USER);
}

const std::vector<std::pair<std::string_view, RandomPartner::Act>>& RandomPartner::Acts() {
  static const std::vector<std::pair<std::string_view, Act>> acts{
      {"asks to be friends", &RandomPartner::AskFriend},
      {"gives a gift", &RandomPartner::GiveGift},
      {"sends a present", &RandomPartner::SendPresent},
      {"whispers", &RandomPartner::Whisper},
      {"chats in public", &RandomPartner::ChatInPublic},
      {"applies to the party", &RandomPartner::ApplyToParty},
      {"invites to a party", &RandomPartner::InviteToParty},
      {"applies to the academy", &RandomPartner::ApplyToAcademy},
      {"asks to be besties", &RandomPartner::AskBestie},
      {"visits the garden", &RandomPartner::VisitGarden},
      {"votes in the contest", &RandomPartner::VoteInContest},
  };
  return acts;
}

RandomPartner::Stepped RandomPartner::Step() {
  if (!loggedIn_) {
    loggedIn_ = true;
    standin::GameServer& server = host.server;
    server.AddPlayer(std::string(ACCOUNT), RichSave(Text(R"({"name": ")", NAME, R"(", "home": [{"id": 50}]})")));
    server.Bind(CHANNEL_USER, ACCOUNT);
    // On a party day, a party of its own in its villa, to which it can invite the first.
    standin::HoldPartyToday(server, "partner", std::string(ACCOUNT));
    // A friend of a role that has friends; a new role has to ask.
    if (server.FindAccount(role_) && !host.lobby().ReadSocial(role_).friends.empty())
      host.lobby().MakeFriends(role_, ACCOUNT);
    phone_.Login(server.StoredSave(ACCOUNT));
    return {"logs in"};
  }
  const bool inGame = host.IsRunning() && game().core.Get<core::Me>().GetPlayer() != nullptr;
  if (inGame && !Target().empty() && rand_.Random(ACT_ONE_IN) == 1) {
    const auto& [name, act] = Math::Pick(rand_, Acts());
    (this->*act)();
    host.Settle();
    return {std::string(name)};
  }
  std::string command = player_->NextCommand();
  const size_t blank = command.find(' ');
  const std::string_view verb = std::string_view(command).substr(0, blank);
  if ((verb == "wait" || verb == "pause") && blank != std::string::npos) {
    const std::optional<Number> span = standin::ParseDuration(std::string_view(command).substr(blank + 1));
    if (span && *span > LONGEST_WAIT) command = Text(verb, " ", LONGEST_WAIT, "s");
  }
  return {command, phone_.driver.Run(command)};
}

void RandomPartner::End() {
  if (!loggedIn_) return;
  host.Quit();
  if (!host.Uncompared()) return;
  host.link.lag = 0;
  host.Start();
  host.Settle();
  game().Get<client::Login>().LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT,
                                        host.server.FindAccount(ACCOUNT).value());
  host.Settle();
  host.Quit();
}

client::Game& RandomPartner::game() const { return host.game(); }

const client::Game* RandomPartner::FirstGame() const {
  return first_.IsRunning() && first_.game().core.Get<core::Me>().GetPlayer() ? &first_.game() : nullptr;
}

const std::string& RandomPartner::Target() {
  if (!first_.server.account().empty()) target_ = first_.server.account();
  return target_;
}

std::string RandomPartner::TargetName() const {
  const std::optional<standin::PlayerFace> face = host.lobby().Face(target_);
  return face ? face->name : target_;
}

void RandomPartner::AskFriend() { game().Get<client::Relation>().AddFriend(target_); }

void RandomPartner::GiveGift() { game().Get<client::Gift>().SendGift(target_, TargetName(), rand_.Random(3)); }

void RandomPartner::SendPresent() {
  game().Get<client::Gift>().SendPresent({.account = target_, .present_id = rand_.Random(3)});
}

void RandomPartner::Whisper() { game().Get<client::Chat>().SendChat(target_, TargetName(), Math::Pick(rand_, LINES)); }

void RandomPartner::ChatInPublic() {
  game().Get<client::Channel>().SendChannelMsg(std::string(Math::Pick(rand_, LINES)), false, false, false);
}

// The first's party, as the party list shows it; the list is asked for first.
void RandomPartner::ApplyToParty() {
  const std::vector<core::BeeSummary>& parties = game().Get<client::Bee>().GetBeeList().tbBeeList;
  const auto party = std::ranges::find(parties, target_, &core::BeeSummary::account);
  if (party == parties.end()) {
    game().Get<client::Bee>().QueryBeeList();
  } else {
    game().Get<client::Bee>().BeeApply({.bee_id = party->id});
  }
}

// Into the partner's own party, once the server has said which that is.
void RandomPartner::InviteToParty() {
  const core::BeeRecord* party = game().Get<client::Bee>().GetBeeInfo();
  if (!party) {
    game().Get<client::Bee>().QueryBeeInfo();
  } else {
    game().Get<client::Bee>().BeeInvite({.account = target_, .bee_id = party->id});
  }
}

// The academy that the first's card names.
void RandomPartner::ApplyToAcademy() {
  const client::Game* first = FirstGame();
  const core::GuildMembership* membership = first ? first->core.Get<core::Me>().GetPlayerGuildInfo() : nullptr;
  if (membership && membership->sGuildId) game().Get<client::Guild>().RequestJoinGuild(*membership->sGuildId);
}

void RandomPartner::AskBestie() { game().Get<client::Bestie>().BestieApply({.account = target_}); }

void RandomPartner::VisitGarden() {
  game().Get<client::Garden>().SetVisitAccount(target_);
  game().Get<client::Scene>().LoadScene("sh_others_garden");
}

void RandomPartner::VoteInContest() { game().Get<client::Dress>().DressVote(target_, false); }

}  // namespace perlan::test
