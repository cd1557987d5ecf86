// The members of one party, with the selected one on the stage, and for a member of it the actions on the others:
// showing them in the venue and remarks once entered, removing or leaving and private chat while applications run.
#include <algorithm>

#include "client/bee/bee.h"
#include "client/bee/ui/screens.h"
#include "client/bee/windows.h"
#include "client/chat/chat.h"
#include "client/chat/windows.h"
#include "client/guild/guild.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/scene/scene.h"
#include "client/shared/input_box.h"
#include "client/shared/podium.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Lists who belongs to one party and offers the actions that fit the moment. The arguments name
// the party, or leave it to be the player's own, and both the query on opening and the cache read
// in UpdateList follow that choice. Until an answer is cached rows_ stays empty and OnRefresh
// keeps calling UpdateList; then the rows are sorted and the first is selected, which puts that
// member on the podium. Buttons lead through OnCellButton, which works on a copy of the row.
enum CellTag {
  TAG_BG = 0,
  TAG_PORTRAIT,
  TAG_LOADING,
  TAG_RING,
  TAG_FRAME,
  TAG_SEX,
  TAG_NAME,
  TAG_HOST,
  TAG_SHOW,
  TAG_REMARK,
  TAG_QUIT,
  TAG_CHAT,
};

constexpr char BUTTON[] = "image/ui/common/btn_small_9sprite";
constexpr char BUTTON_OFF[] = "image/ui/common/btn_small_grey_9sprite";

// No enter_time means the member has not entered the venue, which turns off showing and remarks
// for that row. bee_id travels along so that leaving or removing names the party the row came
// from.
struct MemberRow {
  std::string bee_id;
  std::string account;
  bool holder = false;
  bool is_self = false;
  core::BeePlayerBrief brief;
  std::vector<int> wearing;
  std::optional<TimeStamp> join_time;
  std::optional<TimeStamp> enter_time;
};

class BeeMember final : public Window, public BeeMemberApi {
 public:
  using Window::Window;

  bool OnOpen(const BeeMemberArgs& args) {
    // Without an id the window means the player's own party, so there must be one. The test comes
    // before the caller is closed or the NPCs are hidden.
    if (!args.sBeeId && !game.Get<Bee>().GetBeeInfo()) {
      game.Get<Ui>().Notice("提示", "您当前没有参加派对！");
      return false;
    }
    // Copied before the caller is closed, because Back needs the reopen callback later.
    args_ = args;
    if (args_.sLastUI) game.Get<Ui>().CloseWindow(*args_.sLastUI);
    Hide("ImgChangeNoticeBg");
    hidNpc_ = game.Get<Scene>().HideAllNpc();
    game.Get<Bee>().QueryBeeInfo(args_.sBeeId ? core::BeeInfoQuery{.bee_id = args_.sBeeId} : core::BeeInfoQuery{});
    OnClick("BtnClose", [this] { Back(); });
    OnClick("BtnInputNotice", [this] { AskRemark(); });
    OnClick("BtnNoticeSave", [this] { SaveRemark(); });
    OnClick("BtnNoticeClose", [this] { Hide("ImgChangeNoticeBg"); });
    table_.OnTouch([this](int index) { Select(index); });
    table_.OnCellButton([this](int index, int tag) { OnCellButton(index, tag); });
    return true;
  }

  void UpdateList() override {
    const BeeInfoCache* cache =
        args_.sBeeId ? game.Get<Bee>().GetBeeCache(*args_.sBeeId) : &game.Get<Bee>().GetBeeCache();
    // Nothing has been answered yet; rows_ stays empty and OnRefresh asks again.
    if (!cache || !cache->tbQueryTime) return;
    // An answer without a party leaves nothing to list, so the window goes back to its caller.
    if (!cache->tbBeeInfo) return Back();
    const core::BeeRecord& party = *cache->tbBeeInfo;
    const std::string& self = core.Get<core::Me>().GetAccount();
    // Both flags are set before the table is filled, because DrawRow chooses the buttons by them.
    member_ = party.member_list.contains(self);
    hosting_ = party.holder.account == self;
    std::vector<MemberRow> rows;
    for (const auto& [account, member] : party.member_list) {
      const BeePlayerInfo* brief = game.Get<Bee>().GetPlayerInfo(account);
      // A member whose player info isn't there has no name or portrait to draw and is left out.
      if (!brief) continue;
      rows.push_back({.bee_id = party.id,
                      .account = account,
                      .holder = account == party.holder.account,
                      .is_self = account == self,
                      .brief = *brief,
                      .wearing = member.wearing.value_or(brief->wearing),
                      .join_time = member.join_time,
                      .enter_time = member.enter_time});
    }
    std::ranges::stable_sort(rows, [](const MemberRow& a, const MemberRow& b) {
      // The holder leads, then those who entered, the earliest first, then the rest by joining
      // time. A member who entered at 19:05 stands before one who joined days ago but never came.
      if (a.holder != b.holder) return a.holder;
      if (a.enter_time.has_value() != b.enter_time.has_value()) return a.enter_time.has_value();
      // The line above has settled that both or neither have entered, so b's time can be
      // dereferenced too.
      if (a.enter_time) return *a.enter_time < *b.enter_time;
      return a.join_time.value_or(TimeStamp{}) < b.join_time.value_or(TimeStamp{});
    });
    rows_ = std::move(rows);
    // Index 0 may now be another member. Without the reset Select(0) could take it for the old
    // choice and leave the former member on the podium.
    selected_.reset();
    table_.Fill(Count(*rows_), [this](const Cell& cell, int index) { DrawRow(cell, index); });
    Select(0);
    // Select returns early on an empty list, so the table is reloaded here as well.
    table_.ReloadData();
  }

 protected:
  void OnRefresh() override {
    if (!rows_) UpdateList();
  }

  void OnClose() override {
    // Only undone if this window did the hiding.
    if (hidNpc_) game.Get<Scene>().ShowAllNpc();
    podium_.Hide();
  }

 private:
  // Back to the caller; the venue shows whom the player chose.
  void Back() {
    Close();
    if (args_.reopen) args_.reopen();
    game.Get<Scene>().RefreshBeeMember();
  }

  const MemberRow* RowAt(int index) const { return rows_ ? Nth(*rows_, index + 1) : nullptr; }

  bool IsShown(const std::string& account) const { return core.Get<core::Me>().GetBeeShow(game.Now(), account); }

  void DrawRow(const Cell& cell, int index) {
    cell.ClearObj();
    const MemberRow* row = RowAt(index);
    if (!row) return;
    // An empty selected_ equals no index, so no row is marked after ClearSelection. On the
    // player's own row the selection frame wins over the blue one.
    cell.SetImageObj(TAG_BG, index == selected_ ? "image/ui/common/frame_size_21_sl_9sprite"
                             : row->is_self     ? "image/ui/common/frame_blue_9sprite"
                                                : "image/ui/common/frame_size_21_9sprite");
    const std::optional<std::string> portrait =
        row->brief.portrait ? portraits_.Get(row->account, *row->brief.portrait) : std::nullopt;
    // Set as a button rather than an image, so that a touch on it reaches OnCellButton.
    cell.SetBtnObj(TAG_PORTRAIT, {portrait.value_or("image/ui/player/base_pic_size_3")});
    // A download that failed is not tried again in this opening, and its mark stays.
    if (const PortraitState state = portraits_.State(row->account);
        state == PORTRAIT_DOWNLOADING || state == PORTRAIT_FAILED) {
      cell.SetImageObj(TAG_LOADING, "image/ui/common/network_connect_size_3");
    }
    cell.SetImageObj(TAG_RING, Text("image/ui/player/round_rank_", row->brief.rank, "_size_3"));
    if (const std::optional<std::string> frame = game.Get<Player>().GetPhotoFramePic(row->brief.photo_frame, 3)) {
      cell.SetImageObj(TAG_FRAME, *frame);
    }
    cell.SetImageObj(TAG_SEX, row->brief.sex == core::PLAYER_FEMALE ? "image/ui/player/female_icon_size_2"
                                                                    : "image/ui/player/male_icon_size_2");
    cell.SetTextObj(TAG_NAME, row->brief.name);
    // Someone looking at a party from outside sees the names without buttons.
    if (!member_) return;
    if (game.Get<Bee>().IsJoinBee()) {
      // Grey is only the look of the button; ToggleShow and the remark case test the same two
      // conditions again when it is touched.
      const bool off = row->is_self || !row->enter_time;
      if (row->holder) {
        cell.SetImageObj(TAG_HOST, "image/ui/party/holder_label");
      } else {
        cell.SetBtnObj(TAG_SHOW, {off ? BUTTON_OFF : BUTTON}, IsShown(row->account) ? "隐藏" : "显示");
      }
      cell.SetBtnObj(TAG_REMARK, {off ? BUTTON_OFF : BUTTON}, "评语");
    } else if (core::Bee::CanManageBee(game.Now())) {
      // The host can remove the others and has no button on his own row; another member finds one
      // only on his own, to leave.
      if (hosting_ && !row->is_self) cell.SetBtnObj(TAG_QUIT, {BUTTON}, "踢出");
      if (!hosting_ && row->is_self) cell.SetBtnObj(TAG_QUIT, {BUTTON}, "退出");
      cell.SetBtnObj(TAG_CHAT, {"image/ui/party/btn_private_chat"});
    }
  }

  void Select(int index) {
    const MemberRow* row = RowAt(index);
    // Choosing the same row again does nothing, which spares a reload but also means that a hidden
    // podium comes back only after the selection was cleared.
    if (!row || selected_ == index) return;
    selected_ = index;
    table_.ReloadData();
    podium_.Show(row->brief.name, row->brief.vip,
                 {.sex = core.Get<core::Me>().GetPlayerSex(), .wearing = row->wearing});
  }

  void ClearSelection() {
    selected_.reset();
    table_.ReloadData();
    podium_.Hide();
  }

  void OnCellButton(int index, int tag) {
    const MemberRow* found = RowAt(index);
    if (!found) return;
    Select(index);
    // The confirmation below is answered later, and UpdateList may have replaced rows_ by then, so
    // a copy is carried along.
    const MemberRow row = *found;
    switch (tag) {
      case TAG_PORTRAIT:
        if (row.is_self) return;
        remembered_ = index;
        // Empties the stage while the details are open. It also clears selected_, without which
        // the Select on closing would return early and leave the podium hidden.
        ClearSelection();
        game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = row.account, .fnClose = Keep([this] {
                                                                                if (remembered_ && IsOpen())
                                                                                  Select(*remembered_);
                                                                              })});
        return;
      case TAG_SHOW:
        return ToggleShow(row);
      case TAG_QUIT: {
        const std::string text = row.is_self ? "您确定要退出派对？" : Text("您确定要将", row.brief.name, "踢出派对?");
        game.Get<Ui>().Confirm(
            "提示", text, {"确定", "取消"}, Keep([this, row] {
              game.Get<Bee>().BeeQuit(
                  {.bee_id = row.bee_id, .account = hosting_ ? std::optional(row.account) : std::nullopt});
            }));
        return;
      }
      case TAG_REMARK:
        if (row.is_self || !row.enter_time) return;
        return StartRemark(row);
      case TAG_CHAT:
        if (row.is_self) return;
        game.Get<Ui>().OpenWindow(UI_MESSAGECHAT, {.sAccount = row.account, .sName = row.brief.name});
        return;
      default:
        return;
    }
  }

  // The venue shows as many as it has positions besides the host's, and the host one more.
  void ToggleShow(const MemberRow& row) {
    if (row.is_self || !row.enter_time) return;
    const bool show = !IsShown(row.account);
    // The limit counts only when showing one more; hiding is possible at any number.
    if (show) {
      const int capacity = game.Get<Bee>().GetMaxShowCount() + (hosting_ ? 1 : 0);
      // Only members who entered take a place, so one marked as shown but absent doesn't count.
      // With a maximum of 8, a guest who shows 8 is refused the ninth, while the host is refused
      // the tenth.
      const int shown = static_cast<int>(std::ranges::count_if(
          *rows_, [this](const MemberRow& other) { return other.enter_time && IsShown(other.account); }));
      if (shown >= capacity) {
        return game.Get<Ui>().Notice(
            "提示", Text("当前场景显示人数已经到达上限，想要显示", row.brief.name, "需要先隐藏其他玩家！"));
      }
    }
    // The label flips through IsShown when the rows are drawn again, so a request that was not
    // accepted leaves the table alone.
    if (game.Get<Bee>().BeeSetShow({.account = row.account, .show = show})) table_.ReloadData();
  }

  void StartRemark(const MemberRow& row) {
    // Each remark starts blank, so a text written for one member can't go to the next.
    remark_.clear();
    // The account is kept apart from the selection, which may move to another row while the input
    // is open.
    remarkFor_ = row.account;
    SetTxt("TxtRemarkTitle", Text("对", row.brief.name, "的评语"));
    SetTxt("TxtInputNotice", "");
    Show("ImgChangeNoticeBg");
  }

  void AskRemark() {
    input_.Ask(remark_, GUILD_NOTICE_MAX_CHARS, [this](const std::string& typed) {
      const std::string text(Trim(typed));
      // Blank or unchanged input leaves the earlier remark; nothing is sent before SaveRemark.
      if (text.empty() || text == remark_) return;
      remark_ = text;
      SetTxt("TxtInputNotice", game.Get<Chat>().FilterText(remark_));
    });
  }

  void SaveRemark() {
    if (Trim(remark_).empty()) return game.Get<Ui>().Notice("提示", "评语内容不能为空！");
    game.Get<Bee>().BeeRemark({.account = remarkFor_, .msg = remark_});
    Hide("ImgChangeNoticeBg");
  }

  BeeMemberArgs args_;
  bool hidNpc_ = false;
  // Empty until the first answer is read; OnRefresh stops calling UpdateList once it is set.
  std::optional<std::vector<MemberRow>> rows_;
  std::optional<int> selected_;
  // The row to select again when the details window closes, as selected_ is cleared meanwhile.
  std::optional<int> remembered_;
  bool member_ = false;
  bool hosting_ = false;
  std::string remark_;
  std::string remarkFor_;
  Table table_ = Bind<Table>("TbvMemberList");
  Podium podium_{*this, {.middle = "AvtStar"}};
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string&) { table_.ReloadData(); }};
  InputBox input_{*this};
};

}  // namespace

void RegisterBeeMember(Ui& ui) { ui.AddClass<BeeMember>(UI_BEE_MEMBER); }

}  // namespace perlan::client
