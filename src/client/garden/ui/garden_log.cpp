// The garden log: who watered the player's flowers, and the likes, newest first, each with a return visit.
#include <algorithm>

#include "client/garden/garden.h"
#include "client/garden/ui/screens.h"
#include "client/garden/windows.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/item/item.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// DrawRow gives the button this tag and OnOpen's handler compares against it. It stays below the
// Tag values, which start at 10.
constexpr int OPER_VISIT = 3;

enum Tag : int { TAG_LINE = 10, TAG_TEXT };

struct LogPage {
  std::string_view type;
  const char* list;
  const char* empty;
};
// The position here is also the page index of PageLog and the index into rows_ and asked_. RowText
// takes page 0 to be the watering log, so reordering the entries would swap the wording.
constexpr LogPage PAGES[] = {{core::GARDEN_LOG_WATER, "TbvCare", "还没有人来浇水"},
                             {core::GARDEN_LOG_LIKE, "TbvLike", "还没有人来点赞"}};
constexpr int PAGE_COUNT = 2;

struct LogRow {
  std::string sAccount;
  std::string sName;
  std::optional<int> nGardenSeed;
  std::string sMsg;
};

class GardenLog final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    Hide("BtnLike");
    CloseOn("BtnClose");
    for (int page = 0; page < PAGE_COUNT; ++page) {
      Bind<Table>(PAGES[page].list).OnCellButton([this, page](int row, int tag) {
        if (tag == OPER_VISIT) Visit(page, row);
      });
    }
    pages_.OnPageActive([this](int page) { Activate(page); });
    Activate(pages_.GetActivePageIdx());
  }

 private:
  // Keeps calling Build while a query is out or the page has never been built. Once the log has
  // arrived, a page stays as it is until it is activated again.
  void OnRefresh() override {
    if (!current_) return;
    const bool built = rows_[*current_].has_value();
    // loadingHidden_ holds the last state written, so the image is touched only when it changes.
    // The inner assignment stores built, and its negation is the new visibility.
    if (built != loadingHidden_) SetVisible("ImgLoading", !(loadingHidden_ = built));
    if (asked_[*current_] || !built) Build();
  }

  void Activate(int page) {
    Hide("TxtNoMsg");
    if (page < 0 || page >= PAGE_COUNT) return;
    current_ = page;
    Build();
  }

  // Seed and flower are named only on page 0 and only when the entry's seed has a setting;
  // otherwise the short sentence is used. A water_up_time of 150 is shown as 2 minutes, as the
  // cast drops the fraction.
  std::string RowText(int page, const core::GardenLogEntry& entry) const {
    const std::string name = game.Get<Relation>().GetFriendRemark(entry.account, entry.name);
    const core::ItemSetting* seed =
        entry.garden_seed ? core.Get<core::Item>().GetItemSetting(*entry.garden_seed) : nullptr;
    if (page == 0 && seed) {
      const core::ItemSetting* flower = core.Get<core::Item>().GetItemSetting(seed->flower_id);
      const std::string flowerName = flower ? flower->name : std::string();
      return Text(name, "给您的", flowerName, "浇了水，您的", flowerName, "加速成长了",
                  static_cast<int>(seed->water_up_time / 60), "分钟!");
    }
    return page == 0 ? Text(name, "给你浇水") : Text(name, "给你点了赞");
  }

  void Build() {
    const int page = *current_;
    const std::vector<core::GardenLogEntry>* log = game.Get<Garden>().GetGardenLog(std::string(PAGES[page].type));
    if (!log) {
      // The query goes out once. OnRefresh comes back here on later refreshes, and asked_ keeps
      // those from sending it again.
      if (!asked_[page]) {
        asked_[page] = true;
        game.Get<Garden>().QueryGardenLog(std::string(PAGES[page].type));
      }
      return;
    }
    asked_[page] = false;
    // Sorted as a copy, since the log itself belongs to Garden and is only lent as const.
    std::vector<core::GardenLogEntry> entries = *log;
    std::stable_sort(entries.begin(), entries.end(), [](const core::GardenLogEntry& a, const core::GardenLogEntry& b) {
      return Time::CompareTimeStamp(a.time, b.time) > 0;
    });
    std::vector<LogRow> rows;
    for (const core::GardenLogEntry& entry : entries) {
      rows.push_back({entry.account, entry.name, entry.garden_seed, RowText(page, entry)});
    }
    // Stored before Fill, because the cell callback reads rows_[page] and not the local list.
    rows_[page] = std::move(rows);
    Bind<Table>(PAGES[page].list).Fill(Count(*rows_[page]), [this, page](const Cell& cell, int row) {
      DrawRow(page, cell, row);
    });
    if (rows_[page]->empty()) {
      SetTxt("TxtNoMsg", PAGES[page].empty);
      Show("TxtNoMsg");
    }
  }

  void DrawRow(int page, const Cell& cell, int index) const {
    if (!rows_[page] || index >= Count(*rows_[page])) return;
    const LogRow& row = (*rows_[page])[index];
    cell.ClearObj();
    if (index > 0) cell.SetImageObj(TAG_LINE, "image/ui/common/line", {.y = 0});
    cell.SetTextObj(TAG_TEXT, row.sMsg, {}, {.x = 0.4});
    cell.SetBtnObj(OPER_VISIT, {.normal = "image/ui/garden/btn_visit"}, "回访", {}, {.x = 0.88});
  }

  // Whether the visitor's garden is open is for the visited garden to find out.
  void Visit(int page, int index) {
    if (!rows_[page] || index < 0 || index >= Count(*rows_[page])) return;
    // The account is set before the scene is loaded, so that it is in place when loading starts.
    game.Get<Garden>().SetVisitAccount((*rows_[page])[index].sAccount);
    game.Get<Scene>().LoadScene("sh_others_garden");
  }

  Pages pages_ = Bind<Pages>("PageLog");
  std::optional<int> current_;
  // No value means the page was never built; an empty list means it was built and had no entries,
  // which shows the page's "empty" text.
  std::optional<std::vector<LogRow>> rows_[PAGE_COUNT];
  bool asked_[PAGE_COUNT] = {false, false};
  bool loadingHidden_ = false;
};

}  // namespace

void RegisterGardenLog(Ui& ui) { ui.AddClass<GardenLog>(UI_GARDEN_LOG); }

}  // namespace perlan::client
