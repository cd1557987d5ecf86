/*
 * Stores the guide step as given, so a lower step replaces a higher one.
 */
#include "core/guide/record.h"
#include "core/rules.h"

namespace perlan::core {

int MeGuide::GetGuideInfo() const { return player().guide->nGuideStatus; }

void MeGuide::SetGuideInfo(int step) { player().guide->nGuideStatus = step; }

}  // namespace perlan::core
