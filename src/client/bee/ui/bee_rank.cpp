// The party ranks by hot: the parties of a period, standing for their hosts, and the members of the player's party, of
// this period or the last, with the selected one on the stage and the rules of the rank rewards.
#include <algorithm>

#include "client/bee/bee.h"
#include "client/bee/ui/screens.h"
#include "client/bee/windows.h"
#include "client/chat/chat.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/scene/scene.h"
#include "client/shared/podium.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "core/bee/bee.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Loads, sorts and draws two rankings that share one row type and one set of handlers. page_
// decides which list and table Rows and Current return, and last_ decides the period. Changing
// either drops what was loaded; LoadList then fills the list from Bee's cache, or sends one query
// and leaves the list unset so that OnRefresh comes back for it. The sorted rows feed the table,
// the line with the player's own place and, on the member page, the host's header. Selecting a row
// puts its outfit on the podium.
enum Page { PAGE_PARTIES = 0, PAGE_MEMBERS };
// Tags for the objects inside one table cell, shared by both pages. TAG_RING is also the button
// that the cell handler in OnOpen looks for before it calls Visit.
enum CellTag {
  TAG_FRAME = 0,
  TAG_PORTRAIT,
  TAG_LOADING,
  TAG_RING,
  TAG_PHOTO_FRAME,
  TAG_CROWN,
  TAG_PLACE,
  TAG_ICON,
  TAG_NAME,
  TAG_HOT_ICON,
  TAG_HOT_CAPTION,
  TAG_HOT,
};

// One line of either ranking. theme, typeIcon and own are filled for party rows only; member rows
// leave them at their defaults, and just the copy kept in holder_ gets a theme and an icon later.
struct RankRow {
  std::string name;
  std::string account;
  Number hot = 0;
  std::optional<TimeStamp> hot_time;
  core::BeePlayerBrief brief;
  std::string theme;
  std::string typeIcon;
  bool own = false;
};

// Higher hot first; of equal hot, who got there first, and a row that never gained last.
bool Above(const RankRow& a, const RankRow& b) {
  // With 500 hot each, a row timed 12:00 stands above one timed 12:05, and both stand above one
  // without a time. Past the has_value test either both rows have a time or neither has, so
  // checking a alone is enough before both are dereferenced. Two rows without a time compare as
  // equal, which keeps the strict ordering that the sort requires.
  if (a.hot != b.hot) return a.hot > b.hot;
  if (a.hot_time.has_value() != b.hot_time.has_value()) return a.hot_time.has_value();
  return a.hot_time && *a.hot_time < *b.hot_time;
}

std::string Items(const core::View& core, const std::vector<core::ItemStack>& items) {
  std::string text;
  for (const core::ItemStack& item : items) {
    const core::ItemSetting* row = core.Get<core::Item>().GetItemSetting(item.id);
    // The separator goes before every entry but the first, giving "3个A、1个B". An id without a
    // setting keeps its count and gets an empty name.
    if (!text.empty()) text += "、";
    text += Text(item.count, "个", row ? row->name : "");
  }
  return text;
}

class BeeRank final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const BeeRankArgs& args) {
    // Set before a page is picked, because loading a page reads the period from last_.
    last_ = args.bLast;
    game.Get<Bee>().CleanBeeList();
    BuildRewardTexts();
    hidNpc_ = game.Get<Scene>().HideAllNpc();
    CloseOn("BtnClose");
    OnClick("BtnLastPhase", [this] { SwitchPeriod(); });
    OnClick("BtnDesc", [this] { ShowRules(); });
    for (const char* name : {"TbvBeeList", "TbvMemberList"}) {
      const Table table = Bind<Table>(name);
      table.OnTouch([this](int index) { Select(index); });
      table.OnCellButton([this](int index, int tag) {
        // Selecting comes first so that pressing the ring on one's own row still marks it, as
        // Visit returns early there. For any other row Visit clears the selection again before it
        // opens the card.
        Select(index);
        if (tag == TAG_RING) Visit(index);
      });
    }
    const Pages pages = Bind<Pages>("PageRank");
    // page_ is set nowhere but in this handler, so it has to be in place before a page is made
    // active. Until then OnRefresh loads nothing.
    pages.OnPageActive([this](int page) { OnPageActive(page); });
    // Any requested page other than the members' one opens the parties.
    pages.SetActivePageIdx(args.nPage == PAGE_MEMBERS ? PAGE_MEMBERS : PAGE_PARTIES);
    LabelPeriod();
    return true;
  }

 protected:
  void OnRefresh() override {
    // Unset rows mean the data hasn't arrived, so the load is tried again on each refresh; asked_
    // keeps these tries from sending the query again.
    if (page_ && !Rows()) LoadList();
  }

  void OnClose() override {
    if (hidNpc_) game.Get<Scene>().ShowAllNpc();
    podium_.Hide();
  }

 private:
  // While page_ is unset the comparison is false, so the parties' list and table stand in.
  std::optional<std::vector<RankRow>>& Rows() { return page_ == PAGE_MEMBERS ? members_ : parties_; }
  Table Current() const { return Bind<Table>(page_ == PAGE_MEMBERS ? "TbvMemberList" : "TbvBeeList"); }

  // The button names the period it leads to, not the one on show: while the last period is
  // displayed it offers the current one.
  void LabelPeriod() { Bind<Button>("BtnLastPhase").SetLabel(last_ ? "本期排行榜" : "上期排行榜"); }

  void OnPageActive(int page) {
    Show("ImgLoading");
    // Done while page_ still holds the old page, so that the reload inside reaches the table where
    // the selection was drawn.
    ClearSelection();
    if (page != PAGE_PARTIES && page != PAGE_MEMBERS) return;
    page_ = page;
    // The list is read again from Bee's cache each time its page comes up. asked_ is cleared with
    // it because one flag serves both pages, and left set by one it would hold back the other's
    // query.
    Rows().reset();
    asked_ = false;
    PlaceLine();
    LoadList();
  }

  void SwitchPeriod() {
    // Both lists and the host belong to the period being left, so all three go, not just those of
    // the open page. last_ has to be flipped before the label and the load below, which both read
    // it.
    parties_.reset();
    members_.reset();
    holder_.reset();
    asked_ = false;
    last_ = !last_;
    Current().Fill(0, {});
    Show("ImgLoading");
    LabelPeriod();
    ClearSelection();
    LoadList();
  }

  RankRow RowOf(const std::string& account, const core::BeePlayerBrief& brief, Number hot,
                std::optional<TimeStamp> time) const {
    return {.name = brief.name, .account = account, .hot = hot, .hot_time = time, .brief = brief};
  }

  void LoadList() {
    if (!page_) return;
    Hide("TxtDescTips");
    SetTxt("TxtNoMsg", "");
    // Written first as the answer for a player who isn't ranked; PlaceLine replaces it when it
    // finds the player's row.
    SetTxt("TxtRankTips", page_ == PAGE_PARTIES ? "您的派对还没进入排行榜" : "您还没进入排行榜");
    std::vector<RankRow> rows;
    if (page_ == PAGE_PARTIES) {
      const BeeListCache& list = game.Get<Bee>().GetBeeList(last_);
      // No query time means no answer yet. The query goes out once, and the return leaves parties_
      // unset and the loading image up, so OnRefresh keeps calling until the cache is filled.
      if (!list.tbQueryTime) {
        if (!asked_) {
          game.Get<Bee>().QueryBeeList({.last = last_});
          asked_ = true;
        }
        return;
      }
      for (const core::BeeSummary& party : list.tbBeeList) {
        const BeePlayerInfo* brief = game.Get<Bee>().GetPlayerInfo(party.account);
        // A party whose host has no player info in Bee is left out, and places are counted over
        // the rows that remain.
        if (!brief) continue;
        RankRow row = RowOf(party.account, *brief, party.hot, party.hot_time);
        row.theme = party.theme;
        if (const core::BeeTypeSetting* type = core.Get<core::Bee>().GetBeeTypeSetting(party.type))
          row.typeIcon = type->icon;
        row.own = party.my_bee;
        rows.push_back(std::move(row));
      }
      // A stable sort keeps rows that Above holds equal in the order they came in.
      std::ranges::stable_sort(rows, Above);
      parties_ = std::move(rows);
      PlaceLine();
    } else {
      Hide("BeeTotal");
      const BeeInfoCache& cache = game.Get<Bee>().GetBeeCache(last_);
      // Either a record or a query time counts as an answer. A query time without a record means
      // there was no party, which gives an empty list and the matching notice instead of endless
      // loading.
      if (!cache.tbBeeInfo && !cache.tbQueryTime) {
        if (!asked_) {
          game.Get<Bee>().QueryBeeInfo({.last = last_});
          asked_ = true;
        }
        return;
      }
      holder_.reset();
      if (const core::BeeRecord* party = cache.tbBeeInfo.get()) {
        Number total = 0;
        for (const auto& [account, member] : party->member_list) {
          // Added before the check for player info, so a member who can't be listed still counts
          // towards the party's total.
          total += member.hot;
          const BeePlayerInfo* brief = game.Get<Bee>().GetPlayerInfo(account);
          if (!brief) continue;
          rows.push_back(RowOf(account, *brief, member.hot, member.hot_time));
          // A copy, taken before the sort moves the rows. It stays unset when the host isn't among
          // the listed members, and the header then remains hidden.
          if (account == party->holder.account) holder_ = rows.back();
        }
        std::ranges::stable_sort(rows, Above);
        if (holder_) {
          // The copy now stands for the whole party. With members at 300, 200 and 100 the header
          // shows 600, while the host's own row in the table keeps its own figure.
          holder_->hot = total;
          holder_->theme = party->holder.theme;
          if (const core::BeeTypeSetting* type = core.Get<core::Bee>().GetBeeTypeSetting(party->holder.type)) {
            holder_->typeIcon = type->icon;
          }
        }
      }
      members_ = std::move(rows);
      if (!members_->empty() && holder_) {
        PlaceLine();
        Show("BeeTotal");
      }
    }
    Hide("ImgLoading");
    const int count = Count(*Rows());
    Current().Fill(count, [this](const Cell& cell, int index) { Draw(cell, index); });
    Current().ReloadData();
    if (count == 0) {
      SetTxt("TxtNoMsg", page_ == PAGE_PARTIES ? std::string("没有派对进入排行榜")
                                               : Text("您没有参加", last_ ? "上期" : "本期", "派对"));
      return;
    }
    Show("TxtDescTips");
    // The first row is picked only when nothing is selected, so a reload doesn't take the player's
    // choice away.
    if (!selected_) Select(0);
  }

  void PlaceLine() {
    const std::optional<std::vector<RankRow>>& rows = Rows();
    if (!rows) return;
    const std::string& self = core.Get<core::Me>().GetAccount();
    // Places count from 1 and the list from 0. The parties page looks for the row flagged own, the
    // members page for the player's account, and the first match ends the search.
    for (int place = 1; place <= Count(*rows); ++place) {
      const RankRow& row = (*rows)[place - 1];
      if (page_ == PAGE_PARTIES && row.own) {
        SetTxt("TxtRankTips", Text("您的派对的排名：第", place, "名"));
        break;
      }
      if (page_ == PAGE_MEMBERS && row.account == self) {
        SetTxt("TxtRankTips", Text("您的排名：第", place, "名"));
        break;
      }
    }
    // From here on it is the host's header, which only the members page has.
    if (page_ != PAGE_MEMBERS || !holder_) return;
    const std::optional<std::string> portrait =
        holder_->brief.portrait ? portraits_.Get(holder_->account, *holder_->brief.portrait) : std::nullopt;
    // A portrait that isn't at hand is shown as the default picture; when it arrives, the loader's
    // callback runs PlaceLine again to replace it.
    SetImage("ImgPhoto", portrait.value_or("image/ui/player/base_pic_size_3"));
    SetImage("ImgPhotoRound", Text("image/ui/player/round_rank_", holder_->brief.rank, "_size_3"));
    const std::optional<std::string> frame = game.Get<Player>().GetPhotoFramePic(holder_->brief.photo_frame, 3);
    SetVisible("ImgPhotoFrame", frame.has_value());
    if (frame) SetImage("ImgPhotoFrame", *frame);
    SetTxt("TxtBeeName", game.Get<Chat>().FilterText(holder_->theme));
    SetTxt("TxtSweat", holder_->hot);
    SetImage("ImgBeeType", holder_->typeIcon);
  }

  bool IsOwnRow(const RankRow& row) const { return row.own || row.account == core.Get<core::Me>().GetAccount(); }

  void Draw(const Cell& cell, int index) {
    // The loading mark, photo frame and place number are set only for some rows, so without
    // clearing they would linger when the cell is drawn for another row.
    cell.ClearObj();
    const RankRow* row = Rows() ? Nth(*Rows(), index + 1) : nullptr;
    if (!row) return;
    const std::optional<std::string> portrait =
        row->brief.portrait ? portraits_.Get(row->account, *row->brief.portrait) : std::nullopt;
    cell.SetImageObj(TAG_PORTRAIT, portrait.value_or("image/ui/player/base_pic_size_3"));
    // A download that failed is not tried again in this opening, and its mark stays.
    if (const PortraitState state = portraits_.State(row->account);
        row->brief.portrait && (state == PORTRAIT_DOWNLOADING || state == PORTRAIT_FAILED)) {
      cell.SetImageObj(TAG_LOADING, "image/ui/common/network_connect_size_3");
    }
    // Selection outranks ownership: one's own row loses its blue frame while it is selected.
    cell.SetImageObj(TAG_FRAME, selected_ == index ? "image/ui/common/frame_size_21_sl_9sprite"
                                : IsOwnRow(*row)   ? "image/ui/common/frame_blue_9sprite"
                                                   : "image/ui/common/frame_size_21_9sprite");
    cell.SetBtnObj(TAG_RING, {Text("image/ui/player/round_rank_", row->brief.rank, "_size_3")});
    if (const auto frame = game.Get<Player>().GetPhotoFramePic(row->brief.photo_frame, 3)) {
      cell.SetImageObj(TAG_PHOTO_FRAME, *frame);
    }
    const int place = index + 1;
    // The first three places have a crown image each. From the fourth on all share crown_4 and get
    // the number written out, so index 3 shows crown_4 with a 4.
    if (place <= 3) {
      cell.SetImageObj(TAG_CROWN, Text("image/ui/player/crown_", place));
    } else {
      cell.SetImageObj(TAG_CROWN, "image/ui/player/crown_4");
      cell.SetTextObj(TAG_PLACE, place);
    }
    if (page_ == PAGE_PARTIES) {
      cell.SetImageObj(TAG_ICON, row->typeIcon);
      cell.SetTextObj(TAG_NAME, game.Get<Chat>().FilterText(row->theme));
      cell.SetImageObj(TAG_HOT_ICON, "image/ui/party/hot_icon");
      cell.SetTextObj(TAG_HOT_CAPTION, "总热力");
    } else {
      cell.SetImageObj(TAG_ICON, row->brief.sex == core::PLAYER_FEMALE ? "image/ui/player/female_icon_size_2"
                                                                       : "image/ui/player/male_icon_size_2");
      cell.SetTextObj(TAG_NAME, row->name);
    }
    cell.SetTextObj(TAG_HOT, row->hot);
  }

  void Select(int index) {
    const RankRow* row = Rows() ? Nth(*Rows(), index + 1) : nullptr;
    // Selecting the same row again does nothing, which spares a reload and a new podium figure. An
    // index beyond the list, or a list not loaded yet, is ignored as well.
    if (!row || selected_ == index) return;
    selected_ = index;
    // The whole table is drawn again because two cells change: the one losing the selected frame
    // and the one gaining it.
    Current().ReloadData();
    podium_.Show(row->name, row->brief.vip,
                 {.sex = core.Get<core::Me>().GetPlayerSex(), .wearing = row->brief.wearing});
  }

  void ClearSelection() {
    if (selected_) {
      selected_.reset();
      Current().ReloadData();
    }
    podium_.Hide();
  }

  void Visit(int index) {
    const RankRow* row = Rows() ? Nth(*Rows(), index + 1) : nullptr;
    // Only one's own card stays shut: a guest's own party stands for its host, whose card opens like any other.
    if (!row || row->account == core.Get<core::Me>().GetAccount()) return;
    const std::string account = row->account;
    const int remembered = index;
    ClearSelection();
    // Closing the card restores the selection by position, not by account. If the list has become
    // shorter or is being loaded again, Select finds no row and nothing is selected.
    game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = account, .fnClose = Keep([this, remembered] {
                                                                        if (IsOpen()) Select(remembered);
                                                                      })});
  }

  void BuildRewardTexts() {
    for (const core::BeeRankKind kind : {core::BEE_LIST_RANK, core::BEE_MEMBER_RANK}) {
      std::string& text = rewards_[kind];
      // first is the best place of the bracket at hand and ladder its last, so the brackets must
      // come in ascending order. Ladders 1, 3 and 10 give "第1名", then with first at 2 "第2、3名",
      // then with first at 4 "第4-10名".
      int first = 1;
      for (const core::BeeRankBracket& bracket : core::BEE_RANK_REWARD.at(kind)) {
        const std::string heading = bracket.ladder == first       ? Text("第", bracket.ladder, "名：")
                                    : bracket.ladder == first + 1 ? Text("第", first, "、", bracket.ladder, "名：")
                                                                  : Text("第", first, "-", bracket.ladder, "名：");
        if (kind == core::BEE_LIST_RANK) {
          // Party brackets reward the host and the guests separately, while member brackets carry
          // a single list. The text is appended to rewards_, so a second run on the same window
          // would double it.
          text += Text(heading, "\n举办者：", Items(core, bracket.holder_reward_item), "\n参与者：",
                       Items(core, bracket.member_reward_item), "\n");
        } else {
          text += Text(heading, Items(core, bracket.reward_item), "\n");
        }
        first = bracket.ladder + 1;
      }
    }
  }

  void ShowRules() {
    constexpr char SETTLED[] = "奖励以次为单位，在每次派对结束后2小时内结算，通过“系统消息”发放给每位获奖的学员！\n";
    if (page_ == PAGE_PARTIES) {
      game.Get<Ui>().OpenWindow(
          UI_LESSONRULE,
          {.sTitle = "派对热力值排行",
           .tbContent = {
               Text("奖励热力值排行榜前10派对人员，可以获得派对惊喜包和星愿宝珠。派对惊喜包打开可以获得派对币，"
                    "可以用来装扮派对场景~\n",
                    SETTLED, "奖励说明：\n", rewards_[core::BEE_LIST_RANK], "（提示：个人热力需达到以上，才能得到哦）",
                    "（ps：需派对热力达到", core::BEE_LIST_RANK_MIN_BEE_HOT, "以上才能获得奖励、个人热度需达到",
                    core::BEE_LIST_RANK_MIN_MEMBER_HOT,
                    "以上，才能得到哦，奖励会在派对结束后2个小时内，通过“消息”发放给每位学员。）")}});
      return;
    }
    if (page_ == PAGE_MEMBERS) {
      game.Get<Ui>().OpenWindow(
          UI_LESSONRULE,
          {.sTitle = "我的派对热力排行",
           .tbContent = {
               Text("奖励派对贡献热力上榜学员，可以获得派对惊喜包。派对惊喜包打开可以获得派对币，可以用来装扮派"
                    "对场景~\n",
                    SETTLED, "奖励说明：\n", rewards_[core::BEE_MEMBER_RANK], "（提示：需派对热力达到",
                    core::BEE_MEMBER_RANK_MIN_BEE_HOT, "以上才能获得奖励、个人热力需达到",
                    core::BEE_MEMBER_RANK_MIN_MEMBER_HOT,
                    "以上，才能得到哦，奖励会在派对结束后2个小时内，通过“消息”发放给每位学员。）")}});
      return;
    }
    // Reached only while page_ is unset, since OnPageActive stores no value but the two handled
    // above.
    game.Get<Ui>().OpenWindow(UI_LESSONRULE, {});
  }

  bool last_ = false;
  bool hidNpc_ = false;
  std::optional<int> page_;
  // Unset means not loaded and makes OnRefresh try again; an empty list means loaded with nobody
  // in it. The same holds for members_.
  std::optional<std::vector<RankRow>> parties_;
  std::optional<std::vector<RankRow>> members_;
  // The host's row with the party's total hot, theme and icon, for the header of the members page.
  std::optional<RankRow> holder_;
  // Index from 0 into the rows of the open page; it means nothing on the other page, so it is
  // cleared on every change.
  std::optional<int> selected_;
  // Whether the query for the open page and period has gone out.
  bool asked_ = false;
  std::map<core::BeeRankKind, std::string> rewards_;
  Podium podium_{*this, {.middle = "AvtStar"}};
  // A portrait that arrives can belong to any visible row, so the table is drawn again; the header
  // is redone only if the portrait is the host's and the members page is open.
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string& account) {
                              Current().ReloadData();
                              if (page_ == PAGE_MEMBERS && holder_ && holder_->account == account) PlaceLine();
                            }};
};

}  // namespace

void RegisterBeeRank(Ui& ui) { ui.AddClass<BeeRank>(UI_BEE_RANK); }

}  // namespace perlan::client
