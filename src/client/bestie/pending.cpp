/*
 * Answers with fixed values and posts nothing: no tree, no health level, a health of -1, a default
 * rename price, and false for the shop, rename and build requests. Only the coin switch stores
 * anything.
 */
#include "client/bestie/bestie.h"

namespace perlan::client {

std::optional<BestieRenamePrice> Bestie::GetChangeNamePrice() const { return BestieRenamePrice{}; }

int Bestie::GetHealthPoint() const { return -1; }

bool Bestie::Exchange(core::ItemType, int, int, bool) { return false; }
core::LevelProgress Bestie::GetBestieTreeLevel() const { return {}; }
const core::BestieTree* Bestie::GetBestieTree() const { return nullptr; }
const core::BestieHealthLevel* Bestie::GetHealthLevel() const { return nullptr; }
bool Bestie::ChangeName(const std::string&) { return false; }
bool Bestie::BestieBuild(const core::BestieAcceptance&, Callback) { return false; }
void Bestie::SetShowBestieCoin(bool shown) { showBestieCoin_ = shown; }

}  // namespace perlan::client
