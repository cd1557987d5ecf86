#include "client/bestie/bestie.h"

namespace perlan::client {

std::optional<BestieRenamePrice> Bestie::GetChangeNamePrice() const { return BestieRenamePrice{}; }

}  // namespace perlan::client
