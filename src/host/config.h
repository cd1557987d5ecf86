// What belongs to one installation: sizes, addresses, time-outs and switches. It never changes while the game runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/lists.h"
#include "base/number.h"

namespace perlan::host {

struct DisplayConfig {
  Number resource_design_width = 0;
  Number resource_design_height = 0;
  Number original_design_width = 0;  // the width that photo sizes refer to

  void Describe(auto& io) {
    io.Required("resource_design_width", resource_design_width);
    io.Required("resource_design_height", resource_design_height);
    io.Required("original_design_width", original_design_width);
  }
};

// Time-outs are in seconds.
struct ServerConfig {
  std::string update_server_url;
  Number update_server_timeout = 0;
  std::string zone_server_url;
  Number zone_server_timeout = 0;
  Number game_server_timeout = 0;
  std::string global_server_url;

  void Describe(auto& io) {
    io.Required("update_server_url", update_server_url);
    io.Required("update_server_timeout", update_server_timeout);
    io.Required("zone_server_url", zone_server_url);
    io.Required("zone_server_timeout", zone_server_timeout);
    io.Required("game_server_timeout", game_server_timeout);
    io.Required("global_server_url", global_server_url);
  }
};

// Heeded by debug builds only.
struct DebugConfig {
  bool autoupdate = false;
  bool bTestNpc = false;      // enter the scene "testnpc" at every login
  bool bCheckMsgEnd = false;  // a whisper touched in the list logs the lines that end it
  // One fixed zone in place of the zone list.
  std::optional<std::string> game_server_host;
  std::optional<int> game_server_port;
  std::optional<std::string> login_server_url;

  void Describe(auto& io) {
    io.Optional("autoupdate", autoupdate);
    io.Optional("test_npc", bTestNpc);
    io.Optional("check_msg_end", bCheckMsgEnd);
    io.Optional("game_server_host", game_server_host);
    io.Optional("game_server_port", game_server_port);
    io.Optional("login_server_url", login_server_url);
  }
};

struct EditionConfig {
  std::string MAKER_PAY_URL;
  std::string MAKER_LOGIN_URL;
  std::string BIND_URL;
  std::string VADE_LOGIN_URL;                    // the own-account service
  TextMap<std::string> GMTOOL_URL;               // by branch
  std::vector<std::string> PAY_TO_BRIVANE_LIST;  // the editions that pay through the maker account
  std::string support_contact;
  std::string share_url;            // that shared texts end with
  std::string pelio_share_url;      // the pelio branch's own share page
  std::string iphone_download_url;  // the game's download page for iPhones

  void Describe(auto& io) {
    io.Required("maker_pay_url", MAKER_PAY_URL);
    io.Required("maker_login_url", MAKER_LOGIN_URL);
    io.Optional("bind_url", BIND_URL);
    io.Required("vade_login_url", VADE_LOGIN_URL);
    io.Required("gmtool_url", GMTOOL_URL);
    io.Optional("pay_to_brivane_list", PAY_TO_BRIVANE_LIST);
    io.Required("support_contact", support_contact);
    io.Optional("share_url", share_url);
    io.Optional("pelio_share_url", pelio_share_url);
    io.Optional("iphone_download_url", iphone_download_url);
  }
};

struct Config {
  DisplayConfig display;
  ServerConfig server;
  DebugConfig debug;
  EditionConfig edition;
  bool debugBuild = false;
  bool pending = false;  // the app is under review by its store

  void Describe(auto& io) {
    io.Required("display", display);
    io.Required("server", server);
    io.Optional("debug", debug);
    io.Required("edition", edition);
    io.Optional("debug_build", debugBuild);
    io.Optional("pending", pending);
  }
};

}  // namespace perlan::host
