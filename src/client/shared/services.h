// What the shared widgets ask of the features: the money check of the price question, the pictures of costumes,
// items, portrait frames, ranks and VIP levels, a friend's remark, the underwear of a figure, a painter of figures
// and the portrait addresses. Each feature
// fills in its part in its Register; the widgets take them from `Ui::shared`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/number.h"
#include "core/avatar/constants.h"
#include "core/constants.h"
#include "host/figure.h"
#include "host/motion.h"

namespace perlan::client {

// The other players' portrait addresses, asked for one at a time.
class PortraitQuery {
 public:
  virtual ~PortraitQuery() = default;

  // False when the question did not go out.
  virtual bool QueryPortrait(const std::string& account) = 0;
  virtual bool IsGettingQueryPortrait() const = 0;
  virtual std::optional<std::string> GetQueryPortrait() const = 0;
};

class AvatarView;

// A figure drawn in a window's figure view, without a shadow.
class FigurePainter {
 public:
  virtual ~FigurePainter() = default;

  virtual void Show(core::Sex sex, const std::vector<int>& worn) = 0;
  virtual void Hide() = 0;
};

struct SharedServices {
  // The player: whether she can afford the price, which offers the way to the mall when she can't.
  std::function<bool(Number cash, Number diamonds)> CheckMoney;
  std::function<std::optional<std::string>(std::optional<int> frameId, int size)> GetPhotoFramePic;
  // The scene: the badges of a fame rank and of a VIP level, at a size.
  std::function<std::string(std::optional<int> rank, int size)> GetRankImg;
  std::function<std::string(std::optional<int> level, int size)> GetVipImg;
  // The NPCs: a painter for a figure view.
  std::function<std::unique_ptr<FigurePainter>(const AvatarView& view)> MakeFigurePainter;
  // The relations: the remark for a friend, else the name.
  std::function<std::string(const std::string& account, const std::string& name)> GetFriendRemark;
  // The wardrobe.
  std::function<host::ImageStack(int costumeId, host::Size box)> GetCostumeIcon;
  std::function<core::WornList(core::WornList worn, core::Sex sex, core::Age age)> WithUnderwear;
  // The items.
  std::function<std::string(int itemId, int size)> GetItemIcon;
  // The nearby players.
  PortraitQuery* portraits = nullptr;
};

}  // namespace perlan::client
