// The dress contest: its requests and their answers, the checks before an entry or a vote, the pairs offered for
// voting, and the results notice of Sunday.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/lists.h"
#include "client/group.h"
#include "client/scene/settings.h"
#include "core/avatar/constants.h"
#include "core/dress/protocol.h"
#include "core/dress/record.h"
#include "core/item/constants.h"

namespace perlan::client {

class NpcObject;

// A friend's entry in this week's contest, from the last answer about friends' entries.
struct FriendVote {
  Number nScore = -1;  // -1 without an entry this logic week
  std::optional<core::WornList> tbWearing;
};

// Whether a vote for a player can be cast now, and else why not.
enum DressVoteRefusal : int { DRESS_VOTE_CLOSED = 1, DRESS_VOTE_NONE_LEFT = 2, DRESS_VOTE_VOTED = 3 };
struct DressVoteCheck {
  bool bCanVote = false;
  std::optional<DressVoteRefusal> nReason;  // none while the contest isn't loaded
};

// The contest record as it arrived, and when.
struct CachedDressInfo : core::DressContestRecord {
  TimeStamp refresh_time;
};

// A ranked contestant with how the server shows that player.
struct DressRankEntry : core::DressScore {
  core::DressPlayerInfo info;
};

// The contest's host, as "/client/dress/npc.csv" places him; the scene keeps his figure here while it shows.
struct DressHost {
  NpcRow row;
  std::shared_ptr<NpcObject> npc;
};

class Dress final : public Group {
 public:
  static constexpr int SLOT = 45;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override { Clear(); }
  void OnLeaveGame() override { Clear(); }

  // Null when the settings place no host.
  DressHost* GetNpcInfo() { return NpcInfo ? &*NpcInfo : nullptr; }

  // Asks for the contest, and loads the contest scene on success when the waiting screen was asked for.
  bool QueryDressInfo(bool waiting);
  // The cached contest record; asks the server again when it is older than a minute.
  const CachedDressInfo* GetDressInfo();
  const CachedDressInfo* PeekDressInfo() const { return Peek(DressInfo); }
  void UpdateDressInfo(const core::DressContestRecord& record);

  // Whether an entry or a change may go ahead: the pause since the last change and the money, and then that the
  // outfit differs from the entry.
  bool CheckChangeDress(const std::optional<std::vector<int>>& outfit = {});
  // Offers the outfit as the contest entry, unless it is the entry already.
  void ChangeDress(const std::vector<int>& outfit);

  // Whether a vote for a player can be cast now, and else why not; tells nothing.
  DressVoteCheck CanDressVote(const std::string& account) const;
  // The same, with the message that says why not.
  bool CheckDressVote(const std::string& account);
  bool DressVote(const std::string& account, bool waiting);

  bool QueryDressVoteRecord(bool waiting);
  const std::optional<std::vector<core::DressVoteNote>>& GetDressVoteRecord() const { return DressVoteRecord; }
  const std::optional<std::vector<core::DressVoteNote>>& GetDressVotedRecord() const { return DressVotedRecord; }

  bool QueryDressRank(bool lastRank, bool waiting);
  const std::optional<std::vector<DressRankEntry>>& GetDressRank() const { return DressRank; }

  bool GetVotedPlayer(bool waiting);
  // Two contestants taken from the pool, or nothing when fewer than two are left.
  std::optional<std::array<core::DressContestant, 2>> GetVotedTarget();

  // Asks for the entries of friends and followed players.
  bool QueryDressFriend(bool waiting);
  FriendVote GetFriendVote(const std::string& account) const;

  bool ExchangeItem(core::ItemType category, int goodsId, int count);

  // This logic week's theme.
  std::string GetTheme() const;
  // Queues the results notice on Sunday, once in the first two minutes of each hour.
  void CheckDressRank();

 private:
  bool MayAskForInfo(TimeStamp now) const;
  void Clear();
  bool Post(auto action, const auto& data, bool waiting);
  void OnDressInfo(const core::DressAnswer& answer);
  void OnChangeDress(const core::DressAnswer& answer, Outcome<core::AsyncDropId> drop);
  void OnDressVote(const core::DressAnswer& answer);
  void OnDressVoteRecord(const core::DressVoteRecords& answer);
  void OnGetDressRank(const core::DressRanking& answer);
  void OnGetVotedPlayer(const core::DressList<core::DressContestant>& answer);
  void OnDressFriend(const core::DressList<core::DressScore>& answer);
  void Notice(std::string text);
  std::string PauseMinutes(bool roundUp) const;

  std::optional<CachedDressInfo> DressInfo;
  std::optional<std::vector<DressRankEntry>> DressRank;
  std::optional<std::vector<core::DressVoteNote>> DressVoteRecord;
  std::optional<std::vector<core::DressVoteNote>> DressVotedRecord;
  std::vector<core::DressContestant> DressVoteTarget;
  TextMap<core::DressScore> DressFriend;
  bool infoWaiting_ = false;  // whether the last "dress_info" asked for the waiting screen
  std::optional<TimeStamp> LastNotice;
  // After a failed answer the record isn't asked for again before this.
  std::optional<TimeStamp> infoRetry_;
  std::optional<DressHost> NpcInfo;  // for the whole run
};

}  // namespace perlan::client
