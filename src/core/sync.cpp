#include "core/sync.h"

#include <algorithm>

#include "core/player/player.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

template <class Rows>
std::vector<ProtocolMessage> ListRows(const Rows& rows) {
  std::vector<const typename Rows::value_type*> sorted;
  sorted.reserve(rows.size());
  for (const auto& row : rows) sorted.push_back(&row);
  std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  std::vector<ProtocolMessage> list;
  list.reserve(sorted.size());
  for (const auto* row : sorted) list.push_back({row->first, row->second.blank()});
  return list;
}

std::string NoRow(std::string_view table, std::string_view name) {
  return Text(table, " sync协议\"", name, "\"的处理函数格式不正确！");
}

// How far ahead of the runner's clock an action may be stamped: the client's clock only estimates the server's.
struct ClockSettings {
  Number allowed_skew = 0;  // seconds

  void Describe(auto& io) {
    io.Required("allowed_skew", allowed_skew);
    io.Check(allowed_skew >= 0, "allowed_skew", "negative");
  }
};

}  // namespace

void Sync::Init() { allowedSkew_ = core().settings.Json<ClockSettings>("/common/sync/clock.json").allowed_skew; }

bool Sync::c2sSignBusy(std::string_view protocol) { return player().tbSignBusy.emplace(protocol).second; }

bool Sync::s2cRemoveBusy(std::string_view protocol) {
  player().tbSignBusy.erase(std::string(protocol));
  return true;
}

bool Sync::IsSignBusy(std::string_view protocol) const { return player().tbSignBusy.contains(protocol); }

Verdict Sync::Sync2Server(TimeStamp now, std::string_view name, const Value& data, TimeStamp clock) {
  if (!BeginRule()) return false;
  const ActionRow* row = Find(actions_, name);
  if (!row) {
    core().log.Warning(NoRow("c2s", name), host::WarningKind::UnknownAction);
    return false;
  }
  if (const std::optional<std::string_view> problem = CheckTime(now, clock)) {
    core().log.Warning(Text("unreadable action: ", name, ".timestamp: ", *problem),
                       host::WarningKind::UnreadableAction);
    return false;
  }
  try {
    Verdict verdict = row->rule(now, data, Place::InAction(name));
    if (verdict) player().tbLastActionTime = now;
    return verdict;
  } catch (const DecodeError& error) {
    // A rule reads all of its data, also what it decodes by itself, before it changes anything.
    core().log.Warning(Text("unreadable action: ", error.what()), host::WarningKind::UnreadableAction);
    return false;
  } catch (const std::exception& error) {
    core().log.Warning(Text("the rule of ", name, " failed, and the player is logged out unsaved: ", error.what()),
                       host::WarningKind::FailedRule);
    core().Get<Player>().Unload();
    return false;
  }
}

// A client that could stamp its actions freely would count a day's allowance on as many days as it likes.
std::optional<std::string_view> Sync::CheckTime(TimeStamp now, TimeStamp clock) const {
  const PlayerInfo& record = player();
  // The last action's time, on the record's first cache line, starts at the login's: only a time that it refuses needs
  // the login's, to say which of the two it goes back past.
  if (now < record.tbLastActionTime) {
    return now < record.tbLoginTime ? "before the login" : "before the last action";
  }
  if (Time::CalcTimeStampDiff(now, clock) > allowedSkew_) return "ahead of the clock";
  return std::nullopt;
}

Delivery Sync::Sync2Client(std::string_view name, const Value& data) {
  const bool loggedIn = BeginRule();
  const MessageRow* row = Find(messages_, name);
  if (!row) {
    core().log.Warning(NoRow("s2c", name), host::WarningKind::UnknownMessage);
    return {};
  }
  Delivery delivery;
  try {
    delivery.data = row->decode(data, Place(name));
  } catch (const DecodeError& error) {
    core().log.Warning(Text("unreadable message: ", error.what()), host::WarningKind::UnreadableMessage);
    if (loggedIn && row->release) row->release();
    return {};
  }
  if (loggedIn) delivery.verdict = row->rule(delivery.data);
  return delivery;
}

std::vector<ProtocolMessage> Sync::ListActions() const { return ListRows(actions_); }

std::vector<ProtocolMessage> Sync::ListMessages() const { return ListRows(messages_); }

bool Sync::BeginRule() {
  if (!core().Get<Me>().GetPlayer()) return false;
  core().Get<Me>().ResetUpdatePublic();
  return true;
}

void Sync::AddAction(std::string_view name, Value (*blank)(), ActionRule rule) {
  Ensure(actions_.emplace(name, ActionRow{blank, std::move(rule)}).second, Text("two rules for the action ", name));
}

void Sync::AddMessage(std::string_view name, MessageRow row) {
  Ensure(messages_.emplace(name, std::move(row)).second, Text("two rules for the message ", name));
}

}  // namespace perlan::core
