// The advisers' ladders: the current one, the one whose lowering button cuts a rival's favour, and the last period's
// with its bonuses; and the records of favour won, taken and lost.
#include <algorithm>

#include "client/guild/guild.h"
#include "client/guild/ui/screens.h"
#include "client/guild/windows.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/guild/guild.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Sends a query to Guild when a window opens, then asks for the answer at every refresh until a
// non-null one arrives, builds the view once and ignores the refreshes after that. AdviserLadder
// copies the entries it gets and varies its buttons, rows and way out by a LadderKind fixed at
// construction. AdviserRecord turns each deed into finished text, spreads the rows over three
// pages and from then on just switches between them. On leaving for another screen, both copy out
// what that screen needs before they close.
constexpr int TAG_FRAME = 1, TAG_RANK = 2, TAG_RANK_NUMBER = 3, TAG_ICON = 4, TAG_NAME = 5, TAG_FAVOR = 6,
              TAG_EXTRA = 7, TAG_EXTRA_TEXT = 8, TAG_LOWER = 9, TAG_TIME = 10, TAG_TEXT = 11;
enum class LadderKind { Lowering, Current, Last };
// The record pages: the player's own deeds, all the academy's, and the attacks on it.
enum RecordPage { PAGE_ONE = 1, PAGE_TWO, PAGE_THREE };

// Gives nullopt both when there is no membership record and when the record holds no academy id,
// so callers needn't tell the two apart.
std::optional<std::string> OwnAcademy(const core::View& core) {
  const core::GuildMembership* membership = core.Get<core::Me>().GetPlayerGuildInfo();
  return membership ? membership->sGuildId : std::nullopt;
}

// One class serves the three ladders. The kind decides which query is sent, which cached answer is
// read, which buttons are bound and what the extra cells of a row show.
class AdviserLadder : public Window {
 public:
  AdviserLadder(Game& owner, std::shared_ptr<Frame> frame, LadderKind kind)
      : Window(owner, std::move(frame)), kind_(kind) {}

  void OnOpen(core::AdviserType type) {
    type_ = type;
    // Taken once per opening. DrawRow, the rank tip and Lower all compare against this copy, so
    // they agree with each other while the window is open.
    own_ = OwnAcademy(core);
    Hide("TxtNoData");
    // The lowering ladder gets no title here, nor the rank tip and the history button further on;
    // each place tests the kind again, so a change to one needs a look at the others.
    if (kind_ != LadderKind::Lowering) SetTxt("TxtTitle", Text(game.Get<Guild>().AdviserName(type), "友好度排行榜"));
    if (kind_ == LadderKind::Last) {
      game.Get<Guild>().QueryAdviserLadderHis(type);
    } else {
      game.Get<Guild>().QueryAdviserLadder(type);
    }
    // Bound before any entries have arrived, hence the check of the index against the copied
    // ladder. The tag check keeps other cell buttons from starting a lowering.
    list_.OnCellButton([this](int index, int tag) {
      if (tag == TAG_LOWER && index < Count(ladder_)) Lower(ladder_[index]);
    });
    // Closing the last period's ladder steps back to the current one; the other two kinds pass an
    // empty key.
    OnClick("BtnClose",
            [this] { LeaveFor(kind_ == LadderKind::Last ? WindowKey(UI_GUILD_ADVISER_LADDER) : WindowKey{}); });
    if (kind_ != LadderKind::Lowering) {
      OnClick("BtnHistoryRank",
              [this] { LeaveFor(kind_ == LadderKind::Current ? WindowKey(UI_GUILD_ADVISER_HISTORY) : WindowKey{}); });
    }
    if (kind_ == LadderKind::Last) {
      OnClick("BtnInfo", [this] {
        game.Get<Ui>().OpenWindow(
            UI_LESSONRULE,
            {.sTitle = Text(game.Get<Guild>().AdviserName(type_), "星顾问奖励说明"), .tbContent = {GetText(type_)}});
      });
    }
  }

  // The last run of equal rates is the base bonus for reaching the favour limit.
  static std::string GetText(core::AdviserType type) {
    // Needs an entry for each type the info button can be opened with, since at() throws for a
    // missing one.
    static const std::map<core::AdviserType, std::string> INFO_PER{
        {core::ADVISER_REWARD_ESTIMATE,
         "奖励排行榜上榜学院。\n \n与viz友好度奖励“全员杂志名望结算加成”。\n \n星顾问友好度奖励说明：\n"},
        {core::ADVISER_REWARD_STUDIO,
         "奖励排行榜上榜学院。\n \n与vud友好度奖励“全员拍摄金钱结算加成”。\n \n星顾问友好度奖励说明：\n"},
        {core::ADVISER_REWARD_DATE,
         "奖励排行榜上榜学院。\n \n与珀岚友好度奖励“全员约会好感结算加成”。\n \n星顾问友好度奖励说明：\n"}};
    std::string text = INFO_PER.at(type);
    const auto& rates = core::ADVISER_REWARD.at(type);
    // Walks the rates in runs of equal neighbours and writes one line per run. Rates of 5, 3, 3,
    // 1, 1 give "1" for the first run, "2-3" for the second, and the base line for the run that
    // reaches the end. If all rates are equal, the base line is the whole list. Equal rates that
    // are not adjacent stay separate lines.
    int first = 0;
    while (first < Count(rates)) {
      int last = first;
      while (last + 1 < Count(rates) && rates[last + 1] == rates[first]) ++last;
      // The end of the list, not the value of the rate, marks the base bonus, so a table must end
      // with it. A ranked rate equal to the base one and next to it would be swallowed by this
      // line.
      if (last + 1 == Count(rates)) {
        text += Text("友好度达到15000基础收益：全体学员享受", RatePercent(rates[first]), "%加成\n");
      } else {
        const std::string ranks = first == last ? Text(first + 1) : Text(first + 1, "-", last + 1);
        text += Text("第", ranks, "名：全体学员享受", RatePercent(rates[first]), "%加成\n");
      }
      // Jumps past the whole run, so the loop moves on by at least one rate each time and ends.
      first = last + 1;
    }
    return text;
  }

 private:
  void OnRefresh() override {
    // The first answer is final for this window, even an empty one; entries that change in the
    // cache later don't redraw it.
    if (shown_) return;
    const std::vector<core::AdviserLadderEntry>* ladder = kind_ == LadderKind::Last
                                                              ? game.Get<Guild>().GetAdviserLadderHis(type_)
                                                              : game.Get<Guild>().GetAdviserLadder(type_);
    // Null means that there is no answer yet, so the loading image stays and the next refresh
    // tries again. An empty ladder is an answer and shows the no-data text instead.
    if (!ladder) return;
    shown_ = true;
    // The cell and button callbacks run after this method has returned, so they read this copy and
    // not the pointer into Guild.
    ladder_ = *ladder;
    SetVisible("TxtNoData", ladder_.empty());
    if (kind_ != LadderKind::Lowering) {
      const auto own =
          std::find_if(ladder_.begin(), ladder_.end(), [&](const auto& row) { return row.sGuildId == own_; });
      // The offset from the start of the list is zero-based, so an academy in the first row gets
      // rank 1. A player without an academy sees the same tip as one whose academy isn't listed.
      SetTxt("TxtRankTip", own == ladder_.end() ? std::string("您的学院未进入前20，要加油哟！")
                                                : Text("我所在学院目前排名：", own - ladder_.begin() + 1));
    }
    list_.Fill(Count(ladder_), [this](const Cell& cell, int index) { DrawRow(cell, index); });
    Hide("ImgLoading");
  }

  void DrawRow(const Cell& cell, int index) const {
    const core::AdviserLadderEntry& row = ladder_[index];
    cell.SetImageObj(TAG_FRAME, row.sGuildId == own_ ? "image/ui/common/frame_size_4_sl_9sprite"
                                                     : "image/ui/common/frame_size_4_9sprite");
    if (kind_ == LadderKind::Lowering) {
      cell.SetTextObj(TAG_RANK_NUMBER, index + 1);
    } else {
      // Rows one to three have crowns of their own, and all later rows share the fourth image with
      // the number written on it: index 6 gives crown_4 and the number 7.
      cell.SetImageObj(TAG_RANK, Text("image/ui/player/crown_", std::min(index + 1, 4)));
      if (index >= 3) cell.SetTextObj(TAG_RANK_NUMBER, index + 1);
    }
    cell.SetImageObj(TAG_ICON, GuildIcon(row.nPhoto));
    cell.SetTextObj(TAG_NAME, row.sName);
    cell.SetTextObj(TAG_FAVOR, row.nFavor);
    if (kind_ == LadderKind::Lowering) {
      cell.SetBtnObj(TAG_LOWER, WithHighlight("image/ui/common/btn_red"), "抹黑");
    } else if (kind_ == LadderKind::Current && row.belong) {
      cell.SetImageObj(TAG_EXTRA, "image/ui/guild/guild_friendly_label_1");
    } else if (kind_ == LadderKind::Last && row.reward) {
      cell.SetImageObj(TAG_EXTRA, "image/ui/guild/adviser_bonus_icon");
      cell.SetTextObj(TAG_EXTRA_TEXT, Text(RatePercent(*row.reward), "%"));
    }
  }

  // Opens the item window for the lowering item the player owns, or asks which one when both are
  // owned. The player's own academy is refused before the items are looked at.
  void Lower(const core::AdviserLadderEntry& row) {
    if (row.sGuildId == own_) return game.Get<Ui>().Notice("抹黑", "不能抹黑自己所在的学院！");
    std::vector<int> owned;
    // The order here is the order of the buttons in the question below, since the answer is used
    // as an index into this list.
    for (const int item : {core::ADVISER_ITEM_SUB_FAVOR_LOW, core::ADVISER_ITEM_SUB_FAVOR_HIGH}) {
      const core::InventoryEntry* entry = core.Get<core::Item>().GetItemInfo(item);
      if (entry && entry->nCount > 0) owned.push_back(item);
    }
    // Holds the type and the target id by value, because the question may be answered after this
    // method has returned and the row reference is gone.
    const auto open = [&game = game, type = type_, target = row.sGuildId](int item) {
      game.Get<Ui>().OpenWindow(UI_GUILD_ADVISER_ITEM, {.nItemId = item, .nType = type, .sGuildId = target});
    };
    if (owned.size() == 2) {
      return game.Get<Ui>().Ask("抹黑", "请选择您要使用的道具",
                                {ItemName(game, owned[0]), ItemName(game, owned[1]), "取消"},
                                [open, owned](int button) {
                                  // Buttons count from 1: button 1 takes owned[0], button 2 takes
                                  // owned[1], and button 3 is the cancel one, which must not reach
                                  // the index.
                                  if (button <= 2) open(owned[button - 1]);
                                });
    }
    if (owned.size() == 1) return open(owned[0]);
    game.Get<Ui>().Notice("抹黑", "抱歉，当前版本暂不能抹黑，敬请期待！");
  }

  // An empty key is the adviser screen.
  void LeaveFor(WindowKey next) {
    // The owner and the type are copied before Close, so nothing after it reads a member of the
    // closed window.
    Game& owner = game;
    const core::AdviserType type = type_;
    Close();
    if (next == UI_GUILD_ADVISER_LADDER) return owner.Get<Ui>().OpenWindow(UI_GUILD_ADVISER_LADDER, type), void();
    if (next == UI_GUILD_ADVISER_HISTORY) return owner.Get<Ui>().OpenWindow(UI_GUILD_ADVISER_HISTORY, type), void();
    owner.Get<Ui>().OpenWindow(UI_GUILD_ADVISER, type);
  }

  const LadderKind kind_;
  Table list_ = Bind<Table>("TbvGuildList");
  core::AdviserType type_ = core::ADVISER_REWARD_ESTIMATE;
  std::optional<std::string> own_;
  std::vector<core::AdviserLadderEntry> ladder_;
  // Set at the first non-null answer and not cleared again in this class.
  bool shown_ = false;
};

constexpr char TASK_ADD_ADVISER_FAVOR[] = "%s完成了“星援助”，%s对学院友好度增加了%s。";

// The flavour of a raise: what the member did for the star, three sentences for each adviser.
std::optional<std::string> RecordContent(core::AdviserType type, int event, const std::string& member, int count,
                                         const std::string& item, Number favor) {
  // Joins the shared opening, with member, count and item, to the adviser's own sentence. Each
  // sentence must therefore have exactly one placeholder, for the favour.
  const auto text = [&](FormatPattern sentence) {
    return Text(Format("%s使用了%d张%s，", member, count, item), Format(sentence, favor));
  };
  // Packs the adviser and the event into one number, with the event as the last digit. This holds
  // for events from 0 to 9: an event of 11 under type t would give the same key as event 1 under
  // type t + 1.
  switch (type * 10 + event) {
    case core::ADVISER_REWARD_STUDIO * 10 + 1:
      return text("安排vud与viz共进晚餐，vud十分开心，对本学院友好度增加了%d点。");
    case core::ADVISER_REWARD_STUDIO * 10 + 2:
      return text("在脱口秀上感谢vud的提携，vud非常感动，对本学院友好度增加了%d点。");
    case core::ADVISER_REWARD_STUDIO * 10 + 3:
      return text("在公关危机中力挺vud，赢得了更多信任，对本学院友好度增加了%d点。");
    case core::ADVISER_REWARD_ESTIMATE * 10 + 1:
      return text("为viz弄到了设计师的限量手袋，对本学院友好度增加了%d点。");
    case core::ADVISER_REWARD_ESTIMATE * 10 + 2:
      return text("在脱口秀上感谢viz的提携，对本学院友好度增加了%d点。");
    case core::ADVISER_REWARD_ESTIMATE * 10 + 3:
      return text("在公关危机中力挺viz，对本学院友好度增加了%d点。");
    case core::ADVISER_REWARD_DATE * 10 + 1:
      return text("为珀岚挑选了在戛纳红毯上大放异彩的礼服，对本学院友好度增加了%d点。");
    case core::ADVISER_REWARD_DATE * 10 + 2:
      return text("拒绝了想打听珀岚私生活的狗仔，对本学院友好度增加了%d点。");
    case core::ADVISER_REWARD_DATE * 10 + 3:
      return text("在脱口秀上感谢珀岚的帮助，对本学院友好度增加了%d点。");
  }
  // An event without a sentence is left to the caller, which falls back to the member's name.
  return std::nullopt;
}

// The time is kept twice: as formatted text for the cell and as the raw stamp for sorting, so that
// the order doesn't depend on how the text is written.
struct RecordRow {
  std::string time;
  std::string text;
  TimeStamp stamp;
};

class AdviserRecord final : public Window {
 public:
  using Window::Window;

  void OnOpen(const GuildAdviserRecordArgs& args) {
    type_ = args.nType;
    // Holds the requested page within 1 to 3, since the page number less one indexes pages_
    // without a further check.
    page_ = std::clamp(args.nPage, int(PAGE_ONE), int(PAGE_THREE));
    Hide("TxtNoData");
    game.Get<Guild>().QueryAdviserEvent();
    for (int page = PAGE_ONE; page <= PAGE_THREE; ++page) {
      OnClick(Tab(page), [this, page] {
        page_ = page;
        // A tab pressed while the answer is still awaited just stores the page; OnRefresh shows
        // that page once the rows are built.
        if (built_) ShowPage();
      });
    }
    OnClick("BtnClose", [this] {
      Game& owner = game;
      const core::AdviserType type = type_;
      Close();
      owner.Get<Ui>().OpenWindow(UI_GUILD_ADVISER, type);
    });
  }

 private:
  // Any number other than the first two maps to the third button, so callers must pass a valid
  // page.
  static std::string Tab(int page) { return page == PAGE_ONE ? "BtnOne" : page == PAGE_TWO ? "BtnTwo" : "BtnThree"; }

  void OnRefresh() override {
    if (built_) return;
    const std::map<int, core::AdviserEventRecord>* events = game.Get<Guild>().GetAdviserEvent();
    if (!events) return;
    // Set before the rows are added, and Add appends without clearing, so a second run would list
    // every deed twice.
    built_ = true;
    for (const auto& [key, record] : *events) Add(record);
    for (std::vector<RecordRow>& page : pages_) {
      // Newest first. Records come in the order of their map keys and attacks are kept apart, so
      // each page needs its own sort; the stable one keeps deeds of the same time in the order
      // they were added.
      std::stable_sort(page.begin(), page.end(),
                       [](const RecordRow& a, const RecordRow& b) { return b.stamp < a.stamp; });
    }
    ShowPage();
    Hide("ImgLoading");
  }

  std::string ItemNameOf(int item) const {
    const core::ItemSetting* setting = core.Get<core::Item>().GetItemSetting(item);
    // An empty string stands for an unknown item, which is what Add tests for before it builds a
    // sentence.
    return setting ? setting->name : "";
  }

  // A deed whose item or sentence the settings don't know shows its time and member alone.
  void Add(const core::AdviserEventRecord& record) {
    const std::string star = game.Get<Guild>().AdviserName(record.type);
    for (const core::AdviserDeed& deed : record.contribute) {
      const std::string item = ItemNameOf(deed.item_id);
      std::optional<std::string> text;
      // The order of the cases matters. A deed with an academy id is a lowering of that academy,
      // the task item comes next and needs no item name, and what is left is a raise by an item.
      if (deed.guild_id) {
        if (!item.empty()) {
          text = Format("%s对%s学院使用了%d张%s，%s对%s学院的友好度降低了%d点。", deed.player_name, deed.guild_name,
                        deed.item_count, item, star, deed.guild_name, deed.favor);
        }
      } else if (deed.item_id == core::ADVISER_ITEM_ADD_FAVOR_TASK) {
        text = Format(TASK_ADD_ADVISER_FAVOR, deed.player_name, star, deed.favor);
      } else if (!item.empty()) {
        text = RecordContent(record.type, deed.event, deed.player_name, deed.item_count, item, deed.favor);
      }
      const RecordRow row{Time::FormatTimeZone8(core.calendar, deed.time), text.value_or(deed.player_name), deed.time};
      pages_[PAGE_TWO - 1].push_back(row);
      // The player's own deeds are a subset of the academy's, so such a row goes onto both pages.
      if (deed.account == core.Get<core::Me>().GetAccount()) pages_[PAGE_ONE - 1].push_back(row);
    }
    for (const core::AdviserDeed& deed : record.attack) {
      const std::string item = ItemNameOf(deed.item_id);
      // For an attack with an unknown item, the fallback is the name of the attacking academy, not
      // a member's.
      std::string text = deed.guild_name;
      if (!item.empty()) {
        text = Format("%s学院对本学院使用了%d张%s，%s对本学院的友好度降低了%d点。", deed.guild_name, deed.item_count,
                      item, star, deed.favor);
      }
      pages_[PAGE_THREE - 1].push_back({Time::FormatTimeZone8(core.calendar, deed.time), text, deed.time});
    }
  }

  void ShowPage() {
    // The tab of the open page is disabled and the other two are enabled, which both marks the
    // current page and keeps it from being drawn again.
    for (int page = PAGE_ONE; page <= PAGE_THREE; ++page) Bind<Button>(Tab(page)).SetEnabled(page != page_);
    const std::vector<RecordRow>& rows = pages_[page_ - 1];
    SetVisible("TxtNoData", rows.empty());
    const Table list = Bind<Table>("TbvRecordList");
    const Number width = list.GetSize().width;
    // The drawing and the height callbacks look up the page by page_ at the time they run. A
    // change of page_ must therefore be followed by a new Fill, or the table would keep the row
    // count of the page before.
    list.Fill(
        Count(rows),
        [this](const Cell& cell, int index) {
          const RecordRow& row = pages_[page_ - 1][index];
          cell.SetTextObj(TAG_TIME, row.time);
          cell.SetTextObj(TAG_TEXT, row.text);
        },
        [this, width](int index) {
          const RecordRow& row = pages_[page_ - 1][index];
          // A row is as high as its two texts wrapped to the table's width, plus the spacing, so a
          // long sentence gets a taller row.
          return game.Get<Ui>().CalcTextSize(1, row.time, width).height +
                 game.Get<Ui>().CalcTextSize(1, row.text, width).height + ROW_SPACING;
        });
  }

  static constexpr Number ROW_SPACING = 0.02;

  core::AdviserType type_ = core::ADVISER_REWARD_ESTIMATE;
  int page_ = 1;
  bool built_ = false;
  std::array<std::vector<RecordRow>, 3> pages_;
};

// Puts the kind into the type, so that each ladder can be registered as a class of its own whose
// constructor takes just the owner and the frame.
template <LadderKind kind>
class LadderOf final : public AdviserLadder {
 public:
  LadderOf(Game& owner, std::shared_ptr<Frame> frame) : AdviserLadder(owner, std::move(frame), kind) {}
};

}  // namespace

void RegisterGuildAdviserLists(Ui& ui) {
  ui.AddClass<LadderOf<LadderKind::Lowering>>(UI_GUILD_ADVISER_BAD);
  ui.AddClass<LadderOf<LadderKind::Current>>(UI_GUILD_ADVISER_LADDER);
  ui.AddClass<LadderOf<LadderKind::Last>>(UI_GUILD_ADVISER_HISTORY);
  ui.AddClass<AdviserRecord>(UI_GUILD_ADVISER_RECORD);
}

}  // namespace perlan::client
