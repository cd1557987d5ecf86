// Reads a settings file whose texts may hold placeholders.
#pragma once

#include <vector>

#include "core/core.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::core {

// As SettingsReader::ForEachRow, with the placeholders replaced in every cell.
template <class Row, class Visit>
void ForEachTextRow(const View& core, std::string_view path, Visit visit) {
  core.settings.ForEachRecord(path, [&](const Value& cells, const Place& place) {
    visit(Decode<Row>(core.Get<Player>().TransformStringInTable(cells), place), place);
  });
}

template <class Row>
std::vector<Row> TextRows(const View& core, std::string_view path) {
  std::vector<Row> rows;
  ForEachTextRow<Row>(core, path, [&](Row row, const Place&) { rows.push_back(std::move(row)); });
  return rows;
}

}  // namespace perlan::core
