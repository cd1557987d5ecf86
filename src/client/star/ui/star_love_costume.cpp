// The costumes that a celebrity gives as thanks for help with its troubles, each seen on the player's own figure in
// the outfit made for it, with where it comes from. Nothing is bought, worn or saved here.
#include "client/avatar/avatar.h"
#include "client/date/date.h"
#include "client/game.h"
#include "client/npc/painters.h"
#include "client/scene/scene.h"
#include "client/star/star.h"
#include "client/star/ui/screens.h"
#include "client/star/ui/star_stage.h"
#include "client/star/windows.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Shows a grid of reward costumes beside a figure of the player that tries them on. Opening starts
// from what the player wears and filters the given rows into a list, whose indexes the grid uses
// from then on. Touching a cell selects it and may change the outfit, and the grid is then redrawn
// so that its marks follow the selection and the figure.
constexpr int COLUMNS = 3;
// One above TAG_MARK, which is 5, so the button shares its number with no picture of the cell.
constexpr int BTN_SOURCE = 6;
constexpr Size ICON_BOX{35.0 / 256, 25.0 / 96};
// Body, face, eyes and mouth, and the child forms of eyes and mouth.
constexpr std::array<int, 6> HIDDEN_CLASSES{1, 2, 4, 6, 104, 106};

enum CellTag { TAG_BG = 1, TAG_ICON, TAG_OUTLINE, TAG_FRAME, TAG_MARK };

// Holds copies of both rows, so the list does not depend on the opening arguments once it is
// built.
struct LoveCostume {
  core::CostumeSetting costume;
  core::DateTroubleSetting love_setting;
};

class StarLoveCostume final : public CelebrityScreen {
 public:
  StarLoveCostume(Game& owner, std::shared_ptr<Frame> frame) : CelebrityScreen(owner, std::move(frame), "AvtMiddle") {}

  // False for a star that is no celebrity contact.
  bool OnOpen(const StarLoveCostumeArgs& args) {
    if (!OpenFor(args.nStarId, args.fnCallback)) return false;
    ShowCostume = core.Get<core::Me>().GetWearing();
    Paint();
    for (const core::DateTroubleSetting& row : args.tbCostumeList) {
      const core::CostumeSetting* costume =
          row.reward_costume ? core.Get<core::Avatar>().GetCostumeSetting(*row.reward_costume) : nullptr;
      // Leaves out rows without a reward costume, those whose costume is not found, and the hidden
      // classes, so each list entry has a costume to draw.
      if (!costume || Contains(HIDDEN_CLASSES, costume->classid)) continue;
      CostumeList.push_back({*costume, row});
    }
    grid_.OnTouch([this](int index) { Touch(index); });
    grid_.OnCellButton([this](int index, int tag) { PressCellButton(index, tag); });
    grid_.Fill(Count(CostumeList), COLUMNS, [this](const Cell& cell, int index) { Draw(cell, index); });
    return true;
  }

 private:
  // Figure and set change together: Draw marks worn costumes by shown_, which would otherwise
  // still describe the previous outfit.
  void Paint() {
    painter_.Show(core.Get<core::Me>().GetPlayerSex(), ShowCostume, Shadow::None);
    shown_ = {ShowCostume.begin(), ShowCostume.end()};
  }

  void Draw(const Cell& cell, int index) {
    if (index < 0 || index >= Count(CostumeList)) return;
    const core::CostumeSetting& costume = CostumeList[index].costume;
    cell.SetImageObj(TAG_BG, "image/ui/avatar/costume_bg_9sprite");
    cell.SetImageObj(TAG_ICON, game.Get<Avatar>().GetCostumeIcon(costume, ICON_BOX));
    cell.SetImageObj(TAG_OUTLINE, "image/ui/avatar/costume_outline_9sprite");
    cell.SetImageObj(TAG_FRAME, "image/ui/avatar/costume_base_outline_9sprite");
    // Selection goes before wearing: a selected costume that is also on the figure gets the click
    // outline and the source button, not the wear outline.
    if (SelectedPos == index) {
      cell.SetImageObj(TAG_MARK, "image/ui/avatar/click_outline");
      cell.SetBtnObj(BTN_SOURCE, {"image/ui/common/btn_size_6_9sprite", "image/ui/common/btn_size_6_hl_9sprite"},
                     "出处");
    } else if (shown_.contains(costume.id)) {
      cell.SetImageObj(TAG_MARK, "image/ui/avatar/wear_outline");
    }
  }

  void Touch(int index) {
    // Kept even when the index is outside the list: with -1 no cell matches, so the redraw below
    // shows nothing selected.
    SelectedPos = index;
    if (index >= 0 && index < Count(CostumeList)) {
      const core::CostumeSetting& costume = CostumeList[index].costume;
      SetTxt("TxtName", costume.name);
      // A costume without an outfit of its own leaves the figure as it was; only the name and the
      // selection change.
      if (std::optional<std::vector<int>> outfit = game.Get<Date>().GetLoveShowCostume(costume.id)) {
        ShowCostume = std::move(*outfit);
        Paint();
      }
    }
    grid_.ReloadData();
  }

  // Selects the cell like Touch, but leaves the figure's outfit alone.
  void PressCellButton(int index, int tag) {
    SelectedPos = index;
    if (index >= 0 && index < Count(CostumeList)) {
      const LoveCostume& entry = CostumeList[index];
      SetTxt("TxtName", entry.costume.name);
      if (tag == BTN_SOURCE) {
        game.Get<Ui>().Notice("提示",
                              Text("与", star_.sName, "好感等级达成", entry.love_setting.favor_level, "星，回赠获得"));
      }
    }
    grid_.ReloadData();
  }

  std::vector<LoveCostume> CostumeList;
  // Empty until the first touch, and an empty value equals no index, so at first no cell is
  // selected.
  std::optional<int> SelectedPos;
  core::WornList ShowCostume;
  std::set<int> shown_;
  Grid grid_ = Bind<Grid>("GrdWearing");
};

}  // namespace

void RegisterStarLoveCostume(Ui& ui) { ui.AddClass<StarLoveCostume>(UI_STAR_LOVE_COSTUME); }

}  // namespace perlan::client
