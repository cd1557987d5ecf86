// Sharing pictures to outside apps: the comment files, the studio's backgrounds and figures with their unlocks, the
// next daily share reward, the share actions, the studio's text and the share link.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lists.h"
#include "client/group.h"
#include "client/ui/controls.h"
#include "core/constants.h"
#include "core/share/record.h"
#include "core/share/settings.h"

namespace perlan::client {

// The picture and text of a shared news item or magazine cover.
struct ShareComment {
  std::string sPic;
  std::optional<std::string> sPicFore;
  std::string sDesc;
  bool bSit = false;  // date pictures: the figures sit
};

// What keeps a studio entry locked, and its threshold.
enum class ShareUnlock : int { NONE = 0, LEVEL = 1, RANK = 2, CASH = 3, DIAMONDS = 4, FAVOR = 6 };

// A background, a figure of the celebrity or a star of the studio. `id` is its settings row, from 1.
struct ShareAsset {
  int id = 0;
  std::string name;   // a background's scene
  std::string image;  // a background's picture
  int starid = 0;
  std::string icon;
  ShareUnlock type = ShareUnlock::NONE;
  Number value = 0;
  // A background's requirements apart: one with a level or rank and a price is bought once they are met.
  int req_lv = 1;
  int req_rank = 1;
  Number cost_money1 = 0;
  Number cost_money2 = 0;
  bool locked = true;
  int favorlevel = 1;
  Number favor = 0;
};

struct ShareAssets {
  std::vector<ShareAsset> bg;
  std::vector<ShareAsset> perlan;
  std::vector<ShareAsset> stars;
};

// The player alone, beside a star, and seated for a date, in layout units.
inline constexpr Point pos_single{0.511406844, 0.0625};
inline constexpr Point pos1_couple{0.308935361, 0.0625};
inline constexpr Point pos2_couple{0.717680608, 0.0625};
inline constexpr Point pos1_sit{0.308935361, -0.194128788};
inline constexpr Point pos2_sit{0.717680608, -0.194128788};

class Share final : public Group {
 public:
  static constexpr int SLOT = 32;
  using Group::Group;

  void Register() override;
  void Init() override;

  // The reward that the next claim of that kind would grant; nothing once the day's are used up.
  std::optional<core::ShareRewardSetting> GetNextDailyReward(core::ShareKind kind) const;
  // Queued; false once the day's rewards are used up.
  bool ShareDailyReward(core::ShareKind kind);
  bool UnlockShareBackground(int background);
  // Every free background that the player's level and rank allow.
  void AutoUnlockBackground();
  // With fresh lock states. The lists are the controller's own: the studio sorts them in place.
  ShareAssets& GetShareAssetsStatus();
  // What a locked background asks for now: its level or rank until they are met, then its price.
  ShareUnlock ShownUnlock(const ShareAsset& background) const;

  // The studio's text for a background, with a star or children (1 a son, 2 a daughter, 3 both); nothing for an unknown
  // background.
  std::optional<std::string> GenerateContent(int background, std::optional<int> star, std::optional<int> child);
  ShareComment GetJobComment(int jobId, std::optional<int> star);
  ShareComment GetDateComment(std::string_view scene, int star);
  // Nothing for a shoot without comments.
  std::optional<ShareComment> GetEstimateComment(int themeId);
  // The name of a star, as its NPC has it.
  std::string StarName(int star) const;

  // The game's download link, and the picture of its QR code under "image/ui/share/".
  const std::string& ShareUrl() const { return url_; }
  std::string Get2DCodePath(std::string_view channel) const;

 private:
  struct Texts {
    std::vector<std::string> single;
    std::vector<std::string> couple;
    std::vector<std::string> baby;
  };
  struct JobComments {
    std::vector<ShareComment> single;
    std::vector<ShareComment> couple;
  };
  struct DateComments {
    std::vector<ShareComment> female;  // with a female star
    std::vector<ShareComment> male;
  };

  void LoadComments();
  void BuildAssets();
  std::string ChildNames(int child) const;

  std::string url_;
  std::map<int, JobComments> jobs_;
  TextMap<DateComments> dates_;
  std::map<int, std::vector<ShareComment>> estimates_;
  TextMap<Texts> scenes_;
  ShareAssets assets_;
};

}  // namespace perlan::client
