// The size of the player's album, and the photo frames.
#pragma once

#include "core/group.h"
#include "core/player/attributes.h"

namespace perlan::core {

class MeProfile : public Rules<MeProfile, CorePart> {
 public:
  using Rules::Rules;

  // The free slots and the bought ones.
  int GetAlbumCount() const;
  void AddBuyAlbumCount();

  const PhotoFrames& GetPhotoFrame() const;
  // False when it is owned already.
  bool AddPhotoFrame(int frameId);
  // Nothing takes the frame off.
  bool WearPhotoFrame(std::optional<int> frameId);
};

}  // namespace perlan::core
