// How the game server registers roles, logs them in and out, and keeps their saves.
#include "base/text.h"
#include "common/filter.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/player/constants.h"
#include "core/player/player.h"
#include "core/relation/protocol.h"
#include "standin/server/addresses.h"
#include "standin/server/game_server.h"

namespace perlan::standin {
using namespace core;
namespace {

constexpr int FIRST_ACCOUNT = 1001;
constexpr std::string_view EVENTS = "/server/events.json";
// A new role's story opens at the awards ceremony, where the newbie guide begins.
constexpr std::string_view FIRST_SCENE = "los_angeles_awards";
constexpr std::string_view NAME_FILTER = "/common/player/namefilter.csv";

std::string SaveTable(std::string_view account) { return Text("saves/", account); }

// The zone that a registration names: false or nothing for the server's own, else the number of a merged zone that
// it serves. Any other number, or a value that is no whole number in range, names no zone served here.
struct NamedZone {
  bool served = false;
  std::optional<int> merged;
};

NamedZone ReadZone(const Value& zone, const std::map<int, std::string>& served) {
  if (zone.IsNull() || zone == Value(false)) return {.served = true};
  const std::optional<int> number = TryDecode<int>(zone);
  if (!number || !served.contains(*number)) return {};
  return {.served = true, .merged = number};
}

}  // namespace

void GameServer::AddPlayer(const std::string& account, const Value& save, std::optional<std::string> password) {
  auto passwords = Decode<std::optional<TextMap<std::string>>>(ReadTable("accounts")).value_or(TextMap<std::string>());
  if (!passwords.contains(account)) {
    passwords.emplace(account, password ? *password : core.codecs.Base64Encode(Text("key-", seeds_.MakeSeed())));
  }
  WriteTable(SaveTable(account), save);
  WriteTable("accounts", Encode(passwords));
}

GameAccount GameServer::AddPlayer(const Value& save, std::optional<int> mergedZone) {
  for (int number = FIRST_ACCOUNT;; ++number) {
    const std::string account = mergedZone ? Format("%02d%08d", *mergedZone, number) : Format("%06d", number);
    if (FindAccount(account)) continue;
    AddPlayer(account, save);
    return FindAccount(account).value();
  }
}

void GameServer::Bind(std::string_view user, std::string_view account) {
  Record binds = Decode<std::optional<Record>>(ReadTable("binds")).value_or(Record());
  binds.Set(user, account);
  WriteTable("binds", binds);
}

std::optional<GameAccount> GameServer::FindBoundRole(std::string_view user) const {
  const Value binds = ReadTable("binds");
  return binds[user].AsText() ? FindAccount(*binds[user].AsText()) : std::nullopt;
}

void GameServer::MergeZone(int zone, std::string_view name) {
  Record zones = Decode<std::optional<Record>>(ReadTable("merged_zones")).value_or(Record());
  zones.Set(Text(zone), name);
  WriteTable("merged_zones", zones);
}

std::map<int, std::string> GameServer::MergedZones() const {
  return Decode<std::optional<std::map<int, std::string>>>(ReadTable("merged_zones"))
      .value_or(std::map<int, std::string>());
}

void GameServer::BindMerged(std::string_view user, std::string_view account) {
  auto binds = Decode<std::optional<TextMap<std::vector<std::string>>>>(ReadTable("merged_binds"))
                   .value_or(TextMap<std::vector<std::string>>());
  std::vector<std::string>& roles = binds[std::string(user)];
  if (!Contains(roles, account)) roles.emplace_back(account);
  WriteTable("merged_binds", Encode(binds));
}

std::vector<GameAccount> GameServer::FindMergedRoles(std::string_view user) const {
  std::vector<GameAccount> roles;
  const Value binds = ReadTable("merged_binds");
  for (const Value& account : binds[user].AsList() ? *binds[user].AsList() : List()) {
    if (const std::optional<GameAccount> role = account.AsText() ? FindAccount(*account.AsText()) : std::nullopt)
      roles.push_back(*role);
  }
  return roles;
}

std::optional<GameAccount> GameServer::FindAccount(std::string_view account) const {
  const Value passwords = ReadTable("accounts");
  const std::string* password = passwords[account].AsText();
  if (!password) return std::nullopt;
  return GameAccount{std::string(account), *password};
}

Value GameServer::StoredSave(std::string_view account) const {
  if (GameServer* online = lobby_.Online(account)) online->KeepSave();
  return FindAccount(account) ? ReadTable(SaveTable(account)) : Value();
}

// A save that can't be written is a problem, and is tried again the next time.
void GameServer::KeepSave() {
  if (!unkept_ || account_.empty()) return;
  Guard("save", [&] {
    WriteTable(SaveTable(account_), core.GetSaveData(Now()).value());
    world_.KeepTime();
    unkept_ = false;
  });
}

bool GameServer::PushScripted(std::string_view name, std::deque<Value>& replies) {
  if (replies.empty()) return false;
  Push(name, replies.front());
  replies.pop_front();
  return true;
}

void GameServer::Login(const LoginRequest& request) {
  if (PushScripted("login", scriptedLoginReplies)) return;
  Logout();
  if (request.client.package_version < oldestPackage) return Push("login", LOGIN_VERSION_ERROR);
  const std::optional<GameAccount> role = FindAccount(request.role.account);
  if (!role || role->password != request.role.password) return Push("login", LOGIN_AUTH_ERROR);
  // One session for each role: a login from elsewhere ends the session that holds the role, whose save is written
  // first, and is asked to come again, by when the role is free.
  if (GameServer* holder = lobby_.Online(role->account)) {
    holder->Kick(LOGOUT_SUPPLANTED);
    return Push("login", LOGIN_CONTINUE);
  }
  if (!ReadTable(SaveTable(role->account)).AsRecord()) return Push("login", LOGIN_NO_CHARACTER);

  Value save;
  Guard("login", [&] {
    save = StoredSave(role->account);
    if (core.Login(role->account, Now(), save, backReward)) account_ = role->account;
  });
  if (account_.empty()) return Push("login", LOGIN_DATA_ERROR);
  ++logins;
  SendSave(save, Now());
  PushEvents();
  lobby_.Enter(*this);
  const SocialRecord social = lobby_.ReadSocial(account_);
  if (!social.friends.empty()) {
    Send(message::SYNC_FRIEND, {.add = std::vector<std::string>(social.friends.begin(), social.friends.end())});
  }
  for (const ProtocolMessage& waiting : lobby_.TakeWaiting(account_)) SendRaw(waiting.name, waiting.data);
  for (const auto& push : loginPushes_) push();
}

void GameServer::SendSave(const Value& save, TimeStamp now) {
  std::vector<Record> parts(saveParts);
  for (size_t next = 0; const auto& [key, value] : *save.AsRecord()) parts[next++ % parts.size()].Set(key, value);
  for (const Record& part : parts) {
    Push("login", Encode(LoginReply{now, part, backReward, parts.size() > 1, &part != &parts.back()}));
  }
}

void GameServer::PushEvents() {
  if (core.settings.Exists(EVENTS)) SendEvents(core.settings.Json<Record>(EVENTS));
}

void GameServer::SendEvents(const Record& lists) {
  for (const auto& [type, events] : lists) core.Get<core::Activity>().UpdateEvent(type, events);
  Push(message::SYNC_EVENT.name, lists);
}

void GameServer::Logout() {
  if (account_.empty()) return;
  ++session_;
  lobby_.Leave(*this);
  const std::string account = std::exchange(account_, {});
  unkept_ = false;
  lastSaved = Now();
  lastSavedAccount = account;
  WriteTable(SaveTable(account), core.Logout(*lastSaved).value());
  world_.KeepTime();
}

void GameServer::Kick(SessionCode reason) {
  Logout();
  Push("logout", reason);
}

// A role's name follows the rules of a new name: text that every phone shows as it stands, its length in characters,
// and no word of the name filter.
bool GameServer::IsLegalName(std::string_view name) {
  if (!core.Get<core::Player>().IsRoleName(name)) return false;
  if (!nameFilter_) nameFilter_ = Filter::CreateDictionary(core.settings, NAME_FILTER);
  return !Filter::CheckDictionary(*nameFilter_, name);
}

void GameServer::Register(const RegisterRequest& request) {
  if (PushScripted("register", scriptedRegisterReplies)) return;
  registering_.reset();
  if (request.client.package_version < oldestPackage) return Push("register", REGISTER_VERSION_ERROR);
  if (!IsLegalName(request.name)) return Push("register", REGISTER_ILLEGAL_NAME);
  // Only the looks that a new role may start with.
  if (!core.Get<core::Player>().GetInitAppearance(request.appearance) ||
      !core.Get<core::Player>().GetInitCostume(request.costume))
    return Push("register", LOGIN_DATA_ERROR);
  if (!ReadZone(request.zone, MergedZones()).served) return Push("register", LOGIN_DATA_ERROR);
  registering_ = request;
  return asksCaptcha ? AskCaptcha() : FinishRegistration();
}

// The terminal shows a picture by its name, so the name is what the player reads off.
void GameServer::AskCaptcha() {
  if (!registering_) return;
  captchaShown_ = Now();
  Push("register", Text(PICTURES_URL, "captcha-", ++captchas_, "/", CAPTCHA, ".png"));
}

// A captcha answered too late has expired, right or wrong; the registration waits for a new one.
void GameServer::AnswerCaptcha(const Value& answer) {
  if (!registering_) return;
  if (captchaShown_ && Time::CalcTimeStampDiff(Now(), *captchaShown_) > CAPTCHA_LIFETIME) {
    return Push("register", REGISTER_CAPTCHA_EXPIRE);
  }
  return answer == Value(CAPTCHA) ? FinishRegistration() : AskCaptcha();
}

void GameServer::FinishRegistration() {
  if (PushScripted("register", scriptedRegisterReplies) || !registering_) return;
  // A merged zone's registration names the zone.
  Push("register", Encode(AddPlayer(NewSave(*registering_), ReadZone(registering_->zone, MergedZones()).merged)));
  registering_.reset();
}

Value GameServer::NewSave(const RegisterRequest& request) const {
  std::vector<int> worn = Require(core.Get<core::Player>().GetInitAppearance(request.appearance), "no such appearance");
  Append(worn, Require(core.Get<core::Player>().GetInitCostume(request.costume), "no such costume"));
  List owned;
  for (const int id : worn) owned.push_back(Record{{"id", id}, {"wear", true}});
  return Record{{"name", request.name}, {"sex", request.sex},   {"create_time", Encode(Now())},
                {"base", Record{}},     {"scene", FIRST_SCENE}, {"costume", Record{{"list", std::move(owned)}}}};
}

}  // namespace perlan::standin
