/*
 * Defines the guide's operations without effect: nothing is registered, loaded or moved on, and
 * the answers are false.
 */
#include "client/guide/guide.h"

namespace perlan::client {

void Guide::Register() {}
void Guide::Init() {}
void Guide::Refresh() {}
bool Guide::GuideNext(std::optional<int>) { return false; }
bool Guide::RespectPerlan() { return false; }
bool Guide::IsFemaleAt(int) const { return false; }

}  // namespace perlan::client
