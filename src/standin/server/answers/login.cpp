// The zone list, the zones' login server, the global notice, the own-account service with its SMS codes, and the
// maker's login, package list and bind check.
#include "client/login/login.h"
#include "base/text.h"
#include "client/login/replies.h"
#include "common/time.h"
#include "standin/server/addresses.h"
#include "standin/server/answers.h"
#include "standin/server/passwords.h"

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

// The users of the own-account service: by login name, each with its phone and the hash of its password. A table of
// before the hashes holds the password itself, which is taken as it stands and hashed at the table's next writing.
struct OwnUser {
  std::optional<PasswordHash> password_hash;
  std::optional<std::string> password;
  std::optional<std::string> phone;

  void Describe(auto& io) {
    io.Optional("password_hash", password_hash);
    io.Optional("password", password);
    io.Optional("phone", phone);
  }
  bool Accepts(std::string_view typed) const {
    if (password_hash) return Matches(*password_hash, typed);
    return password && *password == typed;
  }
};
using OwnUsers = TextMap<OwnUser>;

constexpr std::string_view USERS = "own_accounts";

OwnUsers ReadUsers(const GameServer& server) {
  return Decode<std::optional<OwnUsers>>(server.ReadTable(USERS)).value_or(OwnUsers());
}

void WriteUsers(GameServer& server, OwnUsers& users) {
  for (auto& [name, user] : users) {
    if (!user.password_hash && user.password) user.password_hash = HashPassword(*user.password, server.random);
    user.password.reset();
  }
  server.WriteTable(USERS, Encode(users));
}

void SetPassword(GameServer& server, OwnUser& user, std::string_view password) {
  user.password_hash = HashPassword(password, server.random);
  user.password.reset();
}

// A code that a text message brought to a phone number: good for that number alone, for five minutes from the
// message, and once; a few wrong tries use it up too.
struct SentCode {
  std::string code;
  TimeStamp time;
  int tries = 0;

  void Describe(auto& io) {
    io.Required("code", code);
    io.Required("time", time);
    io.Optional("tries", tries);
  }
};

constexpr std::string_view CODES = "own_codes";
constexpr Number CODE_LIFETIME = 5 * Time::SEC_PER_MIN;
constexpr int CODE_TRIES = 5;

// Those still good.
TextMap<SentCode> ReadCodes(const GameServer& server) {
  auto codes = Decode<std::optional<TextMap<SentCode>>>(server.ReadTable(CODES)).value_or(TextMap<SentCode>());
  std::erase_if(codes, [&](const auto& sent) {
    return Time::CalcTimeStampDiff(server.Now(), sent.second.time) >= CODE_LIFETIME;
  });
  return codes;
}

// The gateway answers with the code that it texted.
WebAnswer SendCode(GameServer& server, const WebRequest& request) {
  const std::string phone = FormText(request, "phone");
  if (phone.empty()) return {host::KV_HTTP_NOT_FOUND};
  TextMap<SentCode> codes = ReadCodes(server);
  const SentCode& sent = codes[phone] = {Format("%04d", server.random.Random(0, 9999)), server.Now()};
  server.WriteTable(CODES, Encode(codes));
  return {.body = sent.code};
}

// A refusal, or nothing when the code is the one texted to that phone and still good; either way a right code is used.
std::optional<WebAnswer> SpendCode(GameServer& server, const Web& web, const WebRequest& request,
                                   std::string_view phoneKey) {
  TextMap<SentCode> codes = ReadCodes(server);
  const std::string phone = FormText(request, phoneKey);
  SentCode* sent = Find(codes, phone);
  const bool right = sent && request.TextAt("smscode") == sent->code;
  if (right || (sent && ++sent->tries >= CODE_TRIES)) codes.erase(phone);
  server.WriteTable(CODES, Encode(codes));
  if (right) return std::nullopt;
  return Refusal(web, sent ? "验证码错误" : "验证码已失效，请重新获取");
}

void AnswerOwnAccounts(const Backend& backend) {
  Web& web = backend.web;
  GameServer& server = backend.server;
  const std::string url = backend.config.edition.VADE_LOGIN_URL;
  web.Route(std::string(SMS_URL), "", [&server](const WebRequest& request) { return SendCode(server, request); });
  web.Route(url, "login", [&web, &server](const WebRequest& request) {
    const OwnUsers users = ReadUsers(server);
    const std::string name = FormText(request, "account");
    const OwnUser* user = Find(users, name);
    if (!user) {
      for (const auto& [key, other] : users) {
        if (other.phone == name) user = &other;
      }
    }
    if (!user || !user->Accepts(Plain(server, request, "password"))) return Refusal(web, "帐号或密码错误");
    return Success(web, {.token = OwnAccountToken(user->phone.value_or(name))});
  });
  // The new visitor's password goes back to her phone once and is kept only as its hash.
  web.Route(url, "vistor_register", [&web, &server](const WebRequest&) {
    OwnUsers users = ReadUsers(server);
    const std::string name = Format("guest%04d", Count(users) + 1);
    const std::string password = Text("pw", Count(users) + 1, "xyz");
    SetPassword(server, users[name], password);
    WriteUsers(server, users);
    return Success(web, {.account = name, .password = password});
  });
  web.Route(url, "register", [&web, &server](const WebRequest& request) {
    if (auto refused = SpendCode(server, web, request, "account")) return *refused;
    OwnUsers users = ReadUsers(server);
    const std::string phone = FormText(request, "account");
    if (users.contains(phone)) return Refusal(web, "该手机号已注册");
    OwnUser& user = users[phone];
    user.phone = phone;
    SetPassword(server, user, Plain(server, request, "password"));
    WriteUsers(server, users);
    return Success(web);
  });
  web.Route(url, "bind_phone", [&web, &server](const WebRequest& request) {
    if (auto refused = SpendCode(server, web, request, "phone")) return *refused;
    OwnUsers users = ReadUsers(server);
    const std::string token = FormText(request, "token");
    const std::string name = token.starts_with(OWN_TOKEN) ? token.substr(OWN_TOKEN.size()) : "";
    OwnUser* user = Find(users, name);
    if (!user || !user->Accepts(Plain(server, request, "password"))) return Refusal(web, "登录已失效");
    user->phone = FormText(request, "phone");
    SetPassword(server, *user, Plain(server, request, "newpwd"));
    WriteUsers(server, users);
    return Success(web);
  });
  web.Route(url, "forget_pwd", [&web, &server](const WebRequest& request) {
    if (auto refused = SpendCode(server, web, request, "phone")) return *refused;
    OwnUsers users = ReadUsers(server);
    const std::string phone = FormText(request, "phone");
    for (auto& [name, user] : users) {
      if (user.phone == phone) {
        SetPassword(server, user, Plain(server, request, "password"));
        WriteUsers(server, users);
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
