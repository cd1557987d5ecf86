/*
 * Keeps an account's hints, remarks, marks and reports in memory, and writes a whole record back
 * to its save when it changes. The per-account accessors first call FollowAccount, which drops
 * what belongs to another account, and the marks and reports are then loaded at their first use.
 * The bind list is apart: it is keyed by zone and account, and a change of account does not drop
 * it.
 */
#include "client/runtime/local_records.h"

#include "base/text.h"
#include "client/game.h"
#include "client/runtime/client.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/files.h"

namespace perlan::client {
namespace {

// Read and Write put the account's folder before these names. BIND_LIST alone is used as it
// stands, since all accounts share it.
constexpr std::string_view GUIDE_RECORD = "guide_record";
constexpr std::string_view FRIEND_REMARKS = "friend_remark.json";
constexpr std::string_view NEW_COSTUMES = "new_costume.json";
constexpr std::string_view STAR_MESSAGES = "new_star_message.json";
constexpr std::string_view REPORTS = "report_msg.json";
constexpr std::string_view BIND_LIST = "brivane_bind.json";

// A report is dropped once CompareDay gives this number or more: 6 keeps it, 7 drops it.
constexpr int REPORT_KEPT_DAYS = 7;

struct Remark {
  std::string account;
  std::string remark;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("remark", remark);
  }
};

// A damaged element doesn't take the others with it.
template <class T, class Collection = std::vector<T>>
Collection Readable(const Value& saved) {
  Collection elements;
  if (!saved.AsList()) return elements;
  for (const Value& element : *saved.AsList()) {
    // For a vector the end is where the element goes. For a set it is only a hint, and a duplicate
    // is ignored.
    if (std::optional<T> read = TryDecode<T>(element)) elements.insert(elements.end(), std::move(*read));
  }
  return elements;
}

// A save with "level" 30 and "avatar_level" 35 gives 35 for the avatar key and 30 for the
// "diy_level" key that it lacks. With neither there is no level.
std::optional<int> LevelOf(const Value& saved, std::string_view key) {
  // Older saves have one level for both screens.
  const Value& level = saved[key].IsNull() ? saved["level"] : saved[key];
  return level.IsNull() ? std::nullopt : TryDecode<int>(level);
}

}  // namespace

// Reads everything again even when the account is the same, which FollowAccount alone would not
// do. FollowAccount goes first because the other loads build their paths from account_.
void LocalRecords::LoadLocalRecords() {
  FollowAccount();
  LoadGuideRecord();
  LoadFriendRemark();
  LoadNewCostume();
  LoadReportMsg();
  LoadNewStarMsgList();
  LoadBrivaneBindList();
}

// Groups that enter the game before Ui must not see, or write back, the marks of the account before.
void LocalRecords::FollowAccount() {
  // With nobody logged in, the last account and its records stay current.
  if (!game_.core.Get<core::Me>().GetPlayer() || account_ == game_.core.Get<core::Me>().GetAccount()) return;
  account_ = game_.core.Get<core::Me>().GetAccount();
  // The resets only mark these as not loaded, and their accessors read them when next asked. The
  // guide keys and remarks have no such state, so they are read at once, after account_ has
  // changed.
  newCostumes_.reset();
  readStarMessages_.reset();
  reports_.reset();
  LoadGuideRecord();
  LoadFriendRemark();
}

// Before the first login account_ is empty, so the key begins with a slash. StaysInside refuses
// that, and the result is null, as for a save that does not exist.
Value LocalRecords::Read(std::string_view file) const {
  return game_.Get<Client>().ReadSave(Text(account_, "/", file));
}

void LocalRecords::Write(std::string_view file, const Value& value) {
  game_.Get<Client>().WriteSave(Text(account_, "/", file), value);
}

void LocalRecords::LoadGuideRecord() { guideKeys_ = Readable<std::string, TextSet>(Read(GUIDE_RECORD)); }

bool LocalRecords::CheckGuideRecord(std::string_view key) {
  FollowAccount();
  return guideKeys_.contains(key);
}

void LocalRecords::SaveGuideRecord(std::string_view key) {
  FollowAccount();
  guideKeys_.emplace(key);
  Write(GUIDE_RECORD, Encode(guideKeys_));
}

void LocalRecords::LoadFriendRemark() {
  remarks_.clear();
  for (const Remark& saved : Readable<Remark>(Read(FRIEND_REMARKS)))
    remarks_[saved.account] = remarkFilter_ ? remarkFilter_(saved.remark) : saved.remark;
}

std::optional<std::string> LocalRecords::GetFriendRemark(std::string_view account) {
  FollowAccount();
  const std::string* remark = Find(remarks_, account);
  return remark ? std::optional(*remark) : std::nullopt;
}

void LocalRecords::SaveFriendRemark(std::string_view account, std::string_view remark) {
  FollowAccount();
  if (account.empty()) return;
  if (!remark.empty()) {
    remarks_[std::string(account)] = remark;
  } else if (remarks_.erase(std::string(account)) == 0) {
    // There was no remark to remove, so the save is left as it is.
    return;
  }
  std::vector<Remark> saved;
  for (const auto& [who, text] : remarks_) saved.push_back({who, text});
  Write(FRIEND_REMARKS, Encode(saved));
}

void LocalRecords::LoadNewCostume() {
  const Value saved = Read(NEW_COSTUMES);
  newCostumes_ = NewCostumes{{LevelOf(saved, "avatar_level"), LevelOf(saved, "diy_level")},
                             Readable<int, std::set<int>>(saved["list"])};
  // Runs only after the marks are stored: a check that calls CheckNewCostume finds them loaded,
  // and does not start this load again.
  if (newCostumeCheck_) newCostumeCheck_();
}

// The reference points into the optional, so it must not be held across a change of account or
// another load.
LocalRecords::NewCostumes& LocalRecords::newCostumes() {
  FollowAccount();
  if (!newCostumes_) LoadNewCostume();
  return *newCostumes_;
}

bool LocalRecords::CheckNewCostume(int costumeId) { return newCostumes().seen.contains(costumeId); }

NewCostumeLevel LocalRecords::GetNewCostumeLevel() { return newCostumes().levels; }

void LocalRecords::SaveNewCostume(const std::vector<int>& costumeIds, NewCostumeLevel levels) {
  NewCostumes& marks = newCostumes();
  marks.seen.insert(costumeIds.begin(), costumeIds.end());
  if (levels.avatar_level) marks.levels.avatar_level = levels.avatar_level;
  if (levels.diy_level) marks.levels.diy_level = levels.diy_level;
  Write(NEW_COSTUMES, Record{{"avatar_level", marks.levels.avatar_level},
                             {"diy_level", marks.levels.diy_level},
                             {"list", Encode(marks.seen)}});
}

void LocalRecords::LoadNewStarMsgList() {
  readStarMessages_ = Readable<int, std::set<int>>(Read(STAR_MESSAGES)["list"]);
}

std::set<int>& LocalRecords::readStarMessages() {
  FollowAccount();
  if (!readStarMessages_) LoadNewStarMsgList();
  return *readStarMessages_;
}

bool LocalRecords::GetNewMsgStatus(int messageId) { return readStarMessages().contains(messageId); }

void LocalRecords::SaveNewStarMsgList(const std::vector<int>& messageIds) {
  readStarMessages().insert(messageIds.begin(), messageIds.end());
  // The accessor in the line before has loaded the set, so the optional holds a value here.
  Write(STAR_MESSAGES, Record{{"list", Encode(*readStarMessages_)}});
}

void LocalRecords::LoadReportMsg() {
  reports_ = Readable<Report>(Read(REPORTS));
  // This trims the list in memory only. The save loses the old reports at the next AddReportMsg
  // that writes.
  std::erase_if(*reports_,
                [&](const Report& report) { return Time::CompareDay(game_.Now(), report.time) >= REPORT_KEPT_DAYS; });
}

std::vector<LocalRecords::Report>& LocalRecords::reports() {
  FollowAccount();
  if (!reports_) LoadReportMsg();
  return *reports_;
}

bool LocalRecords::IsReportMsg(std::string_view account, std::string_view msg) {
  return FindIf(reports(), [&](const Report& report) { return report.account == account && report.msg == msg; }) !=
         nullptr;
}

void LocalRecords::AddReportMsg(std::string_view account, std::string_view msg) {
  // A repeated report keeps its first time, so repeating it does not make it last longer.
  if (IsReportMsg(account, msg)) return;
  reports().push_back({std::string(account), std::string(msg), game_.Now()});
  Write(REPORTS, Encode(*reports_));
}

// The list holds passwords, so it lives with the credentials. Earlier versions kept it as a plain save.
void LocalRecords::LoadBrivaneBindList() {
  // The plain save is read only when there is no credential. A credential that cannot be parsed
  // does not fall back to it.
  const std::optional<std::string> secret = game_.host.files.GetCredential(BIND_LIST);
  const Value saved = secret ? game_.Get<Client>().ParseJson(*secret) : game_.Get<Client>().ReadSave(BIND_LIST);
  // Must come before the save at the end: that calls binds(), which would start this load again if
  // the optional were still empty.
  binds_.emplace();
  bool converted = false;
  for (BindRecord& record : Readable<BindRecord>(saved["list"])) {
    // The earliest form has no time, and holds the password itself.
    if (!record.last_login) {
      record.last_login = game_.Now();
      // A plain "abc" becomes "YWJj". The time set just before marks the record as converted, so
      // the next load leaves it alone.
      if (record.sign) record.sign = game_.host.codecs.Base64Encode(*record.sign);
      converted = true;
    }
    (*binds_)[record.zone][record.account] = record;
  }
  if (converted) SaveBrivaneBindInfo();
}

BindList& LocalRecords::binds() {
  if (!binds_) LoadBrivaneBindList();
  return *binds_;
}

BindList LocalRecords::GetBrivaneBindInfo() { return binds(); }

TextMap<BindRecord> LocalRecords::GetBrivaneBindInfo(int zone) { return FindOr(binds(), zone); }

std::optional<BindRecord> LocalRecords::GetBrivaneBindInfo(int zone, std::string_view account) {
  // Find adds nothing for an unknown zone, as indexing the map would.
  const TextMap<BindRecord>* roles = Find(binds(), zone);
  const BindRecord* record = roles ? Find(*roles, account) : nullptr;
  return record ? std::optional(*record) : std::nullopt;
}

// Without a record it writes the list as it stands, which the load uses after a conversion.
void LocalRecords::SaveBrivaneBindInfo(const std::optional<BindRecord>& record) {
  if (record) {
    // The new record replaces the old one whole: a field that is absent in it does not keep its
    // former value.
    BindRecord& stored = binds()[record->zone][record->account] = *record;
    // Without a time it would be taken for the earliest form, and its password encoded a second time.
    if (!stored.last_login) stored.last_login = game_.Now();
  }
  // The map is flattened to a list. Each record carries its own zone and account, from which the
  // load rebuilds both levels.
  List all;
  for (const auto& [zone, roles] : binds()) {
    for (const auto& [account, role] : roles) all.push_back(Encode(role));
  }
  game_.host.files.PutCredential(BIND_LIST, game_.host.codecs.WriteJson(Record{{"list", std::move(all)}}));
  // The plain copy is overwritten only after the credential is put, so a stop between the two does
  // not lose the list.
  game_.host.files.PutSave(BIND_LIST, "");
}

}  // namespace perlan::client
