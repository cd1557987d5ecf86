// Running the academy: posts and expulsions on the member page, approvals on the request page.
#include "client/guild/guild.h"
#include "client/guild/ui/screens.h"
#include "client/guild/windows.h"
#include "client/lbs/windows.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The two pairs share the values 7 and 8. That works because each page has its own table and its
// own button handler, so a number is never read with the other page's meaning.
constexpr int OPER_CHANGEDUTY = 7, OPER_FIRE = 8;
constexpr int OPER_AGREE = 7, OPER_REFUSE = 8;
// The numbers skip 7 and 8, which the buttons of the same cell use.
constexpr int TAG_FRAME = 1, TAG_RANK = 2, TAG_NAME = 3, TAG_POST = 4, TAG_ACTIVE = 5, TAG_LEVEL_ICON = 6,
              TAG_LEVEL = 9;
constexpr char DUTY_TITLE[] = "管理职务";

// Names the controls of one page, which lets the page code pick them by number instead of
// branching for each.
struct PageControls {
  const char* list;
  const char* loading;
  const char* empty;
};
// Indexed directly by the page number, so the order must follow the values of PAGE_MANAGE_MEMBER
// and PAGE_MANAGE_APPPLY.
constexpr PageControls PAGES[] = {{"TbvMemberList", "ImgMemberLoading", "TxtNoManageData"},
                                  {"TbvApplyList", "ImgApplyLoading", "TxtNoApplyData"}};

// Each page loads when it is first activated: OnPageActive sends the query and shows the loading
// picture, and OnRefresh calls UpdateGuildInfo until the answer is there. From then on the page's
// loaded flag stops the polling, and later changes come through UpdateGuildInfo, which the
// GuildManageApi interface opens to other code. The rows are sorted copies, and the indexes given
// to the button handlers refer to them.
class GuildManage final : public Window, public GuildManageApi {
 public:
  using Window::Window;

  void OnOpen(const GuildManageArgs& args) {
    const core::GuildMembership* membership = core.Get<core::Me>().GetPlayerGuildInfo();
    membership_ = membership ? std::optional(*membership) : std::nullopt;
    OnClick("BtnClose", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_GUILD_HOME);
    });
    // An index beyond the rows turns into an empty account, which OpenCard ignores.
    members_.OnTouch([this](int index) { OpenCard(index < Count(memberRows_) ? memberRows_[index].account : ""); });
    applicants_.OnTouch([this](int index) { OpenCard(index < Count(applyRows_) ? applyRows_[index].account : ""); });
    members_.OnCellButton([this](int index, int tag) { OnMemberButton(index, tag); });
    applicants_.OnCellButton([this](int index, int tag) { OnApplyButton(index, tag); });
    pages_.OnPageActive([this](int page) { OnPageActive(page); });
    // Chosen last, when the handlers are in place, so that OnPageActive is already set for the
    // page that opens. Any value other than the request page leads to the member page.
    pages_.SetActivePageIdx(args.nPage == PAGE_MANAGE_APPPLY ? PAGE_MANAGE_APPPLY : PAGE_MANAGE_MEMBER);
  }

  // Takes the page's data from the guild's cache, sorts a copy, replaces the rows and fills the
  // table. Without cached data it returns early and leaves the rows and the loaded flag as they
  // were, so OnRefresh tries again. With setCurIndex it also brings the list back to where a
  // member was expelled.
  void UpdateGuildInfo(int page, bool setCurIndex) override {
    const PageControls& controls = PAGES[page];
    int count = 0;
    if (page == PAGE_MANAGE_MEMBER) {
      const std::vector<core::GuildMember>* cached = game.Get<Guild>().GetMemberDetail();
      if (!cached) return;
      std::vector<core::GuildMember> rows = *cached;
      // The player's own row is taken out, so nobody can expel or demote themselves here. This
      // happens before the empty test: an academy with the player as its only member shows the
      // empty text.
      if (const auto own =
              std::find_if(rows.begin(), rows.end(),
                           [&](const auto& row) { return row.account == core.Get<core::Me>().GetAccount(); });
          own != rows.end()) {
        rows.erase(own);
      }
      SetVisible(controls.empty, rows.empty());
      // Posts come in ascending type value, and within one post the more active members come
      // first. Members equal in both keep the order of the cache.
      std::stable_sort(rows.begin(), rows.end(), [](const core::GuildMember& a, const core::GuildMember& b) {
        if (a.type != b.type) return a.type < b.type;
        return a.days_active > b.days_active;
      });
      memberRows_ = std::move(rows);
      memberLoaded_ = true;
      count = Count(memberRows_);
    } else {
      const std::vector<core::GuildApplicant>* cached = game.Get<Guild>().GetMemberRequest();
      SetVisible(controls.empty, !cached || cached->empty());
      if (!cached) return;
      std::vector<core::GuildApplicant> rows = *cached;
      std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return Time::CalcTimeStampDiff(a.request_time, b.request_time) < 0;
      });
      applyRows_ = std::move(rows);
      applyLoaded_ = true;
      count = Count(applyRows_);
    }
    Hide(controls.loading);
    Bind<Table>(controls.list).Fill(count, [this, page](const Cell& cell, int index) { DrawRow(page, cell, index); });
    // After an expulsion at index 5 the list goes to index 4, the row above the gap, provided at
    // least 5 rows are left. Indexes 0 and 1 need no scrolling. The position is then cleared so
    // that a later update does not scroll again.
    if (setCurIndex && fired_ && *fired_ > 1 && count >= *fired_) {
      Bind<Table>(controls.list).ScrollTo(*fired_ - 1);
      fired_.reset();
    }
  }

 private:
  void OnRefresh() override {
    const int page = pages_.GetActivePageIdx();
    // Only the visible page is polled, and only until its data has arrived once.
    if (page == PAGE_MANAGE_MEMBER ? !memberLoaded_ : !applyLoaded_) UpdateGuildInfo(page, false);
  }

  void OnPageActive(int page) {
    const PageControls& controls = PAGES[page];
    Hide(controls.loading);
    // A page loaded before is redrawn from the cache without a new query, so switching back and
    // forth sends nothing.
    if (page == PAGE_MANAGE_MEMBER ? memberLoaded_ : applyLoaded_) return UpdateGuildInfo(page, false);
    Hide(controls.empty);
    if (page == PAGE_MANAGE_MEMBER) {
      game.Get<Guild>().QueryMemberDetail();
    } else {
      game.Get<Guild>().QueryMemberRequest();
    }
    Show(controls.loading);
    // Clears the table while the query runs, so no rows stand under the loading picture.
    Bind<Table>(controls.list).Clear();
  }

  void DrawRow(int page, const Cell& cell, int index) const {
    cell.SetImageObj(TAG_FRAME, "image/ui/common/frame_size_7_9sprite");
    if (page == PAGE_MANAGE_MEMBER) {
      const core::GuildMember& row = memberRows_[index];
      cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(row.rank));
      cell.SetTextObj(TAG_NAME, game.Get<Relation>().GetFriendRemark(row.account, row.name));
      cell.SetTextObj(TAG_POST, std::string(FindOr(core::POST_NAME, row.type)));
      cell.SetTextObj(TAG_ACTIVE, Text(row.today_active, "/", row.yesterday_active, "/", row.days_active));
      // Only the principal gets the duty button. The expel button is drawn on every row, and
      // OnMemberButton decides whether the player may use it on that member.
      if (IsMaster()) cell.SetBtnObj(OPER_CHANGEDUTY, WithHighlight("image/ui/common/btn_yellow"), "管理职务");
      cell.SetBtnObj(OPER_FIRE, WithHighlight("image/ui/common/btn_red"), "开除学籍");
      return;
    }
    const core::GuildApplicant& row = applyRows_[index];
    cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(row.rank));
    cell.SetTextObj(TAG_NAME, game.Get<Relation>().GetFriendRemark(row.account, row.name));
    cell.SetImageObj(TAG_LEVEL_ICON, "image/ui/player/lv_size_2");
    cell.SetTextObj(TAG_LEVEL, row.level);
    cell.SetBtnObj(OPER_AGREE, WithHighlight("image/ui/common/btn_yellow"), "批准");
    cell.SetBtnObj(OPER_REFUSE, WithHighlight("image/ui/common/btn_red"), "拒绝");
  }

  // False without a membership and also when the membership has no type, since an empty optional
  // never equals a value.
  bool IsMaster() const { return membership_ && membership_->nMemberType == core::GUILD_MEMBER_TYPE_MASTER; }

  void OpenCard(const std::string& account) {
    if (!account.empty() && account != core.Get<core::Me>().GetAccount()) {
      game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = account});
    }
  }

  void OnMemberButton(int index, int tag) {
    if (index >= Count(memberRows_)) return;
    // Copied, because UpdateGuildInfo replaces memberRows_ and would leave a reference dangling.
    const core::GuildMember member = memberRows_[index];
    const std::string name = game.Get<Relation>().GetFriendRemark(member.account, member.name);
    // A smaller type value is the higher post, so the player must be strictly smaller than the
    // member. Equal posts are refused too: one counsellor cannot expel another. The check covers
    // both buttons.
    if (!membership_ || !membership_->nMemberType || *membership_->nMemberType >= member.type) {
      return game.Get<Ui>().Notice(DUTY_TITLE, "您的职务管理权限还不够，暂时无法对该学员进行操作哦~");
    }
    if (tag == OPER_CHANGEDUTY) return ChangeDuty(member, name);
    if (tag != OPER_FIRE) return;
    game.Get<Ui>().MsgBox("开除学籍", Text("是否确定开除", name, "？"),
                          {.nType = MB_OKCANCEL,
                           .nBtnColor = BTN_COLOR_OO,
                           .fnCallback = Keep([this, index, account = member.account](int button) {
                             if (button != 1) return;
                             if (game.Get<Guild>().KickOutGuild(account)) fired_ = index;
                           })});
  }

  // The first button depends on the member's current post: it demotes a counsellor to a normal
  // member and promotes anyone else to counsellor. The second hands over the principal's post, and
  // the third changes nothing. Each change asks once more before SetPost is called.
  void ChangeDuty(const core::GuildMember& member, const std::string& name) {
    const bool counsellor = member.type == core::GUILD_MEMBER_TYPE_ELDERS;
    game.Get<Ui>().Ask(
        DUTY_TITLE, Text("您需要将", name, "提升或降为什么职务？"), {counsellor ? "学员" : "辅导员", "校长", "取消"},
        [&game = game, account = member.account, name, counsellor](int button) {
          const auto setPost = [&game, account](core::GuildPost post) { game.Get<Guild>().SetPost(account, post); };
          if (button == 1 && counsellor) {
            return game.Get<Ui>().Confirm("免除职务", Text("是否确定要免除", name, "的职务？"),
                                          [setPost] { setPost(core::GUILD_MEMBER_TYPE_NORMAL); });
          }
          if (button == 1) {
            return game.Get<Ui>().Confirm("提升职务", Text("是否确定要提升", name, "为辅导员？"),
                                          [setPost] { setPost(core::GUILD_MEMBER_TYPE_ELDERS); });
          }
          if (button != 2) return;
          game.Get<Ui>().MsgBox("转让职务", Text("您确定要将校长转让给", name, "吗？"),
                                {.nType = MB_OKCANCEL, .nBtnColor = BTN_COLOR_OO, .fnCallback = [setPost](int pressed) {
                                   if (pressed == 1) setPost(core::GUILD_MEMBER_TYPE_MASTER);
                                 }});
        });
  }

  void OnApplyButton(int index, int tag) {
    if (index >= Count(applyRows_)) return;
    // A copy again, so the account does not depend on applyRows_, which the next update replaces.
    const std::string account = applyRows_[index].account;
    if (account.empty() || !membership_ || membership_->nMemberType == core::GUILD_MEMBER_TYPE_NORMAL) return;
    if (tag == OPER_AGREE) game.Get<Guild>().ApproveJoinGuild(account, true);
    if (tag == OPER_REFUSE) game.Get<Guild>().ApproveJoinGuild(account, false);
  }

  Pages pages_ = Bind<Pages>("PageGuildManage");
  Table members_ = Bind<Table>("TbvMemberList");
  Table applicants_ = Bind<Table>("TbvApplyList");
  std::optional<core::GuildMembership> membership_;
  std::vector<core::GuildMember> memberRows_;
  std::vector<core::GuildApplicant> applyRows_;
  bool memberLoaded_ = false;
  bool applyLoaded_ = false;
  // The row index of the last accepted expulsion, kept from the confirmation until an update with
  // setCurIndex uses it.
  std::optional<int> fired_;
};

}  // namespace

void RegisterGuildManage(Ui& ui) { ui.AddClass<GuildManage>(UI_GUILD_MANAGE); }

}  // namespace perlan::client
