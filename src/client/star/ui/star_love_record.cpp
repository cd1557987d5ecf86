// A celebrity's love diary: the star on its stage, its current trouble while it waits for the player's help, and the
// love quests finished with it, latest first; from here to the help-the-star screen and to its love costumes.
#include "client/game.h"
#include "client/guide/windows.h"
#include "client/item/item.h"
#include "client/npc/painters.h"
#include "client/scene/scene.h"
#include "client/star/star.h"
#include "client/star/ui/screens.h"
#include "client/star/ui/star_stage.h"
#include "client/star/windows.h"
#include "client/ui/screen.h"
#include "core/date/date.h"
#include "core/date/record.h"
#include "core/item/settings.h"
#include "core/me/me.h"
#include "core/task/record.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Builds a diary of rows from a waiting trouble and the finished quests of one star, and leads on
// to the help and costume screens. The trouble, if there is one, is always row 0, and
// troubleShown_ records that; drawing, the cell button and the guide all rely on this pair. The
// list must therefore be filled before the guide is considered, since the guide also works out the
// button's place from the height of row 0.
constexpr int BTN_CELL_CALL = 4;
// The width at which RowHeight measures both texts, so it decides how many lines they are taken to
// need.
constexpr Number TXT_MSG_WIDTH = 0.546875;
constexpr Number CELL_SPACING = 0.02;
// The help button's place in the first row, and its size, by which the guide's cut-out finds it.
constexpr Placement HELP_PLACE{.x = 0.85, .y = 0.5, .width = 0.12, .height = 0.06};
constexpr int TITLE_FONT = 2;
constexpr int TEXT_FONT = 1;

// These take 1 to 3, and BTN_CELL_CALL is 4, so the parts of a cell have separate numbers.
enum CellTag { TAG_DIVIDER = 1, TAG_TITLE, TAG_TEXT };

struct DiaryRow {
  std::string title;
  std::string desc;
};

class StarLoveRecord final : public CelebrityScreen {
 public:
  StarLoveRecord(Game& owner, std::shared_ptr<Frame> frame) : CelebrityScreen(owner, std::move(frame), "AvtStar") {}

  // False for a star that is no celebrity contact.
  bool OnOpen(const StarLoveRecordArgs& args) {
    if (!OpenFor(args.nStarId, args.fnCallback)) return false;
    ShowStarStage(game, *this, painter_, star_);
    UpdateLoveRecord();
    OnClick("BtnLoveCostume", [this] { OpenLoveCostume(); });
    rows_.OnCellButton([this](int index, int tag) {
      // Without a waiting trouble row 0 is a finished quest, so the index alone is not enough to
      // open the help screen.
      if (index == 0 && tag == BTN_CELL_CALL && troubleShown_) OpenHelp();
    });
    ShowTroubleGuide();
    return true;
  }

 private:
  // A record alone is not enough: one in another status gives no diary row and no help button.
  bool TroubleWaits() const {
    const core::DateTroubleRecord* trouble = core.Get<core::Me>().GetDateTrouble(star_.nStarId);
    return trouble && trouble->nStatus == core::DATE_TROUBLE_STATUS_REQUIRE;
  }

  void UpdateLoveRecord() {
    Hide("TxtNoRecord");
    list_.clear();
    troubleShown_ = false;
    if (TroubleWaits()) {
      // Not tested for null, because TroubleWaits is true only when this record exists.
      const core::DateTroubleRecord* trouble = core.Get<core::Me>().GetDateTrouble(star_.nStarId);
      const core::DateTroubleSetting* row =
          core.Get<core::Date>().GetTroubleSetting(star_.nStarId, trouble->nTroubleNo);
      // If the setting or its item is not found, the row still appears, with an empty item name.
      const core::ItemSetting* item = row ? game.Get<Item>().GetItemSetting(row->display_id) : nullptr;
      list_.push_back(
          {"来自他的困扰", Text(star_.sName, "需要你的帮助，你能帮他制作完成", item ? item->name : "", "吗？")});
      troubleShown_ = true;
    }
    // Points at quests held by Star and lives only within this method; the diary rows take copies
    // of the texts.
    struct Finished {
      TimeStamp time;
      const StarComment* quest;
    };
    std::vector<Finished> finished;
    if (const std::map<int, StarComment>* quests = game.Get<Star>().GetLoveQuestSetting(star_.nStarId)) {
      for (const auto& [taskId, quest] : *quests) {
        const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(taskId);
        // A task counts as finished when the player has a record of it that is no longer active;
        // one never taken has no record and is left out.
        if (task && !task->bActive) finished.push_back({task->tbLastTime, &quest});
      }
    }
    // The operands are swapped to put the latest first, and equal times keep the map's order by
    // task id. Tasks 5, 8 and 9 with times 10, 30 and 30 come out as 8, 9, 5.
    std::ranges::stable_sort(finished, [](const Finished& a, const Finished& b) { return b.time < a.time; });
    for (const Finished& quest : finished) list_.push_back({quest.quest->title, quest.quest->desc});
    if (list_.empty()) Show("TxtNoRecord");
    rows_.Fill(
        Count(list_), [this](const Cell& cell, int index) { Draw(cell, index); },
        [this](int index) { return RowHeight(index); });
  }

  // Adds the measured heights of title and text and a fixed gap. HelpButtonArea uses the same sum,
  // so a change here also moves the guide's cut-out.
  Number RowHeight(int index) const {
    if (index < 0 || index >= Count(list_)) return 0;
    return game.Get<Ui>().CalcTextSize(TITLE_FONT, list_[index].title, TXT_MSG_WIDTH).height +
           game.Get<Ui>().CalcTextSize(TEXT_FONT, list_[index].desc, TXT_MSG_WIDTH).height + CELL_SPACING;
  }

  void Draw(const Cell& cell, int index) {
    if (index < 0 || index >= Count(list_)) return;
    // The line lies at the top edge of its row, so the first row has none.
    if (index > 0) cell.SetImageObj(TAG_DIVIDER, "image/ui/common/line_divide", {.y = 1});
    cell.SetTextObj(TAG_TITLE, list_[index].title, {.font = TITLE_FONT});
    cell.SetTextObj(TAG_TEXT, list_[index].desc, {.font = TEXT_FONT});
    if (index == 0 && troubleShown_) {
      cell.SetBtnObj(BTN_CELL_CALL,
                     {"image/ui/common/btn_corner_pink_9sprite", "image/ui/common/btn_corner_pink_hl_9sprite"},
                     "帮助他", {}, HELP_PLACE);
    }
  }

  void OpenHelp() {
    const int star = star_.nStarId;
    // Copies the star and the callback instead of reaching through this window, which is closed
    // before the help screen opens. Running it opens the diary anew with the callback it was first
    // given.
    Callback back = [&ui = game.Get<Ui>(), star, callback = back_] {
      ui.OpenWindow(UI_STAR_LOVE_RECORD, {.nStarId = star, .fnCallback = callback});
    };
    Close();
    game.Get<Ui>().OpenWindow(UI_STAR_ITEM, {.nStarId = star, .fnCallback = std::move(back)});
  }

  void OpenLoveCostume() {
    std::vector<core::DateTroubleSetting> costumes;
    for (const core::DateTroubleSetting* row : core.Get<core::Date>().GetStarLoveCostume(star_.nStarId))
      costumes.push_back(*row);
    // Returns before the star is hidden, so the stage stays as it is behind the notice.
    if (costumes.empty())
      return game.Get<Ui>().Notice("提示", Text(star_.sName, "暂时没有服饰图鉴，后续版本会添加更新！"));
    // The costume screen's callback puts the star back, so these two belong together.
    HideStarOnStage(*this, painter_);
    game.Get<Ui>().OpenWindow(UI_STAR_LOVE_COSTUME,
                              {.nStarId = star_.nStarId,
                               .tbCostumeList = std::move(costumes),
                               .fnCallback = Keep([this] { ShowStarStage(game, *this, painter_, star_); })});
  }

  // Once, for the player's first trouble: it points at the help button.
  void ShowTroubleGuide() {
    if (game.Get<Ui>().CheckGuideRecord("date_trouble") || !troubleShown_) return;
    const auto& troubles = core.Get<core::Me>().GetDateTrouble();
    // Only when the player has exactly one trouble and it belongs to this star; with a second star
    // in trouble the guide stays away.
    if (troubles.size() != 1 || troubles.begin()->first != star_.nStarId) return;
    const Rect help = HelpButtonArea();
    const int star = star_.nStarId;
    game.Get<Ui>().OpenWindow(UI_GUIDECOVER, {.nFrameType = GUIDECOVER_LEFT,
                                              .sTip = "点击“帮助他”帮助你心仪的他解决难题。",
                                              .tbCutOut = help,
                                              .tbFramePos = {help.x, help.y},
                                              .fnCallback = Keep([this, star] {
                                                // The star number was copied before this point, so
                                                // opening the help screen does not read it from the
                                                // closed diary. The guide is recorded here, when its
                                                // callback runs, and not when it is shown.
                                                Close();
                                                game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                                                game.Get<Ui>().OpenWindow(UI_STAR_ITEM, {.nStarId = star});
                                                game.Get<Ui>().SaveGuideRecord("date_trouble");
                                              })});
  }

  // On the screen, by its centre: the first row lies at the top of the list and is as wide as the list.
  Rect HelpButtonArea() const {
    // Heights count upward from the list's centre. With the centre at 0.5, 0.5, a list of 0.8 by
    // 0.6 and a first row 0.2 high, x is 0.5 - 0.4 + 0.68 = 0.78, the top is 0.8 and y is 0.8 -
    // 0.1 = 0.7.
    const Point at = rows_.GetPosition();
    const Size size = rows_.GetSize();
    const Number top = at.y + size.height / 2;
    return {at.x - size.width / 2 + HELP_PLACE.x * size.width, top - RowHeight(0) * (1 - HELP_PLACE.y),
            HELP_PLACE.width, HELP_PLACE.height};
  }

  std::vector<DiaryRow> list_;
  // True exactly when row 0 of list_ is the trouble; UpdateLoveRecord sets both anew together.
  bool troubleShown_ = false;
  Table rows_ = Bind<Table>("TbvRecordList");
};

}  // namespace

// Ties the class to the id that OpenHelp's way back also uses to open the diary again.
void RegisterStarLoveRecord(Ui& ui) { ui.AddClass<StarLoveRecord>(UI_STAR_LOVE_RECORD); }

}  // namespace perlan::client
