/*
 * Keeps the album size and the photo frames directly in the player's data; a frame has to be in
 * the owned list before it can be worn.
 */
#include "core/rules.h"

namespace perlan::core {

int MeProfile::GetAlbumCount() const { return player().tbBaseAttrib.nAlbumExtendCount + PLAYER_ALBUM_FREE_MAX_PHOTO; }

void MeProfile::AddBuyAlbumCount() { ++player().tbBaseAttrib.nAlbumExtendCount; }

const PhotoFrames& MeProfile::GetPhotoFrame() const { return player().tbPhotoFrame; }

bool MeProfile::AddPhotoFrame(int frameId) {
  std::vector<int>& owned = player().tbPhotoFrame.tbList;
  if (Contains(owned, frameId)) return false;
  owned.push_back(frameId);
  return true;
}

bool MeProfile::WearPhotoFrame(std::optional<int> frameId) {
  PhotoFrames& frames = player().tbPhotoFrame;
  // An empty frameId skips the ownership test and clears nWear below.
  if (frameId && !Contains(frames.tbList, *frameId)) return false;
  frames.nWear = frameId;
  core().Get<Me>().SetUpdatePublic();
  return true;
}

}  // namespace perlan::core
