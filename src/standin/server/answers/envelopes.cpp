// Red envelopes in public chat, shared by everyone online, and the fixed-time welfare.
#include <algorithm>

#include "common/time.h"
#include "core/me/me.h"
#include "core/red_envelope/red_envelope.h"
#include "standin/server/answers/social.h"
#include "standin/server/game_server.h"

namespace perlan::standin {
namespace {

// What an envelope holds: all of it, in the one field of its kind.
RedEnvelopeShare ContentOf(const RedEnvelopeRecord& envelope, const RedEnvelopeSetting* kind) {
  const Number money1 = envelope.bSystem ? envelope.nMoney1 : kind ? kind->content_money1 : 0;
  const Number energy = envelope.bSystem ? envelope.nEnergy : kind ? kind->content_energy : 0;
  const Number money2 = envelope.bSystem ? envelope.nMoney2 : kind ? kind->content_money2 : 0;
  if (money1 > 0) return {.money1 = money1};
  if (energy > 0) return {.energy = energy};
  return {.money2 = money2};
}

Number AmountOf(const RedEnvelopeShare& share) {
  return share.money1.value_or(0) + share.energy.value_or(0) + share.money2.value_or(0);
}

// What is left of an envelope's content goes out in whole shares, the last one taking the rest. Each share holds at
// least one while the content lasts, and none takes what the shares after it need, so that all of them together pay
// out the content and no more.
RedEnvelopeShare NextShare(const RedEnvelopeRecord& envelope, const RedEnvelopeSetting* kind, RandomBase& random) {
  RedEnvelopeShare share = ContentOf(envelope, kind);
  Number given = 0;
  for (const RedEnvelopeGrab& grab : envelope.tbGrab) given += AmountOf(grab.reward);
  const Number left = std::max<Number>(0, AmountOf(share) - given);
  const int sharesLeft = std::max(1, envelope.nNumber - envelope.nGrab);
  const int mean = FloorToInt(left / sharesLeft);
  const Number spare = std::max<Number>(std::min<Number>(left, 1), left - (sharesLeft - 1));
  const Number amount = sharesLeft == 1 ? left : std::min<Number>(spare, random.Random(1, std::max(1, 2 * mean - 1)));
  for (std::optional<Number>* field : {&share.money1, &share.energy, &share.money2}) {
    if (*field) *field = amount;
  }
  return share;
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

// Whom a look at an envelope of another academy is shown: its sender, and those who took a share of it while they
// were in that academy.
bool IsOwn(const RedEnvelopeRecord& envelope, const std::string& account) {
  return envelope.sAccount == account || HasGrabbed(envelope, account);
}

RedEnvelopeAnswer Grab(GameServer& server, const RedEnvelopeGrabOrder& order) {
  Lobby& lobby = server.lobby();
  std::vector<RedEnvelopeRecord> envelopes = lobby.Envelopes();
  const auto found = std::find_if(envelopes.begin(), envelopes.end(), [&](const RedEnvelopeRecord& envelope) {
    return envelope.sRedEnvelopeNo == order.sRedEnvelopeNo;
  });
  if (found == envelopes.end()) return {.status = RED_ENVELOPE_ERROR, .time = server.Now()};
  RedEnvelopeRecord& envelope = *found;
  const std::string& self = server.account();
  // An academy's envelope is for its members alone, and so is a look at it, but for the player's own.
  if (envelope.sGuildId && envelope.sGuildId != AcademyOf(server) && !(order.bNoGrab && IsOwn(envelope, self)))
    return {.status = RED_ENVELOPE_GUILD_MISMATCHING, .time = server.Now()};
  // Success means a share was taken now: a look, or a second tap, gets the envelope without one.
  if (order.bNoGrab || HasGrabbed(envelope, self))
    return {.status = RED_ENVELOPE_ERROR, .info = envelope, .time = server.Now()};
  if (envelope.nGrab >= envelope.nNumber) return {.status = RED_ENVELOPE_LATE, .info = envelope, .time = server.Now()};
  const RedEnvelopeSetting* kind = server.core.Get<core::RedEnvelope>().GetRedEnvelopeSetting(envelope.nId);
  // A welfare envelope goes to the members who earned welfare points today.
  if (!envelope.bSystem && kind && kind->IsWelfare() && WelfarePointOf(server) <= 0)
    return {.status = RED_ENVELOPE_NEED_WELFARE_POINT, .info = envelope, .time = server.Now()};
  const PlayerFace face = Self(server);
  envelope.tbGrab.push_back({{.sName = face.name,
                              .sPortrait = PortraitOf(lobby, face.account),
                              .nRank = server.core.Get<core::Me>().GetBaseAttrib().nRank,
                              .nPhotoFrame = face.photo_frame,
                              .nSex = face.sex},
                             face.account,
                             NextShare(envelope, kind, server.random),
                             server.Now()});
  ++envelope.nGrab;
  const RedEnvelopeRecord after = envelope;
  lobby.WriteEnvelopes(envelopes);
  return {.status = RED_ENVELOPE_SUCESS, .info = after, .time = server.Now()};
}

// A player's own envelope is paid by the rule and handed out here, in public chat or in her academy's. Each share
// holds at least one of the content. The academy's welfare envelope takes the welfare's own way, whatever channel
// the order names.
RedEnvelopeCreated Create(GameServer& server, const RedEnvelopeOrder& order) {
  const RedEnvelopeSetting* kind = server.core.Get<core::RedEnvelope>().GetRedEnvelopeSetting(order.id);
  if (kind && kind->IsWelfare()) return HandOutWelfare(server, order);
  RedEnvelopeCreated answer;
  answer.id = order.id;
  answer.time = server.Now();
  const int number = order.number.value_or(0);
  if (!kind || number < 1 || number > kind->limit || number > AmountOf(ContentOf({}, kind))) return answer;
  const RedEnvelopeRecord envelope = EnvelopeFrom(server, order.id, order.msg, number);
  if (order.type == RED_ENVELOPE_CHANNEL_TYPE_ALL) {
    answer.info = server.lobby().HandOut(envelope);
  } else if (order.type == RED_ENVELOPE_CHANNEL_TYPE_GUILD) {
    answer.info = HandOutInAcademy(server, envelope);
  }
  if (answer.info) answer.status = RED_ENVELOPE_SUCESS;
  return answer;
}

}  // namespace

RedEnvelopeRecord EnvelopeFrom(GameServer& server, int id, const std::string& msg, int number) {
  const PlayerFace face = Self(server);
  return {.sAccount = face.account,
          .nId = id,
          .sMsg = server.KeepText(msg).value_or(""),
          .nNumber = number,
          .tbSender = RedEnvelopeSender{{.sName = face.name,
                                         .sPortrait = PortraitOf(server.lobby(), face.account),
                                         .nRank = server.core.Get<core::Me>().GetBaseAttrib().nRank,
                                         .nPhotoFrame = face.photo_frame,
                                         .nSex = face.sex},
                                        face.vip,
                                        face.chat_pop}};
}

void AnswerEnvelopes(const Backend& backend) {
  GameServer& server = backend.server;
  Lobby& lobby = server.lobby();
  server.On(action::CREATE_RED_ENVELOPE, [&server](const RedEnvelopeOrder& order) {
    server.Send(message::CREATE_RED_ENVELOPE, Create(server, order));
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
    const FixedTimeWelfareSetting* welfare = server.core.Get<core::RedEnvelope>().GetFixedTimeWelfareSetting(claim.id);
    if (!welfare) return;
    const Number money2 = server.random.Random(FloorToInt(welfare->min_money2), FloorToInt(welfare->max_money2));
    server.Send(message::FIXED_TIME_WELFARE, {.id = claim.id, .money2 = money2});
  });
}

}  // namespace perlan::standin
