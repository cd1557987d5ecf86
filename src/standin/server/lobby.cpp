/*
 * Carries messages between roles and keeps what the server remembers of them. SendTo hands a
 * message to the role's session, to a member of the population, or to a file that TakeWaiting
 * later empties; for an unknown account it is dropped. Social records, recent public lines and
 * envelopes are JSON tables read and written back whole, so a change must start from a fresh read.
 * Operations that both store and tell store first, so that whoever hears of a change finds it
 * there. The session list and the counts of waiting lines live in memory alone.
 */
#include "standin/server/lobby.h"

#include <algorithm>

#include "base/codec.h"
#include "base/text.h"
#include "client/chat/chat.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/player/player_info.h"
#include "core/relation/protocol.h"
#include "standin/server/game_server.h"
#include "standin/server/population.h"

namespace perlan::standin {
namespace {

std::string SocialTable(std::string_view account) { return Text("server/social/", account, ".json"); }
std::string WaitingTable(std::string_view account) { return Text("server/waiting/", account, ".json"); }
constexpr std::string_view CHANNEL_TABLE = "server/channel.json";
constexpr std::string_view ENVELOPE_TABLE = "server/envelopes.json";
// As many public lines as the chat screen is given when it opens.
constexpr int RECENT_LINES = 20;
// The phone keeps this many of a peer's newest lines, and a line that waits for it no more. A role's file lets each
// sender's grow to twice as many before it keeps the newest, so that one who writes on and on costs a reading of the
// file for every so many lines, not for each.
constexpr std::size_t KEPT_LINES = client::ChatHistory::MAX_CHAT_NUM;
constexpr std::size_t WAITING_LINES = 2 * KEPT_LINES;

// How many private lines of each sender wait among these messages.
TextMap<std::size_t> CountLines(const List& waiting) {
  // A sender whose entry has no list still gets a count, of 0. Messages of another name, or whose
  // data is no record, add nothing.
  TextMap<std::size_t> senders;
  for (const Value& message : waiting) {
    const Record* data = message["data"].AsRecord();
    if (message["name"] != Value(core::message::RECV_CHAT.name) || !data) continue;
    for (const auto& [sender, lines] : *data) {
      const List* list = lines["list"].AsList();
      senders[sender] += list ? list->size() : 0;
    }
  }
  return senders;
}

bool Overflows(const TextMap<std::size_t>& senders, std::size_t most) {
  return std::ranges::any_of(senders, [most](const auto& sender) { return sender.second > most; });
}

// Drops the private lines beyond the newest of each sender, and tells whether any went. A message left with no line
// goes whole; one that keeps all its lines, and every other message, stays as it came.
bool DropOldestLines(List& waiting) {
  // Counting is the cheap test: the messages are decoded and rebuilt below only when some sender
  // is over the limit.
  if (!Overflows(CountLines(waiting), KEPT_LINES)) return false;
  TextMap<std::size_t> kept;
  // The walk runs from the newest message back, and `kept` holds how many newer lines of each
  // sender have stayed. Were the limit 3 and a sender's messages 2, 2 and 2 lines long, the newest
  // would keep 2, the middle one its last line, and the oldest none.
  for (auto message = waiting.rbegin(); message != waiting.rend(); ++message) {
    if ((*message)["name"] != Value(core::message::RECV_CHAT.name)) continue;
    std::optional<TextMap<core::ChatLines>> senders = TryDecode<TextMap<core::ChatLines>>((*message)["data"]);
    if (!senders) continue;
    bool changed = false;
    for (auto& [sender, lines] : *senders) {
      std::size_t& count = kept[sender];
      // std::min keeps this unsigned subtraction from wrapping round to a huge room.
      const std::size_t room = KEPT_LINES - std::min(count, KEPT_LINES);
      if (lines.list.size() > room) {
        lines.list.erase(lines.list.begin(), lines.list.end() - static_cast<std::ptrdiff_t>(room));
        changed = true;
      }
      count += lines.list.size();
    }
    if (!changed) continue;
    // One message can carry several senders: those left without lines go, the others stay in it.
    // If none is left, the message becomes a null value, since erasing it here would upset the
    // walk.
    std::erase_if(*senders, [](const auto& sender) { return sender.second.list.empty(); });
    *message = senders->empty() ? Value()
                                : Encode(ProtocolMessage{std::string(core::message::RECV_CHAT.name), Encode(*senders)});
  }
  // Takes out the messages emptied above in one pass, and the order of the rest stays.
  std::erase(waiting, Value());
  return true;
}

// Text that doesn't parse, or parses to something other than a list, gives an empty list.
List ParseList(const host::Codecs& codecs, std::string_view text) {
  std::optional<Value> value = codecs.ParseJson(text);
  List* list = value ? value->AsList() : nullptr;
  return list ? std::move(*list) : List();
}

}  // namespace

// The population gets this lobby before sessions_ and waitingLines_ are built, as they are
// declared after it. Its constructor may therefore keep the reference but not call back.
Lobby::Lobby(World& world) : store(world), clock(world.scheduler), population(std::make_unique<Population>(*this)) {}

// The other players' doings die with them.
Lobby::~Lobby() { clock.Clear(); }

// The list holds bare pointers and owns no session, so each must leave before it is destroyed.
// Entering twice keeps the first place in the order.
void Lobby::Enter(GameServer& session) {
  if (std::find(sessions_.begin(), sessions_.end(), &session) == sessions_.end()) sessions_.push_back(&session);
}

void Lobby::Leave(GameServer& session) { std::erase(sessions_, &session); }

GameServer* Lobby::Online(std::string_view account) const {
  const auto found = std::find_if(sessions_.begin(), sessions_.end(),
                                  [&](const GameServer* session) { return session->account() == account; });
  return found == sessions_.end() ? nullptr : *found;
}

// The order of the checks matters: a member's account that is logged in hears through its session,
// and the population answers for it only while it isn't.
void Lobby::SendTo(std::string_view account, std::string_view name, const Value& data) {
  if (GameServer* session = Online(account)) return session->SendRaw(name, data);
  if (population->IsMember(account)) return population->Hear(account, name, data);
  if (!Exists(account)) return;
  // What waits is a JSON list, which the message joins as text: a role that is away for long would otherwise cost
  // the square of what waits for her.
  const std::string path = WaitingTable(account);
  // Held as a list of one, so that CountLines can read the new message just as it reads a file.
  const List sent{Encode(ProtocolMessage{std::string(name), data})};
  const std::string message = store.services.codecs.WriteJson(sent.front());
  std::string waiting = store.disk.Read(path).value_or("[]");
  // A private line waits among the newest of its sender, as her phone would keep them. Her lines are counted as they
  // come, while her file is as they left it.
  if (name == core::message::RECV_CHAT.name) {
    WaitingLines& counted = waitingLines_[std::string(account)];
    // The length tells whether the counts still fit the file; a new entry has length 0, which even
    // "[]" doesn't match, so the first private line counts what is there.
    if (counted.length != waiting.size()) counted.senders = CountLines(ParseList(store.services.codecs, waiting));
    for (const auto& [sender, lines] : CountLines(sent)) counted.senders[sender] += lines;
    // Were KEPT_LINES 50, a sender's 101st waiting line would end up here and leave her newest 50.
    // Her next 50 single lines would then go in by plain appending, and the one after them would
    // trim again.
    if (Overflows(counted.senders, WAITING_LINES)) {
      List list = ParseList(store.services.codecs, waiting);
      list.push_back(sent.front());
      DropOldestLines(list);
      waiting = store.services.codecs.WriteJson(Value(list));
      // The counts are taken anew from the trimmed list and stored with the length of exactly the
      // text written next, so that they match at the following line.
      counted = {.length = waiting.size(), .senders = CountLines(list)};
      return store.disk.Write(path, waiting);
    }
  }
  // The first message goes between the brackets without a comma: "[]" becomes "[a]", and the
  // branch below then makes it "[a,b]".
  if (waiting == "[]") {
    waiting.insert(1, message);
  } else if (waiting.size() > 2 && waiting.front() == '[' && waiting.back() == ']') {
    waiting.insert(waiting.size() - 1, Text(",", message));
  } else {
    // Text that doesn't begin and end with the brackets, such as one with a line break at its end,
    // can't be spliced and goes through the parser. Where there is no list to read, the new
    // message starts one.
    List list = Decode<std::optional<List>>(store.ReadJson(path)).value_or(List());
    list.push_back(sent.front());
    return store.WriteJson(path, list);
  }
  store.disk.Write(path, waiting);
  // Every message lengthens the file, but only private lines change the counts. Noting the length
  // after other messages too spares the next private line a recount.
  if (const auto counted = waitingLines_.find(account); counted != waitingLines_.end()) {
    counted->second.length = waiting.size();
  }
}

// Reaches the sessions alone: nothing is left waiting for roles that are away, and the population
// doesn't hear it.
void Lobby::SendToAll(std::string_view name, const Value& data, std::string_view except) {
  // A send may log somebody in or out no more than it may change who is here, but walk a copy all the same.
  for (GameServer* session : std::vector<GameServer*>(sessions_)) {
    if (session->account() != except) session->SendRaw(name, data);
  }
}

std::vector<ProtocolMessage> Lobby::TakeWaiting(std::string_view account) {
  // The counts describe a file that is about to go, so they go with it.
  waitingLines_.erase(std::string(account));
  Value waiting = store.ReadJson(WaitingTable(account));
  if (waiting.IsNull()) return {};
  store.disk.Remove(WaitingTable(account));
  // The file may hold up to twice KEPT_LINES of a sender, as SendTo trims it only beyond that;
  // here it is cut to what the phone keeps.
  if (List* list = waiting.AsList()) DropOldestLines(*list);
  return Decode<std::vector<ProtocolMessage>>(waiting);
}

bool Lobby::Exists(std::string_view account) const { return store.ReadJson("server/accounts.json")[account].IsSet(); }

// A role without a table yet reads as an empty record, so callers needn't create one first.
SocialRecord Lobby::ReadSocial(std::string_view account) const {
  return Decode<std::optional<SocialRecord>>(store.ReadJson(SocialTable(account))).value_or(SocialRecord());
}

void Lobby::WriteSocial(std::string_view account, const SocialRecord& record) {
  store.WriteJson(SocialTable(account), Encode(record));
}

// `change` must not alter the same account's record by another call: the copy read here is written
// afterwards and would undo it.
void Lobby::ChangeSocial(std::string_view account, const std::function<void(SocialRecord&)>& change) {
  SocialRecord record = ReadSocial(account);
  change(record);
  WriteSocial(account, record);
}

// An online role is read from her session. For one away, each part of the save that is missing or
// doesn't decode leaves the default of PlayerFace, such as level 1.
std::optional<PlayerFace> Lobby::Face(std::string_view account) const {
  if (const GameServer* session = Online(account)) {
    const core::Me& me = session->core.Get<core::Me>();
    const core::BaseAttrib& base = me.GetBaseAttrib();
    return PlayerFace{.account = std::string(account),
                      .name = me.GetPlayerName(),
                      .sex = me.GetPlayerSex(),
                      .level = base.nLevel,
                      .vip = base.nVipLevel,
                      .fame = base.nFame,
                      .wearing = me.GetWearing(),
                      .photo_frame = me.GetPhotoFrame().nWear,
                      .location = base.tbLocation,
                      .hides_location = me.GetPlayerConfig().bDisableLocation,
                      .refuses_friends = me.GetPlayerConfig().bDisableAddFriend};
  }
  const Value save = store.ReadJson(Text("server/saves/", account, ".json"));
  // Without a save there is no face at all, which callers must tell apart from a face of defaults.
  if (!save.AsRecord()) return std::nullopt;
  PlayerFace face{.account = std::string(account)};
  if (const std::string* name = save["name"].AsText()) face.name = *name;
  if (const std::optional<core::Sex> sex = TryDecode<core::Sex>(save["sex"])) face.sex = *sex;
  if (const auto base = TryDecode<core::BaseAttrib>(save["base"])) {
    face.level = base->nLevel;
    face.fame = base->nFame;
    face.location = base->tbLocation;
  }
  face.photo_frame = TryDecode<int>(save["photo_frame"]["wear"]);
  if (const auto config = TryDecode<core::PlayerConfig>(save["config"])) {
    face.hides_location = config->bDisableLocation;
    face.refuses_friends = config->bDisableAddFriend;
  }
  if (const List* costumes = save["costume"]["list"].AsList()) {
    for (const Value& costume : *costumes) {
      if (costume["wear"].IsSet() && costume["id"].AsNumber())
        face.wearing.push_back(FloorToInt(*costume["id"].AsNumber()));
    }
  }
  // The VIP level isn't read from the save: a member's comes from the population, and another
  // role's stays 0 while she is away.
  if (const PlayerFace* member = population->Find(account)) face.vip = member->vip;
  return face;
}

// Looks one way only, at whether `account` has listed `other`. A save without a black list blocks
// nobody.
bool Lobby::Blocks(std::string_view account, std::string_view other) const {
  if (const GameServer* session = Online(account)) return session->core.Get<core::Me>().GetBlackList(other);
  const Value black = store.ReadJson(Text("server/saves/", account, ".json"))["relation"]["black"];
  return black.AsList() && Contains(*black.AsList(), Value(other));
}

void Lobby::Mail(std::string_view account, core::MailRecord mail) {
  if (!Exists(account)) return;
  // A time already set is kept, which lets the population date its letters in the past.
  if (!mail.time) mail.time = store.Now();
  ChangeSocial(account, [&](SocialRecord& record) {
    // Greetings are counted apart from the letters, so the count doesn't depend on the letter
    // staying in the mailbox.
    if (mail.type == core::MSG_TYPE_PRAISE || mail.type == core::MSG_TYPE_RESPECT) ++record.greetings[mail.type];
    record.mail.push_back(mail);
  });
  // Sent after the record is written. For a member this is what makes Population::Hear plan a
  // reading of the mailbox.
  SendTo(account, "recv_new_msg", 1);
}

// Clears the open request on both sides, as the two may have asked each other. Both records are
// written before either side is told.
void Lobby::MakeFriends(std::string_view a, std::string_view b) {
  if (a == b) return;
  ChangeSocial(a, [&](SocialRecord& record) {
    record.friends.emplace(b);
    record.asked.erase(std::string(b));
  });
  ChangeSocial(b, [&](SocialRecord& record) {
    record.friends.emplace(a);
    record.asked.erase(std::string(a));
  });
  SendTo(a, "sync_friend", Encode(core::FriendSyncRecord{.add = {std::string(b)}}));
  SendTo(b, "sync_friend", Encode(core::FriendSyncRecord{.add = {std::string(a)}}));
}

void Lobby::EndFriendship(std::string_view a, std::string_view b) {
  const bool ofA = ReadSocial(a).friends.contains(b);
  const bool ofB = ReadSocial(b).friends.contains(a);
  if (!ofA && !ofB) return;
  if (ofA) ChangeSocial(a, [&](SocialRecord& record) { record.friends.erase(std::string(b)); });
  if (ofB) ChangeSocial(b, [&](SocialRecord& record) { record.friends.erase(std::string(a)); });
  // Both are told even when only one record named the other, so that neither side's list keeps the
  // friend.
  SendTo(a, "sync_friend", Encode(core::FriendSyncRecord{.del = {std::string(b)}}));
  SendTo(b, "sync_friend", Encode(core::FriendSyncRecord{.del = {std::string(a)}}));
}

std::vector<std::string> Lobby::Accounts() const {
  std::vector<std::string> accounts;
  // Kept in a local because `all` points into it.
  const Value stored = store.ReadJson("server/accounts.json");
  if (const Record* all = stored.AsRecord()) {
    for (const auto& [account, password] : *all) accounts.push_back(account);
  }
  return accounts;
}

}  // namespace perlan::standin

namespace perlan::standin {

void Lobby::Broadcast(const core::ChannelFeedItem& item) {
  std::vector<core::ChannelFeedItem> lines = RecentLines();
  lines.push_back(item);
  // The new item makes 21 lines at most in the usual run, and the oldest goes to bring them back
  // to 20.
  if (lines.size() > RECENT_LINES) lines.erase(lines.begin(), lines.end() - RECENT_LINES);
  store.WriteJson(CHANNEL_TABLE, Encode(lines));
  SendToAll("sync_channel_msg", Encode(item));
}

std::vector<core::ChannelFeedItem> Lobby::RecentLines() const {
  return Decode<std::optional<std::vector<core::ChannelFeedItem>>>(store.ReadJson(CHANNEL_TABLE))
      .value_or(std::vector<core::ChannelFeedItem>());
}

std::vector<core::RedEnvelopeRecord> Lobby::Envelopes() const {
  return Decode<std::optional<std::vector<core::RedEnvelopeRecord>>>(store.ReadJson(ENVELOPE_TABLE))
      .value_or(std::vector<core::RedEnvelopeRecord>());
}

// Replaces the whole table, so the list passed must hold every envelope, not just the changed
// ones.
void Lobby::WriteEnvelopes(const std::vector<core::RedEnvelopeRecord>& envelopes) {
  store.WriteJson(ENVELOPE_TABLE, Encode(envelopes));
}

core::RedEnvelopeRecord Lobby::Keep(core::RedEnvelopeRecord envelope) {
  std::vector<core::RedEnvelopeRecord> envelopes = Envelopes();
  // The number follows from how many are stored: the first is RE100001, and with 7 stored the next
  // is RE100008. Numbers stay unique only as long as no envelope is taken out of the table.
  envelope.sRedEnvelopeNo = Text("RE", 100001 + envelopes.size());
  envelope.tbCreateTime = store.Now();
  envelopes.push_back(envelope);
  WriteEnvelopes(envelopes);
  return envelope;
}

// Keeping comes first, so that the item sent to all already bears its number and time.
core::RedEnvelopeRecord Lobby::HandOut(core::RedEnvelopeRecord envelope) {
  envelope = Keep(std::move(envelope));
  Broadcast(envelope);
  return envelope;
}

}  // namespace perlan::standin
