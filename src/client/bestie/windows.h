// The windows of besties.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/ui/window_id.h"
#include "core/bestie/pair.h"

namespace perlan::client {

// A photo of the album as the album's windows share it: the entry of the pair's record itself, so that what one window
// changes in it shows in the others until the next record replaces it, or a new photo of an empty slot.
using BestiePhotoRef = std::shared_ptr<core::BestiePhoto>;
using BestiePersonList = std::shared_ptr<std::vector<core::PhotoPerson>>;

inline constexpr WindowId<> UI_BESTIE{"UI_BESTIE"};
inline constexpr WindowId<> UI_BESTIE_LOG{"UI_BESTIE_LOG"};
inline constexpr WindowId<> UI_BESTIE_SHOP{"UI_BESTIE_SHOP"};

class BestiePhotoApi {
 public:
  virtual ~BestiePhotoApi() = default;
  // Draws the slots anew from the pair's record.
  virtual void UpdateList() = 0;
};
inline constexpr WindowId<NoArgs, BestiePhotoApi> UI_BESTIE_PHOTO{"UI_BESTIE_PHOTO"};

struct BestiePhotoArgs {
  BestiePhotoRef photo;
};
// The preview holds the slot's edit lock while it is open; the view shows a saved photo.
inline constexpr WindowId<BestiePhotoArgs> UI_BESTIE_PREVIEW{"UI_BESTIE_PREVIEW"};
inline constexpr WindowId<BestiePhotoArgs> UI_BESTIE_VIEW{"UI_BESTIE_VIEW"};

struct BestieMemberArgs {
  BestiePersonList person_list;                             // changed in place
  std::function<void(const BestiePersonList&)> fnCallback;  // by the close button only
};
inline constexpr WindowId<BestieMemberArgs> UI_BESTIE_MEMBER{"UI_BESTIE_MEMBER"};

struct BestiePhotoEditArgs {
  std::shared_ptr<core::PhotoPerson> person;  // written on confirming
};
inline constexpr WindowId<BestiePhotoEditArgs> UI_BESTIE_PHOTO_EDIT{"UI_BESTIE_PHOTO_EDIT"};

class BestiePhotoBgApi {
 public:
  virtual ~BestiePhotoBgApi() = default;
  virtual void RefreshData() = 0;
};
struct BestiePhotoBgArgs {
  std::function<void(int background)> fnCallback;  // with the background to use
};
inline constexpr WindowId<BestiePhotoBgArgs, BestiePhotoBgApi> UI_BESTIE_PHOTO_BG{"UI_BESTIE_PHOTO_BG"};

}  // namespace perlan::client
