// The classes of the own-account screens and of the maker's bind page.
#pragma once

namespace perlan::client {

class Ui;

void RegisterSdkScreens(Ui& ui);
void RegisterSdkLogin(Ui& ui);
void RegisterSdkRegister(Ui& ui);
void RegisterSdkRoleSelect(Ui& ui);
void RegisterBindPage(Ui& ui);

}  // namespace perlan::client
