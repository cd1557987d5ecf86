#include "core/relation/relation.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"

namespace perlan::core {
namespace {

constexpr size_t ACCOUNT_SIZE = 8;
constexpr size_t ZONE_PREFIX_SIZE = 2;

struct SavedEncounter {
  EncounterRecord record;

  void Describe(auto& io) {
    io.Optional("greet_time", record.tbGreetTime);
    io.Optional("refresh_time", record.tbRefreshTime);
    io.Optional("perlan_time", record.tbRespect2R);
    io.Sparse("praised", record.nPraisedNum);
    io.Sparse("respected", record.nRespectedNum);
    io.Sparse("available", record.tbSaveList);
    io.Sparse("praise", record.tbPraise);
    io.Sparse("respect", record.tbRespect);
  }
};

// A friendship as it is written; SavedFriendships reads it.
struct SavedFriendship {
  std::optional<std::string> account;
  Number point = 0;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Optional("point", point);
  }
};

// The saved friendships. A player has hundreds of friends: read, each row's members are found in one walk of its record
// and read in the order of SavedFriendship's field list; written, each row by that list.
struct SavedFriendships {
  std::vector<SavedFriendship> rows;

  static SavedFriendships FromValue(const Value& value, const Place& place) {
    const List& list = codec::ListAt(value, place);
    codec::CheckCount(list.size(), place);
    SavedFriendships friendships;
    friendships.rows.reserve(list.size());
    for (size_t position = 1; const Value& row : list) {
      const Place at = place.Element(position++);
      const Value* account = nullptr;
      const Value* point = nullptr;
      const Record* record = row.AsRecord();
      for (const auto& [key, member] : record ? *record : codec::RecordAt(row, at)) {
        if (IsKey(key, "account")) {
          account = &member;
        } else if (IsKey(key, "point")) {
          point = &member;
        }
      }
      SavedFriendship& friendship = friendships.rows.emplace_back();
      if (account) friendship.account = Decode<std::string>(*account, at.Member("account"));
      if (point) Codec<Number>::Read(*point, friendship.point, at.Member("point"));
    }
    return friendships;
  }

  Value ToValue() const { return Encode(rows); }
};

struct SavedNixa {
  NixaInfo invite;

  void Describe(auto& io) { io.Optional("invite", invite); }
};

struct SavedRelation {
  TextSet black;
  TextMap<int> add_frd_record;
  std::optional<TimeStamp> add_frd_time;
  TextSet follow;
  SavedEncounter encounter;
  SavedFriendships friendship;
  SavedNixa nixa;

  void Describe(auto& io) {
    io.Sparse("black", black);
    io.Sparse("add_frd_record", add_frd_record);
    io.Optional("add_frd_time", add_frd_time);
    io.Sparse("follow", follow);
    io.Sparse("encounter", encounter);
    io.Sparse("friendship", friendship);
    io.Optional("nixa", nixa);
  }
};

// Since zones were merged an account has its zone in front. One saved before that is of the player's own zone.
std::string WithZone(const std::string& account, const std::string& own) {
  if (own.size() != ZONE_PREFIX_SIZE + ACCOUNT_SIZE || account.size() != ACCOUNT_SIZE) return account;
  return own.substr(0, ZONE_PREFIX_SIZE) + account;
}

}  // namespace

// The lists were saved in account order, so each account is put in with the end as its hint, which spares a friend list
// of hundreds a walk down the tree for each; an old account given its zone may fall elsewhere, and goes where it
// belongs. A later row with an account holds.
void Relation::OnLoad(const Saved& saved) {
  auto save = saved.ReadOrEmpty<SavedRelation>();
  const std::string& own = player().sAccount;
  RelationState& relation = state();

  for (const std::string& account : save.black) {
    relation.tbBlackList.insert(relation.tbBlackList.end(), WithZone(account, own));
  }
  for (const std::string& account : save.follow) {
    relation.tbFollowList.insert(relation.tbFollowList.end(), WithZone(account, own));
  }
  if (!IsNewDay(save.add_frd_time, player().tbLoginTime, Resets::OnOtherDay)) {
    relation.tbAddFriendTime = save.add_frd_time;
    for (const auto& [account, sent] : save.add_frd_record) relation.tbAddFriendRecord[WithZone(account, own)] = sent;
  }
  for (const SavedFriendship& row : save.friendship.rows) {
    if (row.account) {
      relation.tbFriendship.insert_or_assign(relation.tbFriendship.end(), WithZone(*row.account, own), row.point);
    }
  }

  EncounterRecord& encounter = relation.tbEncounter = std::move(save.encounter.record);
  encounter.nPraiseNum = Count(encounter.tbPraise);
  encounter.nRespectNum = Count(encounter.tbRespect);
  for (std::string& account : encounter.tbSaveList) account = WithZone(account, own);
  relation.tbNixaInfo = save.nixa.invite;
}

Value Relation::OnSave(std::optional<TimeStamp>) const {
  const RelationState& relation = state();
  // The friend requests are written whatever their day: the peer server reads them as they stand, and only a login
  // on a later day drops them.
  SavedRelation save{.black = relation.tbBlackList,
                     .add_frd_record = relation.tbAddFriendRecord,
                     .add_frd_time = relation.tbAddFriendTime,
                     .follow = relation.tbFollowList,
                     .encounter = {relation.tbEncounter},
                     .nixa = {relation.tbNixaInfo}};

  std::vector<std::string>& met = save.encounter.record.tbSaveList;
  met.clear();
  for (const EncounterEntry& entry : relation.tbEncounter.tbAvailable) met.push_back(entry.sAccount);
  Append(met, relation.tbEncounter.tbSaveList);
  for (const auto& [account, points] : relation.tbFriendship) save.friendship.rows.push_back({account, points});
  return Encode(save);
}

}  // namespace perlan::core
