// The windows of events and VIP packs.
#pragma once

#include <memory>
#include <string>

#include "client/ui/window_id.h"
#include "core/activity/event.h"

namespace perlan::client {

struct EventEntry;

struct FreeOrderArgs {
  Callback fnCallback;  // when the player continues
};
inline constexpr WindowId<FreeOrderArgs> UI_EVENT_IMAGE2{"UI_EVENT_IMAGE2"};

struct ActivityArgs {
  bool upgrade = false;  // open on the full package's page
};
class ActivityApi {
 public:
  virtual ~ActivityApi() = default;
  // Lists the events again.
  virtual void ReloadEvent() = 0;
};
inline constexpr WindowId<ActivityArgs, ActivityApi> UI_ACTIVITY{"UI_ACTIVITY"};

// The event pages that answers refresh.
class BoutiqueApi {
 public:
  virtual ~BoutiqueApi() = default;
  virtual void UpdateBoutique() = 0;
};
class DiscountApi {
 public:
  virtual ~DiscountApi() = default;
  virtual void RefreshDiscount() = 0;
};
class RandomBuyApi {
 public:
  virtual ~RandomBuyApi() = default;
  virtual void refreshPage() = 0;
};
class JigsawApi {
 public:
  virtual ~JigsawApi() = default;
  virtual void ShowReward(int rewardId) = 0;
};
// Every page window and the pager open with an entry of a hub and the number of a page, from 1. The entry's pages
// are in client/activity/pages.h.
struct EventPageArgs {
  std::shared_ptr<const EventEntry> entry;
  int page = 1;
};
inline constexpr WindowId<EventPageArgs> UI_EVENTPAGER{"UI_EVENTPAGER"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW1{"UI_EVENTVIEW1"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW2{"UI_EVENTVIEW2"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW3{"UI_EVENTVIEW3"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW4{"UI_EVENTVIEW4"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW5{"UI_EVENTVIEW5"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW6{"UI_EVENTVIEW6"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW7{"UI_EVENTVIEW7"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW8{"UI_EVENTVIEW8"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW9{"UI_EVENTVIEW9"};
// No page is drawn by it; it is closed with the others.
inline constexpr WindowId<> UI_EVENTVIEW10{"UI_EVENTVIEW10"};
inline constexpr WindowId<EventPageArgs, DiscountApi> UI_EVENTVIEW11{"UI_EVENTVIEW11"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW12{"UI_EVENTVIEW12"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW13{"UI_EVENTVIEW13"};
inline constexpr WindowId<EventPageArgs, BoutiqueApi> UI_EVENTVIEW14{"UI_EVENTVIEW14"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW15{"UI_EVENTVIEW15"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW16{"UI_EVENTVIEW16"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW17{"UI_EVENTVIEW17"};
inline constexpr WindowId<EventPageArgs, RandomBuyApi> UI_EVENTVIEW18{"UI_EVENTVIEW18"};
inline constexpr WindowId<EventPageArgs> UI_EVENTVIEW19{"UI_EVENTVIEW19"};

// A page's picture, large: kind 1 for the cover page, 2 for the picture pages, 3 for the banner page.
struct EventImageArgs {
  std::string sImage;
  int nKind = 1;
};
inline constexpr WindowId<EventImageArgs> UI_EVENT_IMAGE{"UI_EVENT_IMAGE"};

// The board of a jigsaw event, with its copy of the event.
struct JigsawArgs {
  core::EventSetting tbSetting;
};
inline constexpr WindowId<JigsawArgs, JigsawApi> UI_JIGSAW{"UI_JIGSAW"};
inline constexpr WindowId<> UI_JIGSAW_PUZZLE{"UI_JIGSAW_PUZZLE"};  // no screen of its own
inline constexpr WindowId<JigsawArgs> UI_JIGSAW_REWARD{"UI_JIGSAW_REWARD"};

}  // namespace perlan::client
