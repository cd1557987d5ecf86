/*
 * Looks editions up by name in the EDITIONS table and puts the chosen one's marks on a host.
 */
#include "standin/host/editions.h"

#include "base/error.h"
#include "base/text.h"
#include "standin/host/host.h"

namespace perlan::standin {

std::vector<std::string> EditionNames() {
  std::vector<std::string> names;
  for (const Edition& edition : EDITIONS) names.emplace_back(edition.name);
  return names;
}

const Edition& FindEdition(std::string_view name) {
  for (const Edition& edition : EDITIONS) {
    // The match is exact, so "Store" doesn't find "store".
    if (edition.name == name) return edition;
  }
  Fail(Text("there is no edition \"", name, "\": the editions are ", Join(EditionNames(), ", ")));
}

void UseEdition(Host& host, const Edition& edition) {
  host.app.device.sOemString = std::string(edition.oem);
  host.config.pending = edition.review;
  // Set in memory only: nothing is stored on the disk here.
  host.app.data.bStarterEdition = edition.starter;
  host.channel.developerEdition = edition.developer;
}

}  // namespace perlan::standin
