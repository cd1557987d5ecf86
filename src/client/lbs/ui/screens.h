// The screens of player search, the player card, the own profile, its editor and the photo viewer.
#pragma once

#include <string>

#include "core/player/profile_protocol.h"

namespace perlan::client {

class Ui;
class Window;
class Label;

void RegisterLbs(Ui& ui);
void RegisterLbsDetailInfo(Ui& ui);
void RegisterPersonalInfo(Ui& ui);
void RegisterModifyInfo(Ui& ui);
void RegisterPhotoView(Ui& ui);

inline void RegisterLbsScreens(Ui& ui) {
  RegisterLbs(ui);
  RegisterLbsDetailInfo(ui);
  RegisterPersonalInfo(ui);
  RegisterModifyInfo(ui);
  RegisterPhotoView(ui);
}

// Profile texts show a known value in one colour and a missing one in another.
inline constexpr std::string_view KNOWN_COLOR = "#BE7D17";
inline constexpr std::string_view MISSING_COLOR = "#70654F";

// Year, month and day joined by ".": "1995.3.8".
std::string BirthdayText(const core::Birthday& birthday);

// The address, signature, birthday, age and star sign of a profile, as the card and the own profile show them.
void ShowProfileTexts(const Window& window, const core::PlayerProfile& profile);

}  // namespace perlan::client
