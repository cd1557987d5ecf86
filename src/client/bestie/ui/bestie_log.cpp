// The care log of the shared tree: who cared for it, how, and what it gained, the latest first.
#include <algorithm>

#include "client/bestie/bestie.h"
#include "client/bestie/ui/screens.h"
#include "client/relation/relation.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Shows the care records of the shared tree as rows of a date and a sentence. Opening and each
// refresh go through GetLogList, which compares the time of the bestie news with that of the last
// build and rebuilds, sorts and refills only when it is newer. The table asks Height for the size
// of a row and DrawRow places the texts as fractions of that same height, so the two must measure
// alike.
enum RowTag { TAG_LINE = 1, TAG_DATE = 2, TAG_MESSAGE = 3 };

constexpr Number MESSAGE_WIDTH = 0.6;
constexpr Number ROW_SPACING = 0.02;
constexpr char TEXT_COLOR[] = "#8A5A44";

// The texts are made once at build time, since both measuring and drawing need them; the account
// and raw time stay beside them, the time for sorting.
struct LogRow {
  std::string account;
  TimeStamp care_time;
  std::string date;
  std::string message;
};

class BestieLog final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    CloseOn("BtnClose");
    GetLogList();
  }

 private:
  void OnRefresh() override { GetLogList(); }

  // Only a newer record than the last one drawn builds the rows again.
  void GetLogList() {
    const core::BestieNews* news = game.Get<Bestie>().GetBestieInfo();
    if (!news || !news->time || Time::CompareTimeStamp(*news->time, builtAt_) <= 0) return;
    const core::BestieTree* tree = game.Get<Bestie>().GetBestieTree();
    if (!tree) return;
    // The time is noted only once the tree is there. If the news comes before the tree, the next
    // refresh tries again instead of taking the log as built.
    builtAt_ = *news->time;
    rows_.clear();
    for (const core::BestieCareEntry& care : tree->record) {
      rows_.push_back({.account = care.account,
                       .care_time = care.care_time,
                       .date = Time::FormatTimeZone8(core.calendar, care.care_time),
                       .message = Message(care)});
    }
    // Compares the raw times, not the formatted dates. Records of the same time keep their order
    // in the tree.
    std::stable_sort(rows_.begin(), rows_.end(), [](const LogRow& a, const LogRow& b) {
      return Time::CompareTimeStamp(a.care_time, b.care_time) > 0;
    });
    table_.Fill(
        Count(rows_), [this](const Cell& cell, int index) { DrawRow(cell, index); },
        [this](int index) { return Height(rows_[index]); });
    if (rows_.empty()) SetTxt("TxtNoMsg", "这里还是那么清净");
    SetVisible("TxtNoMsg", rows_.empty());
  }

  // Builds the sentence from who, what and the gain. The partner's name is empty while the pair's
  // record or her player info is absent, and a care type not listed below adds no verb.
  std::string Message(const core::BestieCareEntry& care) const {
    const core::BestieRecord* pair = game.Get<Bestie>().GetBestieRecord();
    const std::string name = care.account == core.Get<core::Me>().GetAccount() ? std::string("我")
                             : pair && pair->player_info                       ? pair->player_info->name
                                                                               : std::string();
    std::string text = game.Get<Relation>().GetFriendRemark(care.account, name) + "为小树";
    switch (care.type) {
      case core::BESTIE_TREE_CARE_TYPE_WATER:
        text += " 浇水";
        break;
      case core::BESTIE_TREE_CARE_TYPE_SOIL:
        text += " 松土";
        break;
      case core::BESTIE_TREE_CARE_TYPE_PRUNE:
        text += " 修剪";
        break;
      case core::BESTIE_TREE_CARE_TYPE_FERTILIZER:
        // Only fertilizing names an item; a record without an item id leaves the name blank.
        text += "使用了" + (care.item_id ? ItemName(game, *care.item_id) : std::string());
        break;
    }
    return text + Text("，小树获得", care.add_exp, "成长值和", care.add_health,
                       "健康值，小树重新恢复生机。在我们共同的努力下，一定可以帮助小树长成茁壮的参天大树。");
  }

  // A long message wraps at MESSAGE_WIDTH and makes its row taller. The spacing is counted once
  // and split by DrawRow into half above and half below.
  Number Height(const LogRow& row) const {
    return game.Get<Ui>().CalcTextSize(1, row.date, MESSAGE_WIDTH).height +
           game.Get<Ui>().CalcTextSize(1, row.message, MESSAGE_WIDTH).height + ROW_SPACING;
  }

  void DrawRow(const Cell& cell, int index) const {
    const LogRow& row = rows_[index];
    const Number date = game.Get<Ui>().CalcTextSize(1, row.date, MESSAGE_WIDTH).height;
    const Number height = Height(row);
    if (index > 0) cell.SetImageObj(TAG_LINE, "image/ui/common/line_9sprite", {.y = 1, .anchorY = 1, .width = 1});
    const TextStyle style{.color = TEXT_COLOR, .font = 1, .align = Align::LEFT};
    // Positions run from 1 at the top to 0 at the bottom. With a date of 0.03, a message of 0.09
    // and the spacing of 0.02 the height is 0.14, so the date starts at 1 - 0.01 / 0.14 = 0.93 and
    // the message at 1 - 0.04 / 0.14 = 0.71.
    cell.SetTextObj(TAG_DATE, row.date, style, {.x = 0, .y = 1 - ROW_SPACING / 2 / height, .anchorX = 0, .anchorY = 1});
    cell.SetTextObj(
        TAG_MESSAGE, row.message, style,
        {.x = 0, .y = 1 - (ROW_SPACING / 2 + date) / height, .anchorX = 0, .anchorY = 1, .width = MESSAGE_WIDTH});
  }

  Table table_ = Bind<Table>("TbvCare");
  // Starts at the initial time, so the first news later than that builds the log.
  TimeStamp builtAt_ = Time::GetInitTime();
  std::vector<LogRow> rows_;
};

}  // namespace

void RegisterBestieLog(Ui& ui) { ui.AddClass<BestieLog>(UI_BESTIE_LOG); }

}  // namespace perlan::client
