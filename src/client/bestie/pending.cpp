#include "client/bestie/bestie.h"

namespace perlan::client {

std::optional<BestieRenamePrice> Bestie::GetChangeNamePrice() const { return BestieRenamePrice{}; }

int Bestie::GetHealthPoint() const { return -1; }

bool Bestie::Exchange(ItemType, int, int, bool) { return false; }
LevelProgress Bestie::GetBestieTreeLevel() const { return {}; }
const BestieTree* Bestie::GetBestieTree() const { return nullptr; }
const BestieHealthLevel* Bestie::GetHealthLevel() const { return nullptr; }
bool Bestie::ChangeName(const std::string&) { return false; }
void Bestie::SetShowBestieCoin(bool shown) { showBestieCoin_ = shown; }

}  // namespace perlan::client
