/*
 * Collects the cell's layers from tag 0 up to and including lastTag, leaving no key in the map for
 * a layer without an object.
 */
#include "support/client/cell_parts.h"

#include "base/text.h"

namespace perlan::client {

std::map<int, std::string> CellParts(const standin::Control& list, int cell, int lastTag) {
  std::map<int, std::string> parts;
  for (int tag = 0; tag <= lastTag; ++tag) {
    const standin::CellLayer layer = list.Layer(cell, tag);
    if (!layer.object) continue;
    parts[tag] = layer.Words().empty() ? layer.Picture() : Text(layer.Picture(), " ", layer.Words());
  }
  return parts;
}

}  // namespace perlan::client
