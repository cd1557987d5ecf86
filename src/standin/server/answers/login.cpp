// The zone list, the zones' login server, the global notice, the own-account service with its SMS codes, and the
// maker's login, package list and bind check.
#include "client/login/login.h"
#include "base/text.h"
#include "client/login/replies.h"
#include "standin/host/phone.h"
#include "standin/server/addresses.h"
#include "standin/server/answers.h"

namespace perlan::standin {
namespace {

// A session stands for the channel's user until "bind" gives it a role.
constexpr std::string_view SESSION = "session-";
constexpr std::string_view OWN_TOKEN = "own-";
constexpr std::string_view MAKER_TOKEN = "maker-";
constexpr std::string_view MAKER_SAMPLE_ACCOUNTS = "/server/maker_accounts.json";  // by account, the password
// Above the merged zones.
constexpr int COMING_ZONE = 6;

// The own-account service reads a "+" as a blank.
std::string FormText(const WebRequest& request, std::string_view key) {
  return ReplaceAll(request.TextAt(key), "+", " ");
}

std::string Plain(const GameServer& server, const WebRequest& request, std::string_view key) {
  return server.core.codecs.Base64Decode(FormText(request, key)).value_or("");
}

WebAnswer Refusal(const Web& web, std::string_view reason) {
  return web.Json(Encode(client::AccountReply{.ret = 1, .msg = std::string(reason)}));
}

WebAnswer Success(const Web& web, client::AccountReply reply = {}) {
  reply.ret = 0;
  return web.Json(Encode(reply));
}

// Besides the two zones that the sample roles play, a new zone is announced before it opens.
std::vector<client::ZoneInfo> ZoneList(const GameServer& server) {
  const auto zone = [&](int number, std::string_view name, int status, std::string_view opens = "2021-9-3 10:00:00") {
    return client::ZoneInfo{.zone = number,
                            .name = std::string(name),
                            .status = status,
                            .open_time = std::string(opens),
                            .gs_host = std::string(GAME_SERVER_HOST),
                            .gs_port = GAME_SERVER_PORT,
                            .ls_url = std::string(LOGIN_SERVER_URL)};
  };
  std::vector<client::ZoneInfo> zones{zone(1, "星光大道", client::ZONE_STATUS_CROWDED),
                                      zone(2, "梦想剧场", client::ZONE_STATUS_RECOMMENDED)};
  for (const auto& [number, name] : server.MergedZones()) {
    client::ZoneInfo& merged = zones.emplace_back(zone(number, name, client::ZONE_STATUS_RECOMMENDED));
    merged.ls_url = std::string(MERGED_LOGIN_URL);
    merged.mix = true;
  }
  zones.push_back(zone(COMING_ZONE, "璀璨舞台", client::ZONE_STATUS_UNOPENED, "2026-1-12 10:00:00"));
  return zones;
}

// A merged zone's login server answers with all the roles that the user has on the merged zones, or else a session.
void AnswerMergedZones(const Backend& backend) {
  Web& web = backend.web;
  GameServer& server = backend.server;
  web.Route(std::string(MERGED_LOGIN_URL), "auth", [&web, &server](const WebRequest& request) {
    const std::string user = request.TextAt("auth");
    if (user.empty()) return WebAnswer{host::KV_HTTP_NOT_FOUND};
    std::vector<client::MergedRole> roles;
    for (const core::GameAccount& role : server.FindMergedRoles(user))
      roles.push_back({.account = role.account, .password = role.password, .uid = user});
    return web.Json(roles.empty() ? Encode(client::AuthVerdict(Text(SESSION, user))) : Encode(roles));
  });
  web.Route(std::string(MERGED_LOGIN_URL), "bind", [&web, &server](const WebRequest& request) {
    const std::string session = request.TextAt("session");
    const std::string account = request.TextAt("account");
    if (!session.starts_with(SESSION) || !server.FindAccount(account)) return WebAnswer{host::KV_HTTP_NOT_FOUND};
    server.BindMerged(session.substr(SESSION.size()), account);
    return web.Json(true);
  });
}

// The maker's accounts, by name, with their passwords. Until a home has accounts of its own, the maker knows the sample
// one.
Value MakerAccounts(const GameServer& server) {
  const Value accounts = server.ReadTable("maker_accounts");
  return accounts.IsNull() ? server.core.settings.ParsedJson(MAKER_SAMPLE_ACCOUNTS) : accounts;
}

// A role made by a user of the maker's accounts is bound to that maker account in every zone that the login server
// serves, so the tool server answers for it from then on.
void KeepMakerBind(GameServer& server, std::string_view user, std::string_view account, std::string_view oem) {
  if (!user.starts_with(MAKER_TOKEN)) return;
  const std::string maker(user.substr(MAKER_TOKEN.size()));
  const Value accounts = MakerAccounts(server);
  const std::string* password = accounts[maker].AsText();
  Record binds = Decode<std::optional<Record>>(server.ReadTable("maker_binds")).value_or(Record());
  for (const client::ZoneInfo& zone : ZoneList(server)) {
    if (zone.ls_url != LOGIN_SERVER_URL) continue;
    binds.Set(Text(zone.zone, "|", account), Record{{"account", account},
                                                    {"zone", zone.zone},
                                                    {"uid", maker},
                                                    {"oem", oem},
                                                    {"pw", password ? *password : ""},
                                                    {"makeraccount", maker},
                                                    {"phone", ""}});
  }
  server.WriteTable("maker_binds", binds);
}

void AnswerZones(const Backend& backend) {
  Web& web = backend.web;
  GameServer& server = backend.server;
  web.Route(backend.config.server.zone_server_url, "",
            [&web, &server](const WebRequest&) { return web.Json(Encode(ZoneList(server))); });
  web.Route(std::string(LOGIN_SERVER_URL), "auth", [&web, &server](const WebRequest& request) {
    const std::string user = request.TextAt("auth");
    if (user.empty()) return WebAnswer{host::KV_HTTP_NOT_FOUND};
    const auto role = server.FindBoundRole(user);
    return web.Json(Encode(role ? client::AuthVerdict(*role) : client::AuthVerdict(Text(SESSION, user))));
  });
  web.Route(std::string(LOGIN_SERVER_URL), "bind", [&web, &server](const WebRequest& request) {
    const std::string session = request.TextAt("session");
    const std::string account = request.TextAt("account");
    if (!session.starts_with(SESSION) || !server.FindAccount(account)) return WebAnswer{host::KV_HTTP_NOT_FOUND};
    const std::string user = session.substr(SESSION.size());
    server.Bind(user, account);
    KeepMakerBind(server, user, account, request.TextAt("oem"));
    return web.Json(true);
  });
  web.Route(backend.config.server.global_server_url, "global_notice", [&web](const WebRequest&) {
    return web.Json(List{Record{{"title", "欢迎来到珀岚学院"}, {"content", "新学期开学啦，登录即可领取开学礼包！"}}});
  });
}

// The users of the own-account service: by login name, each with its password and phone.
struct OwnUser {
  std::string password;
  std::optional<std::string> phone;

  void Describe(auto& io) {
    io.Required("password", password);
    io.Optional("phone", phone);
  }
};
using OwnUsers = TextMap<OwnUser>;

OwnUsers ReadUsers(const GameServer& server) {
  return Decode<std::optional<OwnUsers>>(server.ReadTable("own_accounts")).value_or(OwnUsers());
}

void AnswerOwnAccounts(const Backend& backend) {
  Web& web = backend.web;
  GameServer& server = backend.server;
  const std::string url = backend.config.edition.VADE_LOGIN_URL;
  const auto checked = [&web](const WebRequest& request) {
    return request.TextAt("smscode") == Phone::SMS_CODE ? std::optional<WebAnswer>() : Refusal(web, "验证码错误");
  };
  web.Route(url, "login", [&web, &server](const WebRequest& request) {
    const OwnUsers users = ReadUsers(server);
    const std::string name = FormText(request, "account");
    const OwnUser* user = Find(users, name);
    if (!user) {
      for (const auto& [key, other] : users) {
        if (other.phone == name) user = &other;
      }
    }
    if (!user || user->password != Plain(server, request, "password")) return Refusal(web, "帐号或密码错误");
    return Success(web, {.token = OwnAccountToken(user->phone.value_or(name))});
  });
  web.Route(url, "vistor_register", [&web, &server](const WebRequest&) {
    OwnUsers users = ReadUsers(server);
    const std::string name = Format("guest%04d", Count(users) + 1);
    users[name] = {Text("pw", Count(users) + 1, "xyz"), std::nullopt};
    server.WriteTable("own_accounts", Encode(users));
    return Success(web, {.account = name, .password = users[name].password});
  });
  web.Route(url, "register", [&web, &server, checked](const WebRequest& request) {
    if (auto refused = checked(request)) return *refused;
    OwnUsers users = ReadUsers(server);
    const std::string phone = FormText(request, "account");
    if (users.contains(phone)) return Refusal(web, "该手机号已注册");
    users[phone] = {Plain(server, request, "password"), phone};
    server.WriteTable("own_accounts", Encode(users));
    return Success(web);
  });
  web.Route(url, "bind_phone", [&web, &server, checked](const WebRequest& request) {
    if (auto refused = checked(request)) return *refused;
    OwnUsers users = ReadUsers(server);
    const std::string token = FormText(request, "token");
    const std::string name = token.starts_with(OWN_TOKEN) ? token.substr(OWN_TOKEN.size()) : "";
    OwnUser* user = Find(users, name);
    if (!user || user->password != Plain(server, request, "password")) return Refusal(web, "登录已失效");
    user->phone = FormText(request, "phone");
    user->password = Plain(server, request, "newpwd");
    server.WriteTable("own_accounts", Encode(users));
    return Success(web);
  });
  web.Route(url, "forget_pwd", [&web, &server, checked](const WebRequest& request) {
    if (auto refused = checked(request)) return *refused;
    OwnUsers users = ReadUsers(server);
    const std::string phone = FormText(request, "phone");
    for (auto& [name, user] : users) {
      if (user.phone == phone) {
        user.password = Plain(server, request, "password");
        server.WriteTable("own_accounts", Encode(users));
        return Success(web);
      }
    }
    return Refusal(web, "该手机号未注册");
  });
}

void AnswerMaker(const Backend& backend) {
  Web& web = backend.web;
  GameServer& server = backend.server;
  const host::EditionConfig& edition = backend.config.edition;
  web.Route(edition.MAKER_PAY_URL, "pkg_list", [&web](const WebRequest&) {
    return web.Json(Encode(client::PackageList{.ret = 0, .login_way = 1, .pay_way = 0}));
  });
  web.Route(edition.MAKER_LOGIN_URL, "login", [&web, &server](const WebRequest& request) {
    const Value accounts = MakerAccounts(server);
    const std::string account = request.TextAt("account");
    const std::string* password = accounts[account].AsText();
    if (!password || *password != Plain(server, request, "password")) return Refusal(web, "帐号或密码错误");
    return Success(web, {.token = Text(MAKER_TOKEN, account)});
  });
  for (const auto& [branch, tools] : edition.GMTOOL_URL) {
    web.Route(tools, "check_brivane_bind", [&web, &server](const WebRequest& request) {
      return web.Json(server.ReadTable("maker_binds")[Text(request.TextAt("zone"), "|", request.TextAt("account"))]);
    });
  }
}

}  // namespace

std::string OwnAccountToken(std::string_view user) { return Text(OWN_TOKEN, user); }

void AnswerLogin(const Backend& backend) {
  AnswerZones(backend);
  AnswerMergedZones(backend);
  AnswerOwnAccounts(backend);
  AnswerMaker(backend);
}

}  // namespace perlan::standin
