// The table of server messages. Each runs its shared rule first, and then its handler with the rule's result.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/lists.h"
#include "base/protocol.h"
#include "client/game.h"
#include "client/group.h"
#include "core/sync.h"

namespace perlan::client {

// What a message's handler may take: see Protocol::Add. `Handler` is the callable, with a method's owner after it.
template <class Data, class Result, class... Handler>
concept Handles = std::is_invocable_v<Handler..., const Data&, Outcome<Result>> ||
    std::is_invocable_v<Handler..., Data&&, Outcome<Result>> || std::is_invocable_v<Handler..., const Data&> ||
    std::is_invocable_v<Handler..., Data&&> || std::is_invocable_v<Handler...>;

class Protocol;

// The way to deliver a server message: through its rule, then its handler. The game makes one, for the runtime's
// entry from the host alone, so that no message reaches the rules but what the link brought.
class ProtocolDispatch {
 public:
  // Spelled out, so that no cast of a pointer's bits makes one.
  ProtocolDispatch(const ProtocolDispatch& other) : protocol_(other.protocol_) {}
  ProtocolDispatch& operator=(const ProtocolDispatch&) = delete;

  void OnProtocol(std::string_view name, const Value& data) const;

 private:
  friend class Game;
  explicit ProtocolDispatch(Protocol& protocol) : protocol_(&protocol) {}

  Protocol* protocol_;
};

// The typed front of the table of server messages. It holds nothing of the protocol's: an explicit specialisation of
// its templates is a member of this class, and reaches no more than any caller of them does.
class HandlerRows {
 public:
  // A handler takes (data, rule result), (data) or nothing; the result is false or absent when the rule refused, and
  // while nobody is logged in. The data is the record that the rule saw and may have changed, and that an async drop
  // of the rule may still hold and change: a handler reads it const, or takes an rvalue of its own to move from, which
  // is the record itself once nothing else holds it.
  template <class Data, class Result, class Handler>
  requires Handles<Data, Result, const Handler&>
  void Add(Message<Data, Result> message, Handler handler) {
    AddRow(message.name, [handler](const core::Delivery& delivery) { Deliver<Data, Result>(delivery, handler); });
  }

  template <class Data, class Result, class Owner, class Method>
  requires Handles<Data, Result, Method, Owner*>
  void Add(Message<Data, Result> message, Owner* owner, Method method) {
    AddRow(message.name,
           [owner, method](const core::Delivery& delivery) { Deliver<Data, Result>(delivery, method, owner); });
  }

  template <class Data, class Result>
  void AddRuleOnly(Message<Data, Result> message) {
    AddRow(message.name, {});
  }

 protected:
  using Row = std::function<void(const core::Delivery&)>;

  HandlerRows() = default;
  ~HandlerRows() = default;
  HandlerRows(const HandlerRows&) = delete;
  HandlerRows& operator=(const HandlerRows&) = delete;

 private:
  template <class Data, class Result, class... Handler>
  static void Deliver(const core::Delivery& delivery, const Handler&... handler) {
    const Data& data = *static_cast<const Data*>(delivery.data.get());
    if constexpr (std::is_invocable_v<const Handler&..., const Data&, Outcome<Result>>) {
      std::invoke(handler..., data, delivery.verdict.As<Result>());
    } else if constexpr (std::is_invocable_v<const Handler&..., Data&&, Outcome<Result>>) {
      std::invoke(handler..., Own<Data>(delivery), delivery.verdict.As<Result>());
    } else if constexpr (std::is_invocable_v<const Handler&..., const Data&>) {
      std::invoke(handler..., data);
    } else if constexpr (std::is_invocable_v<const Handler&..., Data&&>) {
      std::invoke(handler..., Own<Data>(delivery));
    } else {
      std::invoke(handler...);
    }
  }

  // The record itself when only the delivery holds it, else a copy: an async drop keeps what its rule gave it.
  template <class Data>
  static Data Own(const core::Delivery& delivery) {
    Data& data = *static_cast<Data*>(delivery.data.get());
    if (delivery.data.use_count() == 1) return std::move(data);
    return data;
  }

  virtual void AddRow(std::string_view name, Row row) = 0;
};

class Protocol final : public Group, public HandlerRows {
 public:
  static constexpr int SLOT = 7;
  Protocol(Game& game, CoreWriter rules) : Group(game), rules_(rules) {}

  // In name order.
  std::vector<std::string> ListMessages() const;
  bool Receives(std::string_view name) const { return handlers_.contains(name); }

 private:
  friend class ProtocolDispatch;
  void OnProtocol(std::string_view name, const Value& data);
  void AddRow(std::string_view name, Row row) override;

  const CoreWriter rules_;
  core::NameTable<Row> handlers_;
};

inline void ProtocolDispatch::OnProtocol(std::string_view name, const Value& data) const {
  protocol_->OnProtocol(name, data);
}

}  // namespace perlan::client
