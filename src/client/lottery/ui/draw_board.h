// What the wheel and the recharge lottery have in common: a board of prize cells, a light that runs over them to the
// prizes the server named, and the bonus pop-up at the end. Each screen lays its cells out and counts its draws.
#pragma once

#include <optional>
#include <vector>

#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "client/ui/screen.h"
#include "core/activity/settings.h"

namespace perlan::client {

// The light's run to each stop in turn, as one timed list: the highlight and glitter of a cell are "ImgShow" and
// "ImgReward" with the cell's number. Cells count from 1.
struct SpinPlan {
  ActionList steps;
  int endCell = 1;
};
SpinPlan PlanSpins(int cells, int start, const std::vector<int>& stops);
// How many steps the light takes from `start` to `stop`: at least a few rounds' worth.
int SpinSteps(int cells, int start, int stop);

// The bonus pop-up's entries of a result, in its order; a prize turned into an item shows as that item.
std::vector<BonusEntry> DrawBonus(const std::vector<core::DrawPrize>& prizes);

class DrawBoard : public Window, public DrawApi {
 public:
  using Window::Window;

  void ShowReward(const std::vector<core::DrawPrize>& reward) final;

 protected:
  // Reads the prizes' settings; a prize whose goods have no row is an error of the settings.
  void TakePrizes(const std::vector<core::DrawPrizeSetting>& prizes);
  // Icons, counts and owned marks; then the highlight.
  void DrawCells();
  // A three-button question: "确定" and "直接开奖" both draw, the second without the light's run.
  void AskMany(const std::string& text, const Callback& draw);
  void OpenPrize(int cell);
  bool Spinning() const { return spinning_; }
  // The close button, refused while the light runs. Closing brings the event hub's hints up to date.
  void BindClose();
  void OnClose() override;

  virtual bool Owned(int cell) const;
  // At the start of a result, and once its pop-up is open.
  virtual void OnResult() = 0;
  virtual bool NeedsRebuild(const std::vector<core::DrawPrize>& reward) const;
  virtual void Rebuild() = 0;
  virtual void SetButtons() = 0;

  std::vector<core::DrawPrizeSetting> prizes_;

 private:
  void Finish();

  std::optional<int> current_;
  std::optional<std::vector<core::DrawPrize>> pending_;
  bool spinning_ = false;
  bool direct_ = false;
  bool rebuild_ = false;
};

}  // namespace perlan::client
