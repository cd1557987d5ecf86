// The stand-in's game server, one session for each link: it has a rule core of its own, serves one client, replays each
// batch of actions with its time stamps, and keeps the saves on the disk. The sessions of a run share one lobby,
// through which what one player sends reaches another, online or not.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/filter.h"
#include "common/texts.h"
#include "core/core.h"
#include "core/player/session.h"
#include "standin/host/world.h"
#include "standin/server/lobby.h"

namespace perlan::standin {

class GameServer {
 public:
  // The one right answer to its captcha, which expires so many seconds after it is shown.
  static constexpr std::string_view CAPTCHA = "2468";
  static constexpr Number CAPTCHA_LIFETIME = 300;

  GameServer(World& world, Seed seed, std::string platform, Lobby& lobby);

  // What the features' answers are written with.

  // Runs after the batch in which the action's rule accepted, with the action's data or without. A later one for the
  // same action replaces the earlier, which is how a test scripts an answer.
  template <class Data, class Result, class Answer>
  void On(Action<Data, Result> action, Answer answer) {
    answers_[std::string(action.name)] = [answer]([[maybe_unused]] const Value& data) mutable {
      if constexpr (std::is_invocable_v<Answer&>) {
        answer();
      } else {
        answer(Decode<Data>(data));
      }
    };
  }
  // For an answer that goes by the record as the action left it, which a later action of its batch may change: `read`
  // runs as the rule accepts, with the action's data, and the work that it gives runs after the batch.
  template <class Data, class Result, class Read>
  void OnAccepted(Action<Data, Result> action, Read read) {
    readers_[std::string(action.name)] = [read](const Value& data) -> std::function<void()> {
      return read(Decode<Data>(data));
    };
  }
  // What the server's own tables must bear out before the action's rule may run, for a rule that grants what only the
  // server can know was earned; `takes` then uses it up, once the rule has accepted. An action that the check turns
  // down, or whose data can't be read as the action's, is refused as the rule would refuse it.
  template <class Data, class Result, class Allows, class Takes>
  void Verify(Action<Data, Result> action, Allows allows, Takes takes) {
    checks_[std::string(action.name)] = {[allows](const Value& data) mutable {
                                           const std::optional<Data> read = TryDecode<Data>(data);
                                           return read && allows(*read);
                                         },
                                         [takes](const Value& data) mutable { takes(Decode<Data>(data)); }};
  }
  // Runs once the role is logged in, for what the server pushes by itself.
  void OnLogin(std::function<void()> push) { loginPushes_.push_back(std::move(push)); }

  // Runs the message's rule here and sends it. Nothing happens while nobody is logged in.
  template <class Data, class Result>
  void Send(Message<Data, Result> message, const std::type_identity_t<Data>& data = {}) {
    SendRaw(message.name, Encode(data));
  }
  void SendRaw(std::string_view name, const Value& data);
  // The same, for an answer that the role's record must bear, such as one that takes a price: sent only when the
  // message's rule takes it here, and false, with nothing sent, when the rule refused it.
  template <class Data, class Result>
  bool Offer(Message<Data, Result> message, const std::type_identity_t<Data>& data) {
    return OfferRaw(message.name, Encode(data));
  }
  bool OfferRaw(std::string_view name, const Value& data);
  // To another role, through its own session's rules, now or at its next login.
  template <class Data, class Result>
  void SendTo(std::string_view account, Message<Data, Result> message, const std::type_identity_t<Data>& data = {}) {
    lobby_.SendTo(account, message.name, Encode(data));
  }
  Lobby& lobby() const { return lobby_; }

  // The lists of events by type name. Those of data/server/events.json go out at every login.
  void SendEvents(const Record& lists);

  TimeStamp Now() const { return world_.Now(); }
  // The rule core reads its settings at the first connection; what needs them before that starts it here.
  void Prepare();
  // That of the role that is logged in, or empty.
  const std::string& account() const { return account_; }
  // What a feature keeps between runs, such as other players' part in it. Null at first.
  Value ReadTable(std::string_view name) const;
  void WriteTable(std::string_view name, const Value& table);

  // Roles.

  // Without a password the server makes one up.
  void AddPlayer(const std::string& account, const Value& save, std::optional<std::string> password = {});
  // Under the next free account; in a merged zone, one that begins with the zone's number.
  core::GameAccount AddPlayer(const Value& save, std::optional<int> mergedZone = {});
  std::optional<core::GameAccount> FindAccount(std::string_view account) const;
  // Which role a user of the channel plays: what the login server is told by "bind" and asked by "auth".
  void Bind(std::string_view user, std::string_view account);
  std::optional<core::GameAccount> FindBoundRole(std::string_view user) const;
  // Zones that run merged on this server behind a login server of their own, which answers a user with every role
  // that the user has on any of them. A role made there has an account of ten characters, the first two its zone's.
  void MergeZone(int zone, std::string_view name);
  // The merged zones, by number, with their names.
  std::map<int, std::string> MergedZones() const;
  void BindMerged(std::string_view user, std::string_view account);
  std::vector<core::GameAccount> FindMergedRoles(std::string_view user) const;
  // Whether a role may bear the name, at its registration and at a rename.
  bool IsLegalName(std::string_view name);
  // What may be kept and handed on of a text that the role wrote for others and that her phone masks before it sends
  // it (Texts::Pass), masked by the words that the phones mask: the chat dictionary's and those the server sends them.
  std::optional<std::string> PassText(std::string_view text, TextLines lines = TextLines::One);
  // The same for a text that the phones send as it was typed and mask only where they show it: the text itself, when
  // every phone can show it.
  static std::optional<std::string> KeepText(std::string_view text, TextLines lines = TextLines::One);
  // As last written, with the batches that a role online has sent since; null for an unknown account.
  Value StoredSave(std::string_view account) const;
  // Writes the save of the role that is logged in, when a batch came since it was last written.
  // The saves are written so when the terminal waits for a command, when one is read and at the logout, not after
  // every batch: a kill of the process loses what the command under way brought, and nothing before it.
  void KeepSave();
  // When a logout last wrote a save, which is the time that it settles at.
  std::optional<TimeStamp> lastSaved;
  // And the role whose save it was.
  std::string lastSavedAccount;

  // The link's side.

  void Connect(std::function<void(const ProtocolMessage&)> toClient);
  void Receive(const ProtocolMessage& message);
  // Logs the role out.
  void Disconnect();

  // For tests.

  // The next answer to the action comes so many seconds late.
  void DelayOnce(std::string_view action, Number seconds) { delays_[std::string(action)] = seconds; }
  // Ends the login from this side.
  void Kick(core::SessionCode reason);
  // Sends a message without running its rule here.
  void Push(std::string_view name, const Value& data);

  bool asksCaptcha = true;
  // A client of an older package is too old to log in or register.
  int oldestPackage = 0;
  int saveParts = 1;
  Value backReward;
  std::deque<Value> scriptedLoginReplies;  // each takes the place of one reply
  std::deque<Value> scriptedRegisterReplies;

  std::vector<ProtocolMessage> received;
  int logins = 0;  // that were let in
  // What a sound client never causes: a refused action, an unreadable request, a rule that threw.
  std::vector<std::string> problems;
  MemoryLog log;

 private:
  SeededRandom seeds_;

 public:
  core::Core core;
  RandomBase random;

 private:
  void Start();
  void Guard(std::string_view what, const std::function<void()>& work);
  void Dispatch(const ProtocolMessage& message);
  void Replay(const Value& data);
  void Drop();
  std::function<void()> ReadAnswer(const SyncRecord& action);
  void Answer(const SyncRecord& action, std::function<void()> read);

  void Login(const core::LoginRequest& request);
  void SendSave(const Value& save, TimeStamp now);
  void PushEvents();
  void Logout();
  void Register(const core::RegisterRequest& request);
  void AskCaptcha();
  void AnswerCaptcha(const Value& answer);
  void FinishRegistration();
  Value NewSave(const core::RegisterRequest& request) const;
  bool PushScripted(std::string_view name, std::deque<Value>& replies);

  World& world_;
  Lobby& lobby_;
  bool started_ = false;
  bool ready_ = false;  // its core started
  std::function<void(const ProtocolMessage&)> toClient_;
  std::string account_;
  bool unkept_ = false;  // a batch came since the save was last written
  int session_ = 0;
  std::optional<core::RegisterRequest> registering_;
  int captchas_ = 0;
  std::optional<TimeStamp> captchaShown_;
  std::optional<FilterDictionary> nameFilter_;
  std::optional<FilterDictionary> chatWords_;
  TextMap<std::function<void(const Value&)>> answers_;
  TextMap<std::function<std::function<void()>(const Value&)>> readers_;
  struct Check {
    std::function<bool(const Value&)> allows;
    std::function<void(const Value&)> takes;
  };
  TextMap<Check> checks_;
  std::vector<std::function<void()>> loginPushes_;
  TextMap<Number> delays_;
};

}  // namespace perlan::standin
