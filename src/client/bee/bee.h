// The party club on the client: the requests and their answers, the party push, and what they leave behind for the
// party windows, the venue, the main screen and the mailbox: the player's party, other parties by id, the party lists,
// the briefs of the players met in them, and the party mail.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/time_stamp.h"
#include "client/group.h"
#include "core/bee/bee.h"
#include "core/bee/party_record.h"
#include "core/bee/protocol.h"
#include "core/player/mail.h"

namespace perlan::client {

// What the party screens show of another player.
using BeePlayerInfo = core::BeePlayerBrief;
// One party record, shared by every cache and screen that holds it: the pushes change it in place.
using BeeRecordPtr = std::shared_ptr<core::BeeRecord>;

// One cached answer about a party. Without a query time it was never asked; without a record there was no party.
struct BeeInfoCache {
  std::optional<TimeStamp> tbQueryTime;
  BeeRecordPtr tbBeeInfo;
  // Of the player's own party only.
  std::optional<std::vector<core::BeeSummary>> tbApplyBeeList;
  std::optional<std::vector<core::BeeInviteEntry>> tbInviteBeeList;
};

struct BeeListCache {
  std::vector<core::BeeSummary> tbBeeList;
  std::optional<TimeStamp> tbQueryTime;
};

// An application to the player's party, or an invitation to another, as the mailbox lists it.
struct BeeMessage {
  bool bRead = false;
  core::MsgType nType{};
  TimeStamp tbTime;
  std::optional<int> photo_frame;
  std::string sAccount;
  std::string sName;
  Number nFame = 0;
  std::optional<std::string> sPortrait;
  std::string sBeeId;
  std::string sBeeTheme;
};

// An answer of a party game, as the game windows send it.
struct BeeAnswerData {
  core::BeeGameType type = core::BEE_GAME_TYPE_ANSWER;
  std::optional<std::string> msg;
  std::optional<std::string> account;
};

class Bee final : public Group {
 public:
  static constexpr int SLOT = 43;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override { Reset(); }
  void OnLeaveGame() override { Reset(); }

  // Requests. True when posted; false when a check of their own or the rule stopped them.
  bool CreatBee(const core::BeeCreateOrder& order);
  bool BeeChangeInfo(const core::BeeNoticeChange& change);
  bool QueryBeeInfo(const core::BeeInfoQuery& query = {});
  bool QueryBeeList(const core::BeeListQuery& query = {});
  bool BeeApply(const core::BeeApplication& application);
  bool BeeInvite(const core::BeeInvitation& invitation);
  bool BeeAcceptInvite(const core::BeeDecision& decision);
  bool BeeAgreeApply(const core::BeeDecision& decision);
  bool BeeQuit(const core::BeeQuitOrder& order);
  bool BeeSendChat(const core::BeeChatOrder& order);
  bool BeePraise(const core::BeePraiseOrder& order);
  bool BeeSendGift(const core::BeeGiftOrder& order);
  bool BeeRemark(const core::BeeRemarkOrder& order);
  // Offers to go to the venue, or to enter the party.
  void BeeEnter();
  bool BeeBuyGame(const core::BeeBuyOrder& order);
  bool BeeStartGame(const core::BeeStartOrder& order);
  // Also true when the answer was held back here, with a box that says why.
  bool BeeAnswer(const BeeAnswerData& answer);
  bool BeeGetGameReward(const core::BeeClaim& claim);
  bool BeeGetAllReward(const core::BeeClaimAll& claim);
  bool BeeSetShow(const core::BeeShowOrder& order);

  // Caches. A cache of the player's party asked on an earlier day reads as never asked.
  const BeeInfoCache& GetBeeCache(bool last = false) const;
  // Null when that party was never asked for.
  const BeeInfoCache* GetBeeCache(const std::string& id) const;
  // The party the player belongs to, as the server last sent it.
  const core::BeeRecord* GetBeeInfo() const { return GetBeeCache().tbBeeInfo.get(); }
  void CleanBeeInfo(const std::optional<std::string>& id = {});
  const BeeListCache& GetBeeList(bool last = false) const { return last ? lastList_ : list_; }
  void CleanBeeList(bool last = false) { (last ? lastList_ : list_) = {}; }
  const BeePlayerInfo* GetPlayerInfo(std::string_view account) const;
  void SetPlayerInfo(const TextMap<core::BeePlayerBrief>& briefs);
  // Asks for the player's party unless it was asked today.
  void LoginQueryBeeInfo(bool oncePerDay);

  // Party mail. During the apply window and once the party is known, rebuilds it and hands it to the mailbox; with
  // `noRecount` the mailbox's counts are left to the caller.
  void UpdateMsg(bool noRecount);
  void RemoveMsg(core::MsgType type, const std::string& account);
  std::vector<BeeMessage> GetBeeMsg() const;
  // The mailbox read that entry.
  void MarkMsgRead(core::MsgType type, const std::string& account);
  // Party notices not read yet, of that kind or of both.
  int GetUnreadMsgCount(std::optional<core::MsgType> type = {}) const;

  // Queries of the player's party.
  std::optional<core::BeeRunGame> GetBeeRunGame(core::BeeGameType type) const;
  bool CanAnswerQuestion(core::BeeGameType type) const;
  // True when the answer is held back, after a box that says why.
  bool CheckAnswer(const BeeAnswerData& answer);
  Number BeeTotalHot() const;
  int GetCurRoundRightCount(core::BeeGameType type) const;
  // Game rewards that can be claimed.
  int CanGetReward() const;
  bool CanStartGame(core::BeeGameType type) const;
  // A member of the party who has entered it.
  bool IsJoinBee() const;
  // How many other members the venue shows; -1 without a party or a venue.
  int GetMaxShowCount() const;
  // False for a player already invited to the own party, or one of its members.
  bool CanInvite(const std::string& account) const;
  // Whether the side unit shows the party coins; the status panel switches it.
  bool GetShowBeeCoin() const { return showBeeCoin_; }
  void SetShowBeeCoin(bool shown);

 private:
  void Reset();
  void CacheMyParty(const core::BeeReply& reply);
  void RefreshMailbox();
  bool PickDrop(Outcome<core::AsyncDropId> drop, std::string_view name);
  std::string NameOf(const std::string& account) const;
  void MarkClaimed(core::BeeGameType type, int round, TimeStamp time);

  void OnCreatBee(const core::BeeCreateAnswer& answer, Outcome<core::AsyncDropId> drop);
  void OnBeeChangeInfo(const core::BeeReply& answer);
  void OnBeeInfo(const core::BeeInfoAnswer& answer);
  void OnBeeList(const core::BeeListAnswer& answer);
  void OnBeeApply(const core::BeeApplyAnswer& answer);
  void OnBeeInvite(const core::BeeMembershipAnswer& answer);
  void OnBeeAcceptInvite(const core::BeeMembershipAnswer& answer);
  void OnBeeAgreeApply(const core::BeeMembershipAnswer& answer);
  void OnBeeQuit(const core::BeeMembershipAnswer& answer);
  void OnBeeEnter(const core::BeeEnterAnswer& answer);
  void OnBeeSendChat(const core::BeeReply& answer);
  void OnBeePraise(const core::BeeDeedAnswer& answer);
  void OnBeeSendGift(const core::BeeDeedAnswer& answer, Outcome<core::AsyncDropId> drop);
  void OnBeeRemark(const core::BeeDeedAnswer& answer);
  void OnBeeBuyGame(const core::BeeGameAnswer& answer, Outcome<core::AsyncDropId> drop);
  void OnBeeStartGame(const core::BeeGameAnswer& answer);
  void OnBeeAnswer(const core::BeeGameAnswer& answer);
  void OnBeeGetGameReward(const core::BeeClaimAnswer& answer, Outcome<core::AsyncDropId> drop);
  void OnBeeGetAllReward(const core::BeeClaimAnswer& answer, Outcome<core::AsyncDropId> drop);
  void OnNotifyBeeInfo(const core::BeeNotify& notify);
  void ShowGameReward(const core::BeeClaimAnswer& answer);

  // The day rule works on reads, so the caches change under const.
  mutable BeeInfoCache mine_;
  mutable BeeInfoCache last_;
  std::map<std::string, BeeInfoCache> byId_;
  BeeListCache list_;
  BeeListCache lastList_;
  TextMap<core::BeePlayerBrief> briefs_;
  std::map<core::MsgType, std::map<std::string, BeeMessage>> messages_;
  bool showBeeCoin_ = false;
  TimeStamp lastRefusedAnswer_;
};

}  // namespace perlan::client
