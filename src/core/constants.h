// The constants that every rule group uses. Those of one feature live with that feature.
#pragma once

#include <string_view>

namespace perlan::core {

// Branches, which select the server family. Core::CURRENT_PLATFORM is the one of this build.
inline constexpr std::string_view PLATFORM_NIXA = "nixa";
inline constexpr std::string_view PLATFORM_TOVASK = "tovask";
inline constexpr std::string_view PLATFORM_PELIO = "pelio";
inline constexpr std::string_view PLATFORM_MARLO = "marlo";
inline constexpr std::string_view PLATFORM_TRUNK = "trunk";

enum Sex : int { PLAYER_FEMALE = 1, PLAYER_MALE = 2 };

constexpr bool IsValid(Sex sex) { return sex == PLAYER_FEMALE || sex == PLAYER_MALE; }

// The `nStatus` of a server answer. A code that isn't listed reads as it is and counts as a failure.
enum MsgStatus : int {
  MSG_STATUS_SUCCESS = 0,
  MSG_STATUS_ERROR = 1,
  MSG_STATUS_SERVER_BUSY = 2,
  MSG_STATUS_PLAYER_NO_EXIST = 3,
  MSG_STATUS_ACCOUNT_NOT_FOUND = 4,
  MSG_STATUS_INVALID_TIME = 5,
  MSG_STATUS_SPACE_TIME_NOT_ENOUGH = 6,
  MSG_STATUS_INVALID_PARAM = 7,
  MSG_STATUS_HAVE_DONE = 8,
  MSG_STATUS_COUNT_NOT_ENOUGH = 9,
  MSG_STATUS_NOT_IN_RANGE = 10,
  MSG_STATUS_PLAYER_NOT_ENOUGH = 11,
  MSG_STATUS_EXIST_BESTIE = 12,
  MSG_STATUS_TARGET_EXIST_BESTIE = 13,
  MSG_STATUS_NOT_BESTIE = 14,
  MSG_STATUS_NO_BESTIE = 15,
  MSG_STATUS_LEVEL_NOT_ENOUGH = 16,
  MSG_STATUS_BESTIE_EXIST_TREE = 17,
  MSG_STATUS_BESTIE_NO_TREE = 18,
  MSG_STATUS_BESTIE_CARE_TYPE_ERROR = 19,
  MSG_STATUS_BESTIE_PHOTO_EDITING = 20,
  MSG_STATUS_BESTIE_PHOTO_NO_POS = 21,
  MSG_STATUS_BESTIE_NO_POS = 22,
  MSG_STATUS_BESTIE_NO_HOME = 23,
};

// Names a change that the server decided and the client has yet to confirm. Counts from 1 after each login.
enum class AsyncDropId : int {};

}  // namespace perlan::core
