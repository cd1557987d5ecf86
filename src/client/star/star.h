// The stars on the client: their contact lists, the banner for a star newly unlocked, the hourly decay of favour, the
// star actions, what a star wears, and the marks that call attention to whispers.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/group.h"
#include "client/runtime/handles.h"
#include "client/star/contact.h"
#include "core/avatar/settings.h"
#include "core/star/protocol.h"
#include "core/star/record.h"
#include "core/star/settings.h"
#include "core/whisper/protocol.h"

namespace perlan::client {

struct StarComment {
  int star_id = 0;
  int task_id = 0;
  std::string title;
  std::string desc;

  void Describe(Fields& io);
};

struct StarGreetRow {
  int id = 0;
  std::string player_msg;
  std::string star_msg;

  void Describe(Fields& io);
};

struct StarPartyLines {
  std::string first;
  std::string normal;
  std::string unfamiliar;
};

struct DateNewsText {
  std::string title;
  std::string content;
};

// The first waiting activity whisper, with the star that sends it, and all the stars that such whispers are from.
struct WaitingActivityWhispers {
  core::ActivityWhisper first;
  std::set<int> stars;
};

class Star final : public Group {
 public:
  static constexpr int SLOT = 39;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // While loading, the frame's checks wait.
  void SetLoading(bool loading) { loading_ = loading; }
  bool Showing() const { return showing_; }
  void CloseShow() { showing_ = false; }
  void StarNotifyShow(const core::StarStatus& status) { pending_.insert_or_assign(status.nStarId, status); }

  // The star page: the star that a job offers, then the married, then the others, each by favour.
  std::vector<StarContact> GetStarContact(std::optional<int> invitable) const;
  // The celebrity page: unlocked ones as on the star page, then the locked ones.
  std::vector<StarContact> GetNpcContact() const;
  std::optional<StarContact> GetNpcContact(int starId) const;

  std::vector<int> GetStarWearing(int starId) const;
  std::optional<core::CostumeSetting> GetCostumeSettingWithStarSetting(int costumeId) const;
  StarPartyLines GetStarChat(int starId) const;
  std::string GetStarHonorariumDialog(int starId, int itemId);
  const std::map<int, StarComment>* GetLoveQuestSetting(int starId) const { return Find(comments_, starId); }
  const StarGreetRow& GetStarGreetSetting();
  std::optional<DateNewsText> GetDateNews(int starId, int grade) const;

  // The actions. Each gives whether the rule accepted it.
  bool MarryStar(int starId);
  bool DivorceStar(bool friendly);
  bool UnlockStar(int starId);
  // True once the star may be proposed to, whether or not the post went through.
  bool SetMarryProperty(int starId);
  bool SendWeddingCandy(int itemId, int count, const std::string& friendAccount);
  void CareStar();
  bool HelpStar(int starId);

  // Whisper marks. Without `force` the answer of the last forced check; without a star, all stars.
  std::optional<int> CheckStarMsg(bool force = false, std::optional<int> starId = {});
  std::optional<int> CheckCanStartMsg(bool force = false, std::optional<int> starId = {});
  bool CheckSingleMsgCanStart(int starId, int msgId) const;
  bool CheckNewMsg(std::optional<int> starId = {}, std::optional<int> msgId = {}) const;
  bool CheckActivityStarMsg(int starId) const;
  std::optional<WaitingActivityWhispers> CheckActivityStarMsg() const;

 private:
  // What a check found: a star, nothing (false), or never searched (absent).
  using CacheEntry = std::optional<std::optional<int>>;
  struct MarkCache {
    std::map<int, CacheEntry> byStar;
    CacheEntry overall;

    std::optional<int> Read(std::optional<int> starId) const;
    void Clear() { *this = {}; }
  };

  void OnRefresh();
  void ShowStarNotifyUi();
  bool DecreaseFavor();
  void OnCareStar(const std::optional<core::CareStarItem>& item);
  StarContact MakeContact(const core::StarSetting& star) const;
  StarContact Unlocked(const core::StarSetting& star, const core::StarStatus& status) const;
  bool CountsForNewMsg(int starId) const;
  // The star that sends an activity whisper.
  int SenderOf(const core::ActivityWhisper& whisper) const;

  std::map<int, std::map<int, StarComment>> comments_;
  std::map<int, std::vector<std::string>> honoraria_;
  std::vector<StarGreetRow> greetings_;

  RefreshId refresh_;
  bool loading_ = true;
  bool showing_ = false;
  std::optional<TimeStamp> lastDecay_;
  std::map<int, core::StarStatus> pending_;
  std::set<int> unlocked_;     // the stars that were contacts at the last look
  int unlockedRevision_ = -1;  // the record's revision at that look
  MarkCache dueLines_;
  MarkCache canStart_;
};

}  // namespace perlan::client
