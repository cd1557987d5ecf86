/*
 * Definitions that give nothing or an empty text, whatever theme or channel is passed.
 */
#include "client/share/share.h"

namespace perlan::client {

std::optional<ShareComment> Share::GetEstimateComment(int) { return std::nullopt; }

std::string Share::ShareUrl() const { return {}; }

std::string Share::Get2DCodePath(std::string_view) const { return {}; }

}  // namespace perlan::client
