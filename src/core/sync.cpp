#include "core/sync.h"

#include "core/rules.h"

namespace perlan::core {
namespace {

template <class Rows>
std::vector<ProtocolMessage> ListRows(const Rows& rows) {
  std::vector<ProtocolMessage> list;
  for (const auto& [name, row] : rows) list.push_back({name, row.blank()});
  return list;
}

std::string NoRow(std::string_view table, std::string_view name) {
  return Text(table, " sync协议\"", name, "\"的处理函数格式不正确！");
}

}  // namespace

bool Sync::c2sSignBusy(std::string_view protocol) { return player().tbSignBusy.emplace(protocol).second; }

bool Sync::s2cRemoveBusy(std::string_view protocol) {
  player().tbSignBusy.erase(std::string(protocol));
  return true;
}

bool Sync::IsSignBusy(std::string_view protocol) const { return player().tbSignBusy.contains(protocol); }

Verdict Sync::Sync2Server(TimeStamp now, std::string_view name, const Value& data) {
  if (!BeginRule()) return false;
  const ActionRow* row = Find(actions_, name);
  if (!row) {
    core.log.Warning(NoRow("c2s", name), host::WarningKind::UnknownAction);
    return false;
  }
  try {
    return row->rule(now, data, Place(name));
  } catch (const DecodeError& error) {
    core.log.Warning(Text("unreadable action: ", error.what()), host::WarningKind::UnreadableAction);
    return false;
  }
}

Delivery Sync::Sync2Client(std::string_view name, const Value& data) {
  const bool loggedIn = BeginRule();
  const MessageRow* row = Find(messages_, name);
  if (!row) {
    core.log.Warning(NoRow("s2c", name), host::WarningKind::UnknownMessage);
    return {};
  }
  Delivery delivery;
  try {
    delivery.data = row->decode(data, Place(name));
  } catch (const DecodeError& error) {
    core.log.Warning(Text("unreadable message: ", error.what()), host::WarningKind::UnreadableMessage);
    if (loggedIn && row->release) row->release();
    return {};
  }
  if (loggedIn) delivery.verdict = row->rule(delivery.data);
  return delivery;
}

std::vector<ProtocolMessage> Sync::ListActions() const { return ListRows(actions_); }

std::vector<ProtocolMessage> Sync::ListMessages() const { return ListRows(messages_); }

bool Sync::BeginRule() {
  if (!core.me.GetPlayer()) return false;
  core.me.ResetUpdatePublic();
  return true;
}

void Sync::AddAction(std::string_view name, Value (*blank)(), ActionRule rule) {
  Ensure(actions_.emplace(name, ActionRow{blank, std::move(rule)}).second, Text("two rules for the action ", name));
}

void Sync::AddMessage(std::string_view name, MessageRow row) {
  Ensure(messages_.emplace(name, std::move(row)).second, Text("two rules for the message ", name));
}

}  // namespace perlan::core
