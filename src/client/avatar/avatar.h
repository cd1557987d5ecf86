// Costumes: drawing figures, the wardrobe and the make-up room.
#pragma once

#include "client/group.h"
#include "core/avatar/constants.h"
#include "host/figure.h"

namespace perlan::client {

class Avatar final : public Group {
 public:
  using Group::Group;

  void CheckNewCostumeStatus(bool force = false);

  std::string GetRandomExpression();
  host::AvatarPartList GetExpressionImageList(const std::vector<int>& worn, std::string_view expression,
                                              bool noShadow) const;
  host::ImageStack GetCostumeIcon(int costumeId) const;
  std::vector<int> MakeSureUnderWearing(const std::vector<int>& worn, Sex sex, Age age) const;
};

}  // namespace perlan::client
