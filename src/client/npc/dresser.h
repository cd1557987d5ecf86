// What the painters of figures need of the costumes: the feature that keeps the costumes hands itself to `Npc`.
#pragma once

#include <string>
#include <string_view>

#include "core/avatar/constants.h"
#include "host/figure.h"

namespace perlan::client {

class Dresser {
 public:
  virtual host::AvatarPartList GetExpressionImageList(const core::WornList& worn, std::string_view expression,
                                                      bool noShadow) const = 0;
  virtual std::string GetRandomExpression() = 0;
  virtual host::ImageStack GetCostumeIcon(int costumeId) const = 0;
  // The underwear that the outfit leaves room for.
  virtual core::WornList MakeSureUnderWearing(const core::WornList& worn, core::Sex sex, core::Age age) const = 0;

 protected:
  ~Dresser() = default;
};

}  // namespace perlan::client
