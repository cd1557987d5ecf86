// What the social answers share: how a player shows in lists, cards and mail.
#pragma once

#include <optional>
#include <string>

#include "core/baby/record.h"
#include "core/player/chat_protocol.h"
#include "core/player/profile_protocol.h"
#include "core/red_envelope/protocol.h"
#include "core/relation/protocol.h"
#include "standin/server/answers.h"
#include "standin/server/lobby.h"

namespace perlan::standin {

// The album photo that is the portrait, if any.
std::optional<std::string> PortraitOf(const Lobby& lobby, std::string_view account);
core::RelatedPlayer Related(const Lobby& lobby, const PlayerFace& face);
// The sender's part of a mail.
core::MailRecord MailFrom(const Lobby& lobby, const PlayerFace& face, core::MsgType type);
// The session's own role, as others see it.
PlayerFace Self(const GameServer& server);
// Whether the other player has the session's role on her black list: then nothing that the role sends reaches her, no
// line, gift, post, greeting or request, and the role hears it as a refusal.
bool BlockedBy(const GameServer& server, std::string_view other);
// What a role is told of a line or a greeting that the other's black list stopped: these have no answer of their own.
inline constexpr std::string_view BLOCKED_NOTICE = "对方已将你加入黑名单，无法与其互动";
// A sample role's academy, as the academies' table names it, takes the role's new account.
void TakeIntoAcademy(GameServer& server, std::string_view role, const std::string& account);
// A sample role's party of the day, as data/server/parties.json has it, held from the moment the role joins; on each
// party day after, the day's is held as the role first asks about parties.
void HoldPartyToday(GameServer& server, std::string_view role, const std::string& account);
// Why a friendship between the player and the other can't start, as the type of the letter that says so: the other
// is unknown, has black-listed the player or, when `asked` a request, refuses them, or her friend list is full.
std::optional<core::MsgType> FriendRefusal(const GameServer& server, const std::optional<PlayerFace>& other,
                                           std::string_view player, bool asked);
// The letter, which names the other.
core::MailRecord FriendRefusalMail(const std::optional<PlayerFace>& other, std::string_view account,
                                   core::MsgType type);
// The id of the session's academy, if it has one.
std::optional<std::string> AcademyOf(GameServer& server);
// The name of the academy that the player belongs to, if any.
std::optional<std::string> AcademyNameOf(GameServer& server, std::string_view account);
// The children that others see on the card, the ladder of baby fans and the academy hall: those of the role playing
// now, or of its save.
std::vector<core::ProfileBaby> Babies(const Lobby& lobby, std::string_view account);
// Those children as the player's record has them.
std::vector<core::BabyAttrib> ChildrenOf(const Lobby& lobby, std::string_view account);
// The session's own welfare points of today in its academy; 0 without one.
Number WelfarePointOf(GameServer& server);
// An envelope of the session's role, without its number yet; no blessing where no phone could show it.
core::RedEnvelopeRecord EnvelopeFrom(GameServer& server, int id, const std::string& msg, int number);
// Into the chat of the session's academy, under the next number; nothing when the role is in none.
std::optional<core::RedEnvelopeRecord> HandOutInAcademy(GameServer& server, core::RedEnvelopeRecord envelope);
// The welfare envelope of the session's academy, of the highest tier that its points reach: its master or an elder
// sends it, once a day, inside the welfare window.
core::RedEnvelopeCreated HandOutWelfare(GameServer& server, const core::RedEnvelopeOrder& order);

}  // namespace perlan::standin
