// The classes of the login's windows, and what the account screens share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace perlan::client {

class Ui;
struct ZoneInfo;

void RegisterScreens(Ui& ui);
void RegisterMainMenu(Ui& ui);
void RegisterZoneList(Ui& ui);
void RegisterNotices(Ui& ui);
void RegisterCreateRole(Ui& ui);
void RegisterRoleSelect(Ui& ui);
void RegisterAccountLogin(Ui& ui);

// "1区 星光大道".
std::string ZoneTitle(const ZoneInfo& zone);
// The label and colour of a zone's status.
const char* ZoneStatusText(int status);
const char* ZoneStatusColor(int status);

// The shortest account name, in bytes.
inline constexpr int ACCOUNT_MIN_CHARS = 3;

// One "*" for each byte.
std::string Masked(std::string_view password);
// Why an account and password can't be sent: empty, too short, or more than letters, digits and "_".
std::optional<std::string> CheckAccountForm(std::string_view account, std::string_view password);

}  // namespace perlan::client
