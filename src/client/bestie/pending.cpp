#include "client/bestie/bestie.h"

namespace perlan::client {

std::optional<BestieRenamePrice> Bestie::GetChangeNamePrice() const { return BestieRenamePrice{}; }
const BestieInfo* Bestie::GetBestieInfo() const { return nullptr; }

int Bestie::GetHealthPoint() const { return -1; }

bool Bestie::Exchange(ItemType, int, int, bool) { return false; }

}  // namespace perlan::client
