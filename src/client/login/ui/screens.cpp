#include "client/login/ui/screens.h"

#include "base/text.h"
#include "client/login/login.h"

namespace perlan::client {
namespace {

// By status, from 0.
constexpr std::array<const char*, 6> TXT_ZONE_STATUS{"未开放", "推荐", "火爆", "维护", "流畅", "新区"};
constexpr std::array<const char*, 6> COLOR_ZONE_STATUS{"#9E9E9E", "#55AD31", "#E8483B",
                                                       "#9E9E9E", "#55AD31", "#F18D1B"};

}  // namespace

void RegisterScreens(Ui& ui) {
  RegisterMainMenu(ui);
  RegisterZoneList(ui);
  RegisterNotices(ui);
  RegisterCreateRole(ui);
  RegisterRoleSelect(ui);
  RegisterAccountLogin(ui);
}

std::string ZoneTitle(const ZoneInfo& zone) {
  return Text(zone.unnumbered ? std::string("--") : Text(zone.zone), "区 ", zone.name);
}

const char* ZoneStatusText(int status) {
  return status >= 0 && status < Count(TXT_ZONE_STATUS) ? TXT_ZONE_STATUS[status] : TXT_ZONE_STATUS[0];
}

const char* ZoneStatusColor(int status) {
  return status >= 0 && status < Count(COLOR_ZONE_STATUS) ? COLOR_ZONE_STATUS[status] : COLOR_ZONE_STATUS[0];
}

}  // namespace perlan::client
