// Magazine shoots on the client: the studios, theme descriptions, comments and the manager's places, the booking
// list, each step posted to the rules, and the server's answers to the end and to the quick shoot.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/group.h"
#include "client/job/settings.h"
#include "core/avatar/constants.h"
#include "core/estimate/protocol.h"
#include "core/estimate/settings.h"

namespace perlan::client {

inline constexpr int ESTIMATE_ID = 1;  // the theme of the guide's first shoot

struct ShootScenes {
  std::string_view entry;  // whose locked door leads to the studio during a shoot
  std::string_view studio;
};

struct EstimateDesc {
  int estimateid = 0;
  std::string icon;
  std::string scene;
  int studio = 0;
  std::string tips;  // the manager's briefing
  std::string desc;
  std::optional<std::string> news_star5_title;
  std::optional<std::string> news_star5_content;

  void Describe(Fields& io);
};

// Where the manager of a magazine office stands.
using ManagerSetting = NpcRow;

struct EstimateListEntry {
  int nEstimateId = 0;
  int nReqLevel = 0;
  std::optional<core::Sex> nBabySex;
  std::optional<Number> nBabyClose;
  std::optional<int> nBabyLevel;
  bool bLocked = false;
};

class Estimate final : public Group {
 public:
  static constexpr int SLOT = 29;
  using Group::Group;

  void Register() override;
  void Init() override;
  // The flag is the player's own: it lets her past a briefing that she heard, which the next role has not.
  void OnLeaveGame() override { again_ = false; }

  // Set while a shoot is booked again from the studio.
  bool GetAgainFlag() const { return again_; }
  void SetAgainFlag(bool again) { again_ = again; }

  const EstimateDesc* GetEstimateDesc(int themeId) const { return Find(descs_, themeId); }
  const StudioSetting* GetStudioSetting(int studioId) const;
  // Of the studio scene.
  const StudioSetting* GetSceneSetting(std::string_view sceneName) const;
  const ManagerSetting* GetManagerSetting(std::string_view sceneName) const;
  const std::vector<std::string>* GetCommentSetting(int star) const { return Find(comments_, star); }
  ShootScenes GetShootScenes(int themeId) const;
  // Locked teasers first, then the open themes; a theme that a task wants comes first of all.
  std::vector<EstimateListEntry> GetEstimateList() const;
  // Whether a free shoot is left today, or an extra one is paid for.
  bool HasShootLeft() const;

  // The steps. Each gives whether the rule accepted it.
  bool DepositEstimate();
  bool OrderEstimate(int themeId);
  bool ReadTips();
  bool QuitEstimate();
  // Without an adult outfit the worn one is submitted. The studio's exit stays locked only for an accepted one.
  bool DoEstimate(std::optional<core::WornList> adult, std::optional<core::WornList> child);
  bool EndEstimate();
  // Offers an extra shoot first when the free ones are used up.
  void QuickEstimate(int themeId);
  bool BuyTips(core::EstimateTip tip);

 private:
  void OnEndEstimate(const core::EstimateReward& reward);
  void OnQuickEstimate(const core::EstimateReward& reward);
  bool PostQuickEstimate(int themeId);

  std::vector<StudioSetting> studios_;
  std::map<int, EstimateDesc> descs_;
  std::map<std::string, const StudioSetting*, std::less<>> byScene_;
  std::map<int, std::vector<std::string>> comments_;
  std::map<std::string, ManagerSetting, std::less<>> managers_;
  bool again_ = false;
};

}  // namespace perlan::client
