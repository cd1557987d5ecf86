// Red envelopes in public chat, shared by everyone online, and the fixed-time welfare.
#include <algorithm>

#include "common/time.h"
#include "core/me/me.h"
#include "core/red_envelope/red_envelope.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"

namespace perlan::standin {
namespace {

// What is left of an envelope's content goes out in whole shares, the last one taking the rest.
RedEnvelopeShare NextShare(const RedEnvelopeRecord& envelope, const RedEnvelopeSetting* kind, RandomBase& random) {
  const Number money1 = envelope.bSystem ? envelope.nMoney1 : kind ? kind->content_money1 : 0;
  const Number energy = envelope.bSystem ? envelope.nEnergy : kind ? kind->content_energy : 0;
  const Number money2 = envelope.bSystem ? envelope.nMoney2 : kind ? kind->content_money2 : 0;
  const Number total = money1 > 0 ? money1 : energy > 0 ? energy : money2;
  Number given = 0;
  for (const RedEnvelopeGrab& grab : envelope.tbGrab) {
    given += grab.reward.money1.value_or(0) + grab.reward.energy.value_or(0) + grab.reward.money2.value_or(0);
  }
  const Number left = std::max<Number>(0, total - given);
  const int sharesLeft = std::max(1, envelope.nNumber - envelope.nGrab);
  const int mean = FloorToInt(left / sharesLeft);
  const Number amount = sharesLeft == 1 ? left : std::max(1, random.Random(1, std::max(1, 2 * mean - 1)));
  if (money1 > 0) return {.money1 = amount};
  if (energy > 0) return {.energy = amount};
  return {.money2 = amount};
}

bool HasGrabbed(const RedEnvelopeRecord& envelope, const std::string& account) {
  return std::any_of(envelope.tbGrab.begin(), envelope.tbGrab.end(),
                     [&](const RedEnvelopeGrab& grab) { return grab.account == account; });
}

// A list tells each player whether a share is still there for them, and when each envelope came.
RedEnvelopeRecord AsListed(const GameServer& server, RedEnvelopeRecord envelope) {
  envelope.bCanGrab = envelope.nGrab < envelope.nNumber && !HasGrabbed(envelope, server.account());
  envelope.time = Time::FormatTimeZone8(server.core.calendar, envelope.tbCreateTime);
  return envelope;
}

RedEnvelopeAnswer Grab(GameServer& server, const RedEnvelopeGrabOrder& order) {
  Lobby& lobby = server.lobby();
  std::vector<RedEnvelopeRecord> envelopes = lobby.Envelopes();
  const auto found = std::find_if(envelopes.begin(), envelopes.end(), [&](const RedEnvelopeRecord& envelope) {
    return envelope.sRedEnvelopeNo == order.sRedEnvelopeNo;
  });
  if (found == envelopes.end()) return {.status = RED_ENVELOPE_ERROR, .time = server.Now()};
  RedEnvelopeRecord& envelope = *found;
  const bool grabbed = HasGrabbed(envelope, server.account());
  // Success means a share was taken now: a look, or a second tap, gets the envelope without one.
  if (order.bNoGrab || grabbed) return {.status = RED_ENVELOPE_ERROR, .info = envelope, .time = server.Now()};
  if (envelope.nGrab >= envelope.nNumber) return {.status = RED_ENVELOPE_LATE, .info = envelope, .time = server.Now()};
  const PlayerFace self = Self(server);
  envelope.tbGrab.push_back(
      {{.sName = self.name,
        .sPortrait = PortraitOf(lobby, self.account),
        .nRank = server.core.me.GetBaseAttrib().nRank,
        .nPhotoFrame = self.photo_frame,
        .nSex = self.sex},
       self.account,
       NextShare(envelope, server.core.red_envelope.GetRedEnvelopeSetting(envelope.nId), server.random),
       server.Now()});
  ++envelope.nGrab;
  const RedEnvelopeRecord after = envelope;
  lobby.WriteEnvelopes(envelopes);
  return {.status = RED_ENVELOPE_SUCESS, .info = after, .time = server.Now()};
}

}  // namespace

void AnswerEnvelopes(const Backend& backend) {
  GameServer& server = backend.server;
  Lobby& lobby = server.lobby();
  server.On(action::CREATE_RED_ENVELOPE, [&server, &lobby](const RedEnvelopeOrder& order) {
    const PlayerFace self = Self(server);
    RedEnvelopeCreated answer;
    answer.id = order.id;
    answer.time = server.Now();
    if (order.type == RED_ENVELOPE_CHANNEL_TYPE_ALL) {
      answer.status = RED_ENVELOPE_SUCESS;
      answer.info = lobby.HandOut({.sAccount = self.account,
                                   .nId = order.id,
                                   .sMsg = order.msg,
                                   .nNumber = order.number.value_or(1),
                                   .tbSender = RedEnvelopeSender{{.sName = self.name,
                                                                  .sPortrait = PortraitOf(lobby, self.account),
                                                                  .nRank = server.core.me.GetBaseAttrib().nRank,
                                                                  .nPhotoFrame = self.photo_frame,
                                                                  .nSex = self.sex},
                                                                 self.vip,
                                                                 self.chat_pop}});
    }
    if (order.type == RED_ENVELOPE_CHANNEL_TYPE_GUILD) answer = HandOutInAcademy(server, order);
    server.Send(message::CREATE_RED_ENVELOPE, answer);
  });
  server.On(action::GRAB_RED_ENVELOPE, [&server](const RedEnvelopeGrabOrder& order) {
    server.Send(message::GRAB_RED_ENVELOPE, Grab(server, order));
  });
  // The academy's list holds the envelopes of the player's own academy alone: her phone asks again for as long as it
  // holds one of another academy's.
  server.On(action::QUERY_RED_ENVELOPE, [&server, &lobby](RedEnvelopeChannel channel) {
    const std::optional<std::string> academy =
        channel == RED_ENVELOPE_CHANNEL_TYPE_GUILD ? AcademyOf(server) : std::nullopt;
    std::vector<RedEnvelopeRecord> list;
    for (const RedEnvelopeRecord& envelope : lobby.Envelopes()) {
      if (channel == RED_ENVELOPE_CHANNEL_TYPE_GUILD ? academy && envelope.sGuildId == academy
                                                     : !envelope.sGuildId.has_value()) {
        list.push_back(AsListed(server, envelope));
      }
    }
    server.Send(message::QUERY_RED_ENVELOPE, {.type = channel, .list = list});
  });
  server.On(action::QUERY_MY_RED_ENVELOPE, [&server, &lobby] {
    std::vector<RedEnvelopeRecord> mine;
    for (const RedEnvelopeRecord& envelope : lobby.Envelopes()) {
      if (envelope.sAccount == server.account() || HasGrabbed(envelope, server.account())) {
        mine.push_back(AsListed(server, envelope));
      }
    }
    server.Send(message::QUERY_MY_RED_ENVELOPE, mine);
  });
  server.On(action::FIXED_TIME_WELFARE, [&server](const FixedTimeWelfareClaim& claim) {
    const FixedTimeWelfareSetting* welfare = server.core.red_envelope.GetFixedTimeWelfareSetting(claim.id);
    if (!welfare) return;
    const Number money2 = server.random.Random(FloorToInt(welfare->min_money2), FloorToInt(welfare->max_money2));
    server.Send(message::FIXED_TIME_WELFARE, {.id = claim.id, .money2 = money2});
  });
}

}  // namespace perlan::standin
