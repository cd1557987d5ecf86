// What happened at the player's party: her own praises, gifts, remarks and purchases; everything that brought hot; and
// the game rounds she answered right in, with their rewards to claim.
#include <algorithm>

#include "client/bee/bee.h"
#include "client/bee/ui/screens.h"
#include "client/bee/windows.h"
#include "client/chat/chat.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Numbered from 1: a page is a key of rows_, and its tab button is TABS[page - 1], so PAGE_GAMES
// (3) has "BtnThree".
enum Page { PAGE_MINE = 1, PAGE_ALL, PAGE_GAMES };
enum CellTag { TAG_TIME = 0, TAG_TEXT, TAG_CLAIM, TAG_LINE };
// Caps the page of all hot alone, and after sorting, so what falls away is the oldest.
constexpr int ALL_ROWS = 300;
constexpr std::array<std::string_view, 3> TABS{"BtnOne", "BtnTwo", "BtnThree"};

// The type, round and bee_id are filled in for the game rows alone, as what a claim has to send;
// elsewhere type stays empty and claimable false. The time is kept beside its text because sorting
// needs it.
struct RecordRow {
  TimeStamp time;
  std::string text;
  std::string shown;
  std::optional<core::BeeGameType> type;
  int round = 0;
  bool claimable = false;
  std::string bee_id;
};

// UpdateList turns the party record into rows for all three pages at once, and ShowPage draws the
// one picked, so changing tabs reads only what was last gathered. Claims go out from here, but no
// row is altered by sending one: its button goes when a later UpdateList finds the reward time
// set.
class BeeRecord final : public Window, public BeeRecordApi {
 public:
  using Window::Window;

  // Without a party it returns false before binding anything. It picks the page but draws no rows:
  // those come with the first UpdateList, which OnRefresh calls if nobody else has.
  bool OnOpen(std::optional<int> page) {
    if (!game.Get<Bee>().GetBeeInfo()) {
      game.Get<Ui>().Notice("提示", "您当前没有参加派对！");
      return false;
    }
    CloseOn("BtnClose");
    for (int tab = PAGE_MINE; tab <= PAGE_GAMES; ++tab) {
      OnClick(TABS[tab - 1], [this, tab] {
        page_ = tab;
        ShowPage();
      });
    }
    OnClick("BtnGetReward", [this] { ClaimAll(); });
    // The games page has a table of its own and the other two share one, so both get the handler.
    // The row is looked up at the press in the page then shown; the table counts from 0 and Nth
    // from 1, hence index + 1.
    for (const char* name : {"TbvRecordList", "TbvRecordList1"}) {
      Bind<Table>(name).OnCellButton([this](int index, int tag) {
        const RecordRow* row = Nth(rows_[page_], index + 1);
        if (row && tag == TAG_CLAIM && row->claimable && row->type) {
          game.Get<Bee>().BeeGetGameReward({.type = *row->type, .round = row->round, .bee_id = row->bee_id});
        }
      });
    }
    // A page asked for is brought into range, so 0 opens 1 and 7 opens 3. With none asked for, a
    // waiting reward opens the games page, otherwise her own.
    page_ = page ? std::clamp(*page, static_cast<int>(PAGE_MINE), static_cast<int>(PAGE_GAMES))
            : game.Get<Bee>().CanGetReward() > 0 ? PAGE_GAMES
                                                 : PAGE_MINE;
    Hide("TxtNoData");
    return true;
  }

  void UpdateList() override {
    const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
    // With no party the rows already gathered stay, and built_ is left as it was.
    if (!party) return;
    built_ = true;
    // Each update gathers from nothing, or the rows would double. Only the lists are emptied: the
    // three keys must remain for Height, which reads with at().
    for (auto& [page, rows] : rows_) rows.clear();
    const std::string& self = core.Get<core::Me>().GetAccount();
    // A row that would name a player without a brief is left out; her own rows on her page name only the other.
    const auto name = [this](const std::string& account) -> std::optional<std::string> {
      const BeePlayerInfo* brief = game.Get<Bee>().GetPlayerInfo(account);
      return brief ? std::optional(brief->name) : std::nullopt;
    };
    const auto add = [this](int page, TimeStamp time, std::string text) {
      rows_[page].push_back({.time = time, .text = std::move(text)});
    };
    for (const auto& [account, member] : party->member_list) {
      const std::optional<std::string> who = name(account);
      if (!who) continue;
      // A member without an entry time brings no entry row, though the answers below still count.
      if (member.enter_time)
        add(PAGE_ALL, *member.enter_time, Text(*who, "进入了派对贡献了", core::BEE_ENTER_REWARD_HOT, "点热力。"));
      for (const core::BeeRightRecord& right : member.right_list) {
        if (right.right_count <= 0) continue;
        const std::optional<core::BeeRunGame> running = game.Get<Bee>().GetBeeRunGame(right.type);
        // A result stays hidden until its round is over: while round 3 runs, a record of round 3
        // is skipped and one of round 2 is shown. With no game of that type running, all rounds
        // show.
        if (running && running->game->round <= right.round) continue;
        const core::BeeGameSetting* setting = core.Get<core::Bee>().GetBeeGameSetting(right.type);
        const std::string game = setting ? setting->name : "";
        // Hot is per right answer: 4 right at a reward of 5 gives 20. A type without a setting
        // still gets its row, with an empty name and 0 hot.
        const Number hot = right.right_count * (setting ? setting->reward_hot : 0);
        // Her own result makes two rows: the count of right answers with its claim here, and the
        // hot it brought on the page of all.
        if (account == self) {
          rows_[PAGE_GAMES].push_back({.time = right.time,
                                       .text = Text(*who, "参与了", game, "，答对了", right.right_count, "道题。"),
                                       .type = right.type,
                                       .round = right.round,
                                       .claimable = !right.reward_time,
                                       .bee_id = party->id});
        }
        add(PAGE_ALL, right.time, Text(*who, "参与了", game, "，贡献了", hot, "点热力。"));
      }
    }
    // The outer key is the one who praises; in the gifts below it is the receiver, and in the
    // remarks the writer. Mixing these up would turn the sentences around.
    for (const auto& [praiser, praised] : party->praise_list) {
      for (const auto& [target, praise] : praised) {
        const std::optional<std::string> a = name(praiser);
        const std::optional<std::string> b = name(target);
        if (praiser == self) {
          if (b) add(PAGE_MINE, praise.time, Text("你赞了", *b, "一下。"));
        } else if (target == self) {
          if (a) add(PAGE_MINE, praise.time, Text(*a, "赞了我一下。"));
        }
        // A praise that brought no hot is left off this page but still stands on hers. Here both
        // names are needed, as the sentence has both.
        if (praise.hot > 0 && a && b) {
          add(PAGE_ALL, praise.time, Text(*a, "赞了", *b, "一下，贡献了", praise.hot, "点热力。"));
        }
      }
    }
    for (const auto& [receiver, gifts] : party->gift_list) {
      for (const core::BeeGiftEntry& gift : gifts) {
        const std::optional<std::string> r = name(receiver);
        const std::optional<std::string> s = name(gift.account);
        // The receiver is tested first, so an entry with her on both ends would give one row on
        // her page, not two.
        if (receiver == self) {
          if (s) add(PAGE_MINE, gift.time, Text(*s, "赠送了派对心意盒给我。"));
        } else if (gift.account == self) {
          if (r) add(PAGE_MINE, gift.time, Text("你给", *r, "赠送了派对心意盒。"));
        }
        if (r && s) {
          add(PAGE_ALL, gift.time,
              Text(*s, "赠送了派对心意盒给", *r, "，贡献了", core::BEE_SEND_GIFT_REWARD_HOT, "点热力。"));
        }
      }
    }
    for (const auto& [writer, remarks] : party->remark_list) {
      for (const core::BeeRemarkEntry& remark : remarks) {
        const std::optional<std::string> w = name(writer);
        const std::optional<std::string> t = name(remark.account);
        // Masked once for both wordings; the page of all never quotes the remark.
        const std::string masked = game.Get<Chat>().FilterText(remark.msg);
        if (writer == self) {
          if (t) add(PAGE_MINE, remark.time, Text("你对", *t, "：", masked, "（评语消息）"));
        } else if (remark.account == self) {
          if (w) add(PAGE_MINE, remark.time, Text(*w, "：", masked, "（评语消息）"));
        }
        // An empty hot compares as less than 0, so this test also guards the dereference below.
        if (remark.hot > 0 && w && t) {
          add(PAGE_ALL, remark.time, Text(*w, "对", *t, "的装扮精美的点评了一番，贡献了", *remark.hot, "点热力。"));
        }
      }
    }
    for (const auto& [type, state] : party->game) {
      const core::BeeGameSetting* setting = core.Get<core::Bee>().GetBeeGameSetting(type);
      for (const core::BeeGamePurchase& purchase : state.buy_list) {
        const std::optional<std::string> buyer = name(purchase.account);
        if (!buyer) continue;
        // The buyer is named even when it is the player, so the same sentence serves both pages.
        const std::string text = Text(*buyer, "购买了一次", setting ? setting->name : "", "的游戏机会。");
        add(PAGE_ALL, purchase.time, text);
        if (purchase.account == self) add(PAGE_MINE, purchase.time, text);
      }
    }
    for (auto& [page, rows] : rows_) {
      // Newest first; rows of the same time keep the order they were gathered in. The cut must
      // follow the sort, and the times are written out last so that dropped rows cost nothing: of
      // 310 rows the ten oldest go unformatted.
      std::ranges::stable_sort(rows, [](const RecordRow& a, const RecordRow& b) { return b.time < a.time; });
      if (page == PAGE_ALL && Count(rows) > ALL_ROWS) rows.resize(ALL_ROWS);
      for (RecordRow& row : rows) row.shown = Time::FormatTimeZone8(core.calendar, row.time);
    }
    ShowPage();
    Hide("ImgGuildLoading");
  }

 protected:
  void OnRefresh() override {
    // Builds once; later refreshes keep the rows until UpdateList is called directly.
    if (!built_) UpdateList();
  }

 private:
  Table Current() const { return Bind<Table>(page_ == PAGE_GAMES ? "TbvRecordList1" : "TbvRecordList"); }

  void ShowPage() {
    // A tab can be pressed before the first build; the page is remembered then, and UpdateList
    // draws it.
    if (!built_) return;
    // The tab of the page shown is disabled, so it can't be pressed again.
    for (int tab = PAGE_MINE; tab <= PAGE_GAMES; ++tab) Bind<Button>(TABS[tab - 1]).SetEnabled(tab != page_);
    const bool games = page_ == PAGE_GAMES;
    SetVisible("ImgRecordBg1", games);
    SetVisible("ImgRecordBg", !games);
    const std::vector<RecordRow>& rows = rows_[page_];
    SetVisible(games ? "TxtNoData1" : "TxtNoData", rows.empty());
    // The callbacks hold no rows but read those of page_ when a cell is drawn or measured, so the
    // table must be filled anew whenever the page or its rows change.
    Current().Fill(
        Count(rows), [this](const Cell& cell, int index) { Draw(cell, index); },
        [this](int index) { return Height(index); });
    Current().ReloadData();
  }

  void Draw(const Cell& cell, int index) {
    // The claim button and the line are set only on some rows, so a cell drawn before has to be
    // emptied first.
    cell.ClearObj();
    const RecordRow* row = Nth(rows_[page_], index + 1);
    if (!row) return;
    cell.SetTextObj(TAG_TIME, row->shown, {}, {.y = 0.8});
    cell.SetTextObj(TAG_TEXT, row->text, {}, {.y = 0.35});
    if (row->claimable) cell.SetBtnObj(TAG_CLAIM, {"image/ui/common/btn_small_9sprite"}, "领奖", {}, {.x = 0.85});
    // Divides a row from the one before it, so the first has none.
    if (index > 0) cell.SetImageObj(TAG_LINE, "image/ui/common/line_1", {.y = 1});
  }

  // Both texts are measured at the same wrapping width, with 0.02 to spare: heights of 0.03 and
  // 0.08 give 0.13. A long remark therefore makes its own row taller.
  Number Height(int index) const {
    const RecordRow* row = Nth(rows_.at(page_), index + 1);
    if (!row) return 0;
    // In parts of the design's width and height.
    const Number width = 0.546875;
    return game.Get<Ui>().CalcTextSize(1, row->shown, width).height +
           game.Get<Ui>().CalcTextSize(1, row->text, width).height + 0.02;
  }

  // One request covers the whole party, whichever page is open. Having nothing to claim is told in
  // a box; having no party ends it silently.
  void ClaimAll() {
    if (game.Get<Bee>().CanGetReward() <= 0) return game.Get<Ui>().Notice("提示", "您暂时没有派对游戏奖励可领取");
    const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
    if (!party) return;
    game.Get<Bee>().BeeGetAllReward({.bee_id = party->id});
  }

  int page_ = PAGE_MINE;
  bool built_ = false;
  // All three keys exist from the start, so at() in Height finds its page even before the first
  // build.
  std::map<int, std::vector<RecordRow>> rows_{{PAGE_MINE, {}}, {PAGE_ALL, {}}, {PAGE_GAMES, {}}};
};

}  // namespace

void RegisterBeeRecord(Ui& ui) { ui.AddClass<BeeRecord>(UI_BEE_RECORD); }

}  // namespace perlan::client
