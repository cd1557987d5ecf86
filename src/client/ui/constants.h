// Images and guide steps that the screens of several features agree on.
#pragma once

namespace perlan::client {

inline constexpr char BTN_SIZE_4[] = "image/ui/common/btn_size_4_9sprite";
inline constexpr char BTN_SIZE_4_HL[] = "image/ui/common/btn_size_4_hl_9sprite";
inline constexpr char BTN_SIZE_4_DISABLE[] = "image/ui/common/btn_size_4_disable_9sprite";
inline constexpr char BTN_SIZE_6[] = "image/ui/common/btn_size_6_9sprite";
inline constexpr char BTN_SIZE_6_HL[] = "image/ui/common/btn_size_6_hl_9sprite";
inline constexpr char BTN_SIZE_8[] = "image/ui/common/btn_size_8_9sprite";
inline constexpr char BTN_SIZE_8_HL[] = "image/ui/common/btn_size_8_hl_9sprite";
inline constexpr char BTN_SIZE_9[] = "image/ui/common/btn_size_9_9sprite";
inline constexpr char BTN_SIZE_9_HL[] = "image/ui/common/btn_size_9_hl_9sprite";
inline constexpr char BTN_CORNER_PURPLE[] = "image/ui/common/btn_corner_purple_9sprite";
inline constexpr char BTN_CORNER_PURPLE_HL[] = "image/ui/common/btn_corner_purple_hl_9sprite";
inline constexpr char BTN_CORNER_GRAY_LOCK[] = "image/ui/common/btn_corner_gray_lock_9sprite";

// The steps of the guide from which a female player is shown these things.
inline constexpr int GUIDE_MENU_OPEN = 4;
inline constexpr int GUIDE_MAILBOX_OPEN = 34;
inline constexpr int GUIDE_FEMALE_SENDGIFT = 55;
inline constexpr int GUIDE_FEMALE_ACTIVITY = 55;

}  // namespace perlan::client
