// The windows of the stars.
#pragma once

#include <functional>
#include <optional>

#include "client/star/contact.h"
#include "client/ui/window_id.h"
#include "core/date/settings.h"
#include "core/star/record.h"

namespace perlan::client {

// True keeps the contact book open.
using StarInviteCallback = std::function<bool(const StarContact& contact)>;

struct StarContactArgs {
  std::optional<int> nInvitable;  // a non-datable star, listed first
  std::optional<int> nSelectedStarId;
  StarInviteCallback fnBtnCallback;  // every entry but a locked celebrity can then be invited
};
inline constexpr WindowId<StarContactArgs> UI_STARCONTACT{"UI_STARCONTACT"};

// The whisper screen, on a whisper or on the star's current one; without a partner, a whisper that names an NPC. The
// callback comes from its close button only.
struct StarMessageArgs {
  std::optional<StarContact> tbStar;
  std::optional<int> nMsgId;
  Callback fnCallback;
};
inline constexpr WindowId<StarMessageArgs> UI_MESSAGE{"UI_MESSAGE"};
// A star's whispers, over the whisper screen.
struct StarMessageListArgs {
  StarContact tbStar;
  Callback fnCallback;
};
inline constexpr WindowId<StarMessageListArgs> UI_MESSAGE_LIST{"UI_MESSAGE_LIST"};

// The dress-up screen reopens the contact book itself, with the dressed star selected.
struct StarAvatarArgs {
  StarContact tbStar;
  std::optional<int> nInvitable;
  std::optional<std::vector<int>> tbWearing;  // to start from, in place of what the star wears
};
inline constexpr WindowId<StarAvatarArgs> UI_STARAVATAR{"UI_STARAVATAR"};
inline constexpr WindowId<StarAvatarArgs> UI_STARAVATARDIY{"UI_STARAVATARDIY"};
// A star newly unlocked.
struct StarNotifyArgs {
  core::StarStatus tbStatus;
};
inline constexpr WindowId<StarNotifyArgs> UI_STARNOTIFY{"UI_STARNOTIFY"};
// A celebrity's love diary, and what the celebrity needs to get out of its trouble.
struct StarLoveRecordArgs {
  int nStarId = 0;
  Callback fnCallback;
};
inline constexpr WindowId<StarLoveRecordArgs> UI_STAR_LOVE_RECORD{"UI_STAR_LOVE_RECORD"};
inline constexpr WindowId<StarLoveRecordArgs> UI_STAR_ITEM{"UI_STAR_ITEM"};
// The costumes that a celebrity gives as thanks: its trouble rows that carry one.
struct StarLoveCostumeArgs {
  int nStarId = 0;
  std::vector<core::DateTroubleSetting> tbCostumeList;
  Callback fnCallback;
};
inline constexpr WindowId<StarLoveCostumeArgs> UI_STAR_LOVE_COSTUME{"UI_STAR_LOVE_COSTUME"};

}  // namespace perlan::client
