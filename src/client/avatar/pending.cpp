/*
 * Gives these Avatar methods empty bodies: the status check does nothing, and the others return an
 * empty value whatever they are given.
 */
#include "client/avatar/avatar.h"

namespace perlan::client {

void Avatar::CheckNewCostumeStatus(bool) {}

std::string Avatar::GetRandomExpression() { return {}; }

host::AvatarPartList Avatar::GetExpressionImageList(const std::vector<int>&, std::string_view, bool) const {
  return {};
}

host::ImageStack Avatar::GetCostumeIcon(int) const { return {}; }

std::vector<int> Avatar::MakeSureUnderWearing(const std::vector<int>&, Sex, Age) const { return {}; }

}  // namespace perlan::client
