// The two tables that tie names on the wire to rules, and the dispatch that runs them.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/lists.h"
#include "base/protocol.h"
#include "core/group.h"

namespace perlan::core {

// Rows by their name on the wire. Every message and action looks its row up once or twice, some hundreds of times in a
// login, among hundreds of rows: a hash and one comparison instead of a walk down the names. Lists are sorted by name.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
template <class Row>
using NameTable = std::unordered_map<std::string, Row, NameHash, std::equal_to<>>;

// What a rule answered.
class Verdict {
 public:
  Verdict(bool accepted = false) : accepted_(accepted) {}
  template <class Result>
  Verdict(std::optional<Result> result) : accepted_(result.has_value()) {
    if (result) result_ = std::move(*result);
  }

  explicit operator bool() const { return accepted_; }

  template <class Result>
  Outcome<Result> As() const {
    if constexpr (std::is_same_v<Result, bool>) {
      return accepted_;
    } else {
      const Result* result = std::any_cast<Result>(&result_);
      return result ? Outcome<Result>(*result) : std::nullopt;
    }
  }

 private:
  bool accepted_;
  std::any result_;
};

// A server message after its rule. The rule, its async drop and the client's handler share the one record.
struct Delivery {
  std::shared_ptr<void> data;  // of the message's Data type; null when the message was dropped
  Verdict verdict;
};

class Sync final : public Rules<Sync> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 0;

  // An action's rule takes (now, data), (now), (data) or nothing.
  template <class Data, class Result, class Owner, class Rule>
  void Add(Action<Data, Result> action, Owner* owner, Rule rule) {
    AddAction(action.name, &Blank<Data>, [owner, rule](TimeStamp now, const Value& value, const Place& place) {
      const Data data = Decode<Data>(value, place);
      if constexpr (requires { (owner->*rule)(now, data); }) {
        return Verdict(Outcome<Result>((owner->*rule)(now, data)));
      } else if constexpr (requires { (owner->*rule)(data); }) {
        return Verdict(Outcome<Result>((owner->*rule)(data)));
      } else if constexpr (requires { (owner->*rule)(now); }) {
        return Verdict(Outcome<Result>((owner->*rule)(now)));
      } else {
        return Verdict(Outcome<Result>((owner->*rule)()));
      }
    });
  }

  // A message's rule takes (Data&), (const Data&), nothing, or (std::shared_ptr<Data>) to keep it for an async drop.
  // `release` ends the wait of the request that this message answers; it runs in the rule's place when the message
  // does not decode.
  template <class Data, class Result, class Owner, class Rule>
  void Add(Message<Data, Result> message, Owner* owner, Rule rule, std::function<void()> release = {}) {
    const auto run = [owner, rule](const std::shared_ptr<void>& shared) {
      const auto data = std::static_pointer_cast<Data>(shared);
      if constexpr (requires { (owner->*rule)(*data); }) {
        return Verdict(Outcome<Result>((owner->*rule)(*data)));
      } else if constexpr (requires { (owner->*rule)(data); }) {
        return Verdict(Outcome<Result>((owner->*rule)(data)));
      } else {
        return Verdict(Outcome<Result>((owner->*rule)()));
      }
    };
    AddMessage(message.name, {&Blank<Data>, &Share<Data>, run, std::move(release)});
  }

  // The accept mark: a row without a rule.
  template <class Data>
  void Accept(Action<Data> action) {
    Add(action, this, &Sync::AcceptMark);
  }
  template <class Data>
  void Accept(Message<Data> message) {
    Add(message, this, &Sync::AcceptMark);
  }

  // A request whose only rule is that it is refused until its answer has come.
  template <class Question, class Answer>
  void AddBusyRequest(Action<Question> action, Message<Answer> message) {
    AddAction(action.name, &Blank<Question>, [this, action](TimeStamp, const Value& value, const Place& place) {
      Decode<Question>(value, place);
      return Verdict(c2sSignBusy(action.name));
    });
    const auto release = [this, action](auto&&...) { return Verdict(s2cRemoveBusy(action.name)); };
    AddMessage(message.name, {&Blank<Answer>, &Share<Answer>, release, release});
  }

  // The busy marker of a protocol: setting it is refused while it is set, and no login starts with any.
  bool c2sSignBusy(std::string_view protocol);
  bool s2cRemoveBusy(std::string_view protocol);
  bool IsSignBusy(std::string_view protocol) const;

  void Init() override;

  // Both refuse while no player is current. An unknown name and data that does not decode are reported and refused.
  // Action data is read with the bounds of Place::InAction.
  //
  // A rule that throws anything else is reported and refused as well, and since it may have changed a part of the
  // record before it threw, its player is logged out without a save: the last save stands. A server ends that
  // player's session then; SetCurrentPlayer gives false for the account.
  //
  // An action's time stamp is outside data too. It is refused as unreadable when it is earlier than the login or the
  // player's last accepted action, or later than `clock`, the runner's own clock, by more than the allowed skew of
  // the settings. A server passes its clock; the client's stamp is its clock, which the three-argument form assumes.
  Verdict Sync2Server(TimeStamp now, std::string_view name, const Value& data, TimeStamp clock);
  Verdict Sync2Server(TimeStamp now, std::string_view name, const Value& data) {
    return Sync2Server(now, name, data, now);
  }
  // The delivery may point into `data`, as a login reply's save does: it lasts no longer than the data.
  Delivery Sync2Client(std::string_view name, const Value& data);

  // Every row: its name, and its data with all fields at their defaults.
  std::vector<ProtocolMessage> ListActions() const;
  std::vector<ProtocolMessage> ListMessages() const;

 private:
  using ActionRule = std::function<Verdict(TimeStamp, const Value&, const Place&)>;

  struct ActionRow {
    Value (*blank)();
    ActionRule rule;
  };

  struct MessageRow {
    Value (*blank)();
    std::shared_ptr<void> (*decode)(const Value&, const Place&);
    std::function<Verdict(const std::shared_ptr<void>&)> rule;
    std::function<void()> release;
  };

  template <class Data>
  static Value Blank() {
    return Encode(Data{});
  }
  template <class Data>
  static std::shared_ptr<void> Share(const Value& value, const Place& place) {
    return std::make_shared<Data>(Decode<Data>(value, place));
  }

  bool AcceptMark() const { return true; }
  bool BeginRule();
  void AddAction(std::string_view name, Value (*blank)(), ActionRule rule);
  void AddMessage(std::string_view name, MessageRow row);

  // The stamp's problem, if it has one.
  std::optional<std::string_view> CheckTime(TimeStamp now, TimeStamp clock) const;

  NameTable<ActionRow> actions_;
  NameTable<MessageRow> messages_;
  Number allowedSkew_ = 0;  // seconds
};

}  // namespace perlan::core
