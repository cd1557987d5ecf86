// The side of the item group that serves the fortune-card lottery: its signs, lines and exhibits, and its draws.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/codec.h"
#include "base/lists.h"
#include "client/group.h"

namespace perlan::core {
struct LotteryReward;
enum class AsyncDropId : int;
}  // namespace perlan::core

namespace perlan::client {

struct AstroSign {
  int id = 0;
  std::string name;
  std::string pic;
  std::vector<std::string> descList;

  void Describe(Fields& io);
};

struct WitchDialogTable {
  TextMap<std::string> byType;
  std::vector<std::string> random;
};

enum ExhibitionType : int { TYPE_COSTUME = 1, TYPE_DRAWING, TYPE_SPECIAL };

// The ids of the costumes or items on display.
using Exhibition = std::map<ExhibitionType, std::vector<int>>;

struct RareItemCount {
  int collected = 0;
  int total = 0;
};

class LotterySupport : public Group {
 public:
  using Group::Group;

  void Register() override;
  void Init() override;

  const AstroSign* GetAstroSetting(int astroId) const { return Nth(signs_, astroId); }
  const WitchDialogTable& GetWicthDialog() const { return witch_; }
  const std::map<int, Exhibition>& GetExhibitionList() const { return exhibitions_; }
  const Exhibition* GetExhibitionList(int lotteryType) const { return Find(exhibitions_, lotteryType); }

  bool Lottery(int type, int astro);
  bool LotteryTen(int type, int astro);
  bool CheckLotteryTypeIsActive(int type) const;
  RareItemCount GetRareItemCount(int type) const;
  // The free draws that are waiting.
  int GetLuckyCardCount() const;

 private:
  void LoadSigns();
  void LoadWitchDialog();
  void LoadExhibitions();
  void OnLottery(const core::LotteryReward& card, std::optional<core::AsyncDropId> drop);
  void OnLotteryTen(const std::vector<core::LotteryReward>& cards, std::optional<core::AsyncDropId> drop);

  std::vector<AstroSign> signs_;
  WitchDialogTable witch_;
  std::map<int, Exhibition> exhibitions_;
};

}  // namespace perlan::client
