// The table of server messages. Each runs its shared rule first, and then its handler with the rule's result.
#pragma once

#include <functional>
#include <string_view>

#include "base/lists.h"
#include "base/protocol.h"
#include "client/group.h"
#include "core/sync.h"

namespace perlan::client {

class Protocol final : public Group {
 public:
  using Group::Group;

  // A handler takes (data, rule result), (data) or nothing. The data is the record that the rule saw and may have
  // changed; the result is false or absent when the rule refused, and while nobody is logged in.
  template <class Data, class Result, class Handler>
  void Add(Message<Data, Result> message, Handler handler) {
    AddRow(message.name, [handler](const core::Delivery& delivery) {
      Data& data = *static_cast<Data*>(delivery.data.get());
      if constexpr (std::is_invocable_v<const Handler&, Data&, Outcome<Result>>) {
        handler(data, delivery.verdict.As<Result>());
      } else if constexpr (std::is_invocable_v<const Handler&, Data&>) {
        handler(data);
      } else {
        handler();
      }
    });
  }

  template <class Data, class Result, class Owner, class Method>
  void Add(Message<Data, Result> message, Owner* owner, Method method) {
    Add(message,
        [owner, method](auto&&... args) -> decltype(void((owner->*method)(args...))) { (owner->*method)(args...); });
  }

  template <class Data, class Result>
  void AddRuleOnly(Message<Data, Result> message) {
    AddRow(message.name, {});
  }

  void OnProtocol(std::string_view name, const Value& data);

  // In name order.
  std::vector<std::string> ListMessages() const;
  bool Receives(std::string_view name) const { return handlers_.contains(name); }

 private:
  using Row = std::function<void(const core::Delivery&)>;

  void AddRow(std::string_view name, Row row);

  core::NameTable<Row> handlers_;
};

}  // namespace perlan::client
