// The academy ladder and, for a player without an academy, the search with random recommendations and the creation
// form.
#include "client/chat/chat.h"
#include "client/guild/guild.h"
#include "client/guild/ui/screens.h"
#include "client/guild/windows.h"
#include "client/player/player.h"
#include "client/red_envelope/red_envelope.h"
#include "client/relation/relation.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "core/guild/guild.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Runs a window of three pages: 0 is the ladder, 1 the search and 2 the creation form.
// OnPageActive starts the queries a page needs and sets a waiting flag, and OnRefresh polls for
// each flagged answer until it arrives and the flag is cleared. The search table is drawn from
// shown_, which holds either a search result or the current batch of recommendations. Join
// requests go to Guild, and CallBackRefreshLadder then marks the academy in the lists kept here.
constexpr int ICON_COUNT = 8;
constexpr int ICON_COLUMNS = 4;
constexpr int MAX_SHOW_COUNT = 4;
constexpr int TAG_FRAME = 1, TAG_RANK = 2, TAG_RANK_NUMBER = 3, TAG_ICON = 4, TAG_NAME = 5, TAG_LEVEL = 6,
              TAG_MASTER = 7, TAG_COUNT = 8, TAG_ACTIVE = 9, TAG_JOIN = 10, TAG_NOTICE = 11, TAG_CHECK = 12;

enum class Field { Search, Name, Notice };

class GuildFinder final : public Window, public GuildFinderApi {
 public:
  using Window::Window;

  void OnOpen(int page) {
    const core::GuildMembership* membership = core.Get<core::Me>().GetPlayerGuildInfo();
    // Without a synced membership it isn't known whether the player has an academy, so the window
    // closes before any button is bound or page opened.
    if (!membership || !membership->bSynced) {
      game.Get<Ui>().Notice("学院信息", "学院信息正在同步中，暂时不能使用学院功能，请稍后再试");
      return Close();
    }
    // Decided once per opening: it picks the table heads, the join buttons and the pages that may
    // be opened. Create reads the membership anew instead of relying on it.
    member_ = membership->sGuildId.has_value();
    if (member_) {
      Hide("BtnGuildSearch", "BtnGuildCreate");
    } else {
      game.Get<RedEnvelope>().InitRedList(core::RED_ENVELOPE_CHANNEL_TYPE_GUILD);
    }
    // Bound before the first page is set at the end of OnOpen, because the page handler is what
    // starts the queries.
    pages_.OnPageActive([this](int active) { OnPageActive(active); });
    ladderList_.OnCellButton([this](int index, int) { Join(ladder_, index); });
    searchList_.OnCellButton([this](int index, int) { Join(shown_, index); });
    icons_.OnTouch([this](int index) {
      // Cells count from 0 and icons from 1, which leaves 0 free to mean that none is chosen.
      picking_ = index + 1;
      DrawIcons();
    });
    OnClick("BtnClose", [this] { Close(); });
    OnClick("BtnGuildSearch", [this] { pages_.SetActivePageIdx(1); });
    OnClick("BtnGuildCreate", [this] { pages_.SetActivePageIdx(2); });
    OnClick("BtnSearch", [this] { Search(); });
    OnClick("BtnChange", [this] { ShowBatch(); });
    // Leaves the search result and goes back to the recommendations, with the next batch and not
    // the one seen before the search.
    OnClick("BtnCancelInpput", [this] {
      searchText_.clear();
      SetTxt("TxtSearchContent", "");
      ShowBatch();
    });
    OnClick("BtnIconSelect", [this] {
      // Starts the picker from the icon in use, so a choice abandoned earlier doesn't show up as
      // selected.
      picking_ = icon_;
      Show("SelectIcon");
      DrawIcons();
    });
    OnClick("BtnIconSured", [this] { CloseIcons(true); });
    OnClick("BtnIconClose", [this] { CloseIcons(false); });
    OnClick("BtnSearchBox", [this] { Edit(Field::Search, searchText_, game.Get<Player>().GetIDLength()); });
    OnClick("BtnGuildNameBox", [this] { Edit(Field::Name, name_, GUILD_NAME_MAX_CHARS); });
    OnClick("BtnGuildNoticeInput", [this] { Edit(Field::Notice, notice_, GUILD_NOTICE_MAX_CHARS); });
    OnClick("BtnCreate", [this] { Create(); });
    pages_.SetActivePageIdx(page);
    Hide("SelectIcon");
  }

  // The ladder is drawn from the academy group's list, which it has marked; the recommendations and the search result
  // shown are this screen's copies.
  void CallBackRefreshLadder(const std::string& guildId) override {
    DrawLadder();
    // The entries in shown_ are copies of those in recommend_, so both need the mark: the first
    // for the rows on screen, the second for when the same academy comes round in a later batch.
    const auto mark = [&guildId](std::vector<core::GuildEntry>& list) {
      for (core::GuildEntry& entry : list) {
        if (entry.guild_id == guildId) entry.request_flag = true;
      }
    };
    mark(shown_);
    if (recommend_) mark(*recommend_);
    searchList_.ReloadData();
  }

 private:
  // Each flag is independent, so an answer is still picked up when the player has moved to another
  // page in the meantime.
  void OnRefresh() override {
    if (ladderWaiting_) RefreshLadder();
    if (searching_) PollSearch();
    if (recommending_) PollRecommend();
  }

  void OnPageActive(int page) {
    // A member has the ladder only.
    if (member_ && page != 0) return pages_.SetActivePageIdx(0);
    Hide("TableHead", "TableHeadRank");
    if (page == 0) {
      Hide("TxtNoRankData", "ImgGuildLoading");
      Show(member_ ? "TableHeadRank" : "TableHead");
      // Set before the query so that no answer is missed. If QueryLadder returns false, the list
      // is read at once; should there be none, the flag stays set and OnRefresh goes on trying. If
      // it returns true, the loading image is shown over whatever ladder is cached.
      ladderWaiting_ = true;
      if (!game.Get<Guild>().QueryLadder()) return RefreshLadder();
      Show("ImgGuildLoading");
      return DrawLadder();
    }
    if (page == 1) {
      Hide("TxtNoSearchData", "ImgSearchLoading");
      SetTxt("TxtSearchContent", searchText_);
      // Asked for until a list has arrived and not again after that, so going back to this page
      // keeps the batch and the place in the list.
      if (!recommend_) {
        recommending_ = true;
        game.Get<Guild>().QueryRandomRecommend();
      }
      return;
    }
    if (icon_ > 0) Hide("TxtSelectIcon");
    SetTxt("TxtGuildNameInput", name_);
    // Filtered for display alone; notice_ keeps the text as typed, and that is what the input box
    // offers for editing.
    SetTxt("TxtNoticeContent", game.Get<Chat>().FilterText(notice_));
    SetTxt("TxtCondContent", Text("等级需达到", core::CREATE_GUILD_LEVEL_LIMIT, "级"));
    SetTxt("TxtMoneyNum", core::CREATE_GUILD_COST_MONEY3);
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    // The sum comes first, then its two parts: with nMoney3 at 30 and nMoney2 at 20 the text reads
    // 50, 30 and 20.
    SetTxt("TxtMoneyDesc",
           Text(base.nMoney2 + base.nMoney3, "个。（其中付费钻石", base.nMoney3, "个，免费钻石", base.nMoney2, "个）"));
  }

  void RefreshLadder() {
    const std::vector<core::GuildEntry>* ladder = game.Get<Guild>().GetLadderInfo();
    // Null means still waiting and keeps the flag; an empty list ends the wait and shows the
    // no-data text.
    if (!ladder) return;
    ladder_ = *ladder;
    ladderWaiting_ = false;
    Hide("ImgGuildLoading");
    SetVisible("TxtNoRankData", ladder_.empty());
    DrawLadder();
    ladderList_.Show();
  }

  // The ladder is the cached one, which a join request marks.
  void DrawLadder() {
    // Copies the cache again on each draw, since the mark of a join request is made there. With
    // nothing cached, the ladder from before is drawn.
    if (const std::vector<core::GuildEntry>* ladder = game.Get<Guild>().GetLadderInfo()) ladder_ = *ladder;
    ladderList_.Fill(Count(ladder_), [this](const Cell& cell, int index) { DrawLadderRow(cell, index); });
  }

  void DrawLadderRow(const Cell& cell, int index) const {
    const core::GuildEntry& entry = ladder_[index];
    const core::GuildMembership* membership = core.Get<core::Me>().GetPlayerGuildInfo();
    const bool own = membership && membership->sGuildId == entry.guild_id;
    cell.SetImageObj(TAG_FRAME,
                     own ? "image/ui/common/frame_size_4_sl_9sprite" : "image/ui/common/frame_size_4_9sprite");
    const int rank = index + 1;
    cell.SetImageObj(TAG_RANK, Text("image/ui/player/crown_", std::min(rank, 4)));
    // The first three ranks are told by their crown image; from the fourth on the image is shared
    // and needs the number.
    if (rank >= 4) cell.SetTextObj(TAG_RANK_NUMBER, rank);
    DrawAcademy(cell, entry);
    cell.SetTextObj(TAG_MASTER, game.Get<Relation>().GetFriendRemark(entry.master_account, entry.master));
    cell.SetTextObj(TAG_ACTIVE, entry.active);
    if (!member_) DrawJoin(cell, entry);
  }

  void DrawAcademy(const Cell& cell, const core::GuildEntry& entry) const {
    cell.SetImageObj(TAG_ICON, GuildIcon(entry.photo));
    cell.SetTextObj(TAG_NAME, entry.name);
    // The level and the member limit are both worked out from the experience, as the entry carries
    // neither.
    cell.SetTextObj(TAG_LEVEL, core.Get<core::Guild>().GetLevelByExp(entry.exp).level);
    cell.SetTextObj(TAG_COUNT, Text(entry.member_count, "/", core.Get<core::Guild>().GetMemberMaxByExp(entry.exp)));
  }

  void DrawJoin(const Cell& cell, const core::GuildEntry& entry) const {
    // A full academy is reported as full even if the player has already applied, because this test
    // comes first. A count above the limit is treated as full too.
    if (core.Get<core::Guild>().GetMemberMaxByExp(entry.exp) <= entry.member_count)
      return cell.SetTextObj(TAG_JOIN, "人数已满");
    if (entry.request_flag) return cell.SetTextObj(TAG_JOIN, "已申请");
    cell.SetBtnObj(TAG_JOIN, WithHighlight("image/ui/common/btn_yellow"), "申请加入");
  }

  void DrawSearchRow(const Cell& cell, int index) const {
    cell.SetImageObj(TAG_FRAME, "image/ui/common/frame_size_4_9sprite");
    // A cell whose index lies past the current rows keeps its frame and is otherwise left blank,
    // so a list that has become shorter isn't read beyond its end.
    if (index >= Count(shown_)) return;
    const core::GuildEntry& entry = shown_[index];
    DrawAcademy(cell, entry);
    cell.SetTextObj(TAG_NOTICE, game.Get<Chat>().FilterText(entry.notice), {}, {.width = 0.5});
    DrawJoin(cell, entry);
  }

  void Join(const std::vector<core::GuildEntry>& list, int index) {
    if (index < Count(list)) game.Get<Guild>().RequestJoinGuild(list[index].guild_id);
  }

  void Search() {
    if (searchText_.empty()) return game.Get<Ui>().Notice("学院信息", "请输入您要查找的学院编号");
    // If the request isn't sent, the rows on screen stay. Otherwise they are cleared at once, so
    // that old rows can't be taken for the answer.
    if (!game.Get<Guild>().SearchGuild(searchText_)) return;
    Show("ImgSearchLoading");
    shown_.clear();
    FillSearch();
    searching_ = true;
  }

  void PollSearch() {
    const auto* answer = game.Get<Guild>().getSearchGuildInfo();
    if (!answer) return;
    // Cleared before the answer is examined, so a failed search gives its notice once and not at
    // every refresh.
    searching_ = false;
    Hide("ImgSearchLoading");
    // Any answer other than a result counts as not found. The table has been empty since Search
    // cleared it and stays so until a batch is shown.
    const auto* found = std::get_if<core::GuildSearchResult>(answer);
    if (!found) return game.Get<Ui>().Notice("学院信息", "未找到您输入的学院编号，请重新输入");
    shown_ = found->entries;
    Hide("TxtNoSearchData");
    FillSearch();
  }

  void PollRecommend() {
    const std::vector<core::GuildEntry>* list = game.Get<Guild>().GetRandomRecommendList();
    if (!list) return;
    recommending_ = false;
    recommend_ = *list;
    start_ = 1;
    ShowBatch();
  }

  // Four at a time, round the list.
  void ShowBatch() {
    if (!recommend_) {
      // PollRecommend calls back into ShowBatch, but not before it has filled recommend_, so the
      // two can't go round endlessly.
      if (recommending_) PollRecommend();
      return;
    }
    shown_.clear();
    const int count = Count(*recommend_);
    // Remembers where the batch begins, so that a list shorter than a batch stops after one round
    // instead of repeating its entries.
    const int first = start_;
    while (count > 0 && Count(shown_) < MAX_SHOW_COUNT) {
      shown_.push_back((*recommend_)[start_ - 1]);
      // Steps a 1-based position round the list. With 6 entries the batches are 1 to 4, then 5, 6,
      // 1, 2, and the next starts at 3. With 3 entries the position is back at 1 after the third,
      // which ends the batch. An empty list never gets here, so count isn't 0 in the remainder.
      start_ = start_ % count + 1;
      if (start_ == first) break;
    }
    SetVisible("TxtNoSearchData", shown_.empty());
    FillSearch();
  }

  void FillSearch() {
    searchList_.Fill(Count(shown_), [this](const Cell& cell, int index) { DrawSearchRow(cell, index); });
    searchList_.Show();
  }

  // Redraws the whole grid for each touch, which is how the frame and the check mark leave the
  // icon picked before.
  void DrawIcons() {
    icons_.Fill(ICON_COUNT, ICON_COLUMNS, [this](const Cell& cell, int index) {
      cell.SetImageObj(TAG_FRAME, "image/ui/common/frame_size_2_9sprite");
      cell.SetImageObj(TAG_ICON, GuildIcon(index + 1));
      if (index + 1 != picking_) return;
      cell.SetImageObj(TAG_NAME, "image/ui/common/frame_select_9sprite");
      cell.SetImageObj(TAG_CHECK, "image/ui/common/check_mark");
    });
  }

  void CloseIcons(bool take) {
    // Only a confirmed pick reaches icon_, which is the one Create uses. Confirming without having
    // touched an icon leaves it at 0, and the hint stays visible.
    if (take) icon_ = picking_;
    Hide("SelectIcon");
    if (icon_ <= 0) return;
    Hide("TxtSelectIcon");
    const std::string image = GuildIcon(icon_);
    Bind<Button>("BtnIconSelect").SetImages({image, image, image});
  }

  void Edit(Field field, const std::string& current, int maxChars) {
    input_.Ask(current, maxChars, [this, field](const std::string& typed) {
      const std::string text(Trim(typed));
      // The target is looked up from the field when the input comes back, since the callback keeps
      // the field and not the reference it was opened with.
      std::string& target = field == Field::Search ? searchText_ : field == Field::Name ? name_ : notice_;
      // Text that is unchanged after trimming leaves both the stored value and the label alone.
      if (text == target) return;
      target = text;
      if (field == Field::Search) SetTxt("TxtSearchContent", text);
      if (field == Field::Name) SetTxt("TxtGuildNameInput", text);
      if (field == Field::Notice) SetTxt("TxtNoticeContent", game.Get<Chat>().FilterText(text));
    });
  }

  // Checks membership, name, icon and money in that order and stops at the first failure, so the
  // player gets one message at a time. An empty notice is passed as nullopt, not as an empty
  // string.
  void Create() {
    const core::GuildMembership* membership = core.Get<core::Me>().GetPlayerGuildInfo();
    if (membership && membership->sGuildId)
      return game.Get<Ui>().Notice("创建学院", "创建学院失败，您已经属于其他学院");
    if (name_.empty()) return game.Get<Ui>().Notice("创建学院", "请填写学院名称");
    if (icon_ <= 0) return game.Get<Ui>().Notice("创建学院", "请选择学院图标");
    if (!game.Get<Player>().CheckMoney3(core::CREATE_GUILD_COST_MONEY3)) return;
    game.Get<Guild>().CreateGuild(name_, icon_, notice_.empty() ? std::nullopt : std::optional(notice_));
  }

  Pages pages_ = Bind<Pages>("PageGuild");
  Table ladderList_ = Bind<Table>("TbvGuildList");
  Table searchList_ = Bind<Table>("TbvSearchList");
  Grid icons_ = Bind<Grid>("GrdIconList");
  InputBox input_{*this};
  bool member_ = false;
  bool ladderWaiting_ = false;  // while the shown ladder is empty
  bool searching_ = false;
  bool recommending_ = false;
  std::vector<core::GuildEntry> ladder_;
  std::vector<core::GuildEntry> shown_;
  // Empty until the list arrives; a list without entries is a different state, which shows the
  // no-data text.
  std::optional<std::vector<core::GuildEntry>> recommend_;
  int start_ = 1;
  int icon_ = 0;
  // The icon marked in the open picker, still to be confirmed.
  int picking_ = 0;
  std::string searchText_;
  std::string name_;
  std::string notice_;
};

}  // namespace

std::string GuildIcon(int photo) { return Text("image/ui/common/gonghui_icon_", photo); }

// Gives the bare number, so 0.25 becomes 25, and leaves the percent sign to the caller's text.
std::string RatePercent(Number rate) { return Text(rate * 100); }

void RegisterGuildFinder(Ui& ui) { ui.AddClass<GuildFinder>(UI_GUILD); }

}  // namespace perlan::client
