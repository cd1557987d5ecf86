/*
 * OnProtocol looks a server message up by name in the table that AddRow fills. A name without a
 * row is logged and dropped before any rule runs.
 */
#include "client/runtime/protocol.h"

#include <algorithm>

#include "base/text.h"
#include "client/game.h"
#include "core/view.h"

namespace perlan::client {

void Protocol::OnProtocol(std::string_view name, const Value& data) {
  const Row* handler = Find(handlers_, name);
  if (!handler) {
    game.host.log.Warning(Text("服务器协议\"", name, "\"无法识别！！！可能会导致不一致。"),
                          host::WarningKind::UnknownMessage);
    return;
  }
  const core::Delivery delivery = rules_.MutableCore().Sync2Client(name, data);
  // AddRuleOnly leaves an empty row, which would throw if it were called.
  if (delivery.data && *handler) (*handler)(delivery);
}

std::vector<std::string> Protocol::ListMessages() const {
  std::vector<std::string> names = Keys(handlers_);
  std::sort(names.begin(), names.end());
  return names;
}

void Protocol::AddRow(std::string_view name, Row row) {
  Ensure(handlers_.emplace(name, std::move(row)).second, Text("two handlers for the message ", name));
}

}  // namespace perlan::client
