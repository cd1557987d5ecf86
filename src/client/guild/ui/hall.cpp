// The academy's members with their activity, welfare or contributions to the advisers, and the selected member on a
// stage with her children.
#include "client/avatar/avatar.h"
#include "client/chat/windows.h"
#include "client/guild/guild.h"
#include "client/guild/ui/screens.h"
#include "client/guild/windows.h"
#include "client/lbs/windows.h"
#include "client/npc/painters.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/shared/player_row.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Both groups number parts of the same list cell, so their values are kept distinct. OnButton is
// handed the number of the pressed part and compares it with ORDER_CHAT and ORDER_PORTRAIT.
constexpr int ORDER_PORTRAIT = 1, ORDER_CHAT = 17, ORDER_ADD_FRIEND = 18;
constexpr int TAG_WAIT = 2, TAG_FRAME = 3, TAG_RING = 4, TAG_PHOTO_FRAME = 5, TAG_RANK = 6, TAG_SEX = 7, TAG_NAME = 8,
              TAG_POST = 9, TAG_SCORE = 10;

// Holds its own copy of the member, so drawing and selecting do not depend on the guild's list
// staying in place after Build. The value and detail mean different things in each show type;
// Build decides which.
struct HallRow {
  core::GuildMember member;
  Number value = 0;   // the row's score, also its order
  Number detail = 0;  // of the panel
};

constexpr PlayerRowLook ROW_LOOK{.portrait = ORDER_PORTRAIT,
                                 .loading = TAG_WAIT,
                                 .rankRing = TAG_RING,
                                 .rankRingButton = false,
                                 .photoFrame = TAG_PHOTO_FRAME,
                                 .rank = TAG_RANK,
                                 .sex = TAG_SEX,
                                 .name = TAG_NAME,
                                 .large = false};

// Adds up the counts of one adviser type, or of all types when none is given. With shares of 3 for
// one type and 2 for another, asking for the first gives 3 and asking without a type gives 5; an
// empty list gives 0.
Number Shares(const std::vector<core::GuildAdviserShare>& shares, std::optional<core::AdviserType> type) {
  Number total = 0;
  for (const core::GuildAdviserShare& share : shares) {
    if (!type || share.type == *type) total += share.count;
  }
  return total;
}

// Opening only asks for the members and sets waiting_; OnRefresh then calls Build until the guild
// has the list. Build turns it into sorted rows once per request, and Select fills the stage from
// the chosen row. The show type in args_ steers the title, the scores, the labels and the window
// that follows on closing, so a new type needs a branch in each of these places.
class GuildHall final : public Window {
 public:
  using Window::Window;

  void OnOpen(const GuildHallArgs& args) {
    args_ = args;
    // Anything other than welfare or adviser becomes the activity view, so the later branches can
    // treat "neither active nor welfare" as adviser.
    if (args_.nShowType != SHOW_TYPE_WELFARE && args_.nShowType != SHOW_TYPE_ADVISER) {
      args_.nShowType = SHOW_TYPE_ACTIVE;
    }
    // Gives back at closing what this opening hid, also in a scene without a player figure (the contest stage).
    npcHidden_ = !game.Get<Scene>().AreAllNpcHidden();
    // Must come after the state was read above. If everything was hidden already, npcHidden_ stays
    // false and OnClose leaves the figures hidden for whoever hid them.
    game.Get<Scene>().HideAllNpc();
    SetTxt("TxtTitle", args_.nShowType == SHOW_TYPE_ACTIVE    ? std::string("学院大厅")
                       : args_.nShowType == SHOW_TYPE_WELFARE ? std::string("星福利")
                                                              : Text("星顾问-", args_.sName));
    list_.Hide();
    game.Get<Guild>().QueryMemberDetail();
    waiting_ = true;
    Show("ImgLoading");
    list_.OnTouch([this](int index) { Select(index); });
    list_.OnCellButton([this](int index, int tag) { OnButton(index, tag); });
    for (UiPaintNpc* painter : {&middle_, &left_, &right_}) painter->Hide();
    OnClick("BtnClose", [this] { Leave(); });
  }

 private:
  void OnClose() override {
    if (npcHidden_) game.Get<Scene>().ShowAllNpc();
    for (UiPaintNpc* painter : {&middle_, &left_, &right_}) painter->Hide();
  }

  void OnRefresh() override {
    if (waiting_) Build();
  }

  // Returns with waiting_ still set while there is no list yet, so the next refresh tries again.
  // An empty list does count as an answer: the loading picture goes, and nothing is selected.
  void Build() {
    const std::vector<core::GuildMember>* members = game.Get<Guild>().GetMemberDetail();
    if (!members) return;
    waiting_ = false;
    Hide("ImgLoading");
    list_.Show();
    rows_.clear();
    for (const core::GuildMember& member : *members) {
      HallRow row{.member = member};
      if (args_.nShowType == SHOW_TYPE_ACTIVE) {
        row.value = member.days_active;
        row.detail = member.total_active;
      } else if (args_.nShowType == SHOW_TYPE_WELFARE) {
        row.value = row.detail = member.welfare_point;
      } else {
        // No type means all types, so a total view, or one opened without nType, sums every share.
        // The score is today's contribution and the detail is the week's.
        const std::optional<core::AdviserType> type = args_.bTotal ? std::nullopt : args_.nType;
        row.value = Shares(member.today_adviser, type);
        row.detail = Shares(member.week_adviser, type);
      }
      rows_.push_back(std::move(row));
    }
    // The post comes first and the score only decides within one post: a member with type 1 and
    // score 10 stands before one with type 2 and score 90. Equal scores keep the order of the
    // guild's list, because the sort is stable.
    std::stable_sort(rows_.begin(), rows_.end(), [](const HallRow& a, const HallRow& b) {
      if (a.member.type != b.member.type) return a.member.type < b.member.type;
      return a.value > b.value;
    });
    list_.Fill(Count(rows_), [this](const Cell& cell, int index) { DrawRow(cell, index); });
    // Runs after the sort and the fill, since Select reads rows_ by its final index and has the
    // list drawn again.
    if (!rows_.empty()) Select(0);
  }

  void DrawRow(const Cell& cell, int index) {
    HallRow& row = rows_[index];
    const core::GuildMember& member = row.member;
    const bool own = member.account == core.Get<core::Me>().GetAccount();
    // A portrait that failed is still to come: the row asks for it again each time it is drawn.
    if (portraits_.State(member.account) == PORTRAIT_FAILED) portraits_.Forget(member.account);
    DrawPlayerRow(game, portraits_, cell, ROW_LOOK,
                  {.account = member.account,
                   .portrait = &member.portrait,
                   .rank = member.rank,
                   .photoFrame = member.photo_frame,
                   .sex = member.sex,
                   .name = member.name});
    // The selection wins over the own-row colour, so the player's own row loses its blue frame
    // while it is selected.
    cell.SetImageObj(TAG_FRAME, selected_ == index ? "image/ui/common/frame_size_4_sl_9sprite"
                                : own              ? "image/ui/common/frame_blue_size_4_9sprite"
                                                   : "image/ui/common/frame_size_4_9sprite");
    cell.SetTextObj(TAG_POST, std::string(FindOr(core::POST_NAME, member.type)));
    cell.SetTextObj(TAG_SCORE, args_.nShowType == SHOW_TYPE_ADVISER
                                   ? Text(Label(), row.value, "\n本周贡献：", row.detail)
                                   : Text(Label(), row.value));
    // The own row gets a grey button with an empty handler in place of the chat button. OnButton
    // also stops at the own account, so neither chat nor the detail card opens for oneself.
    if (own) {
      cell.SetBtnObj(ORDER_ADD_FRIEND, {"image/ui/common/btn_grey"}, "加为好友", [] {});
    } else {
      cell.SetBtnObj(ORDER_CHAT, {"image/ui/chat/chat_btn", "image/ui/chat/chat_btn_hl"});
    }
  }

  const char* Label() const {
    if (args_.nShowType == SHOW_TYPE_ACTIVE) return "7日活跃度：";
    if (args_.nShowType == SHOW_TYPE_WELFARE) return "今日福利值：";
    return "今日贡献：";
  }
  // For welfare this is the same text as Label, because Build gives value and detail the same
  // number there.
  const char* DetailLabel() const {
    if (args_.nShowType == SHOW_TYPE_ACTIVE) return "总活跃度：";
    if (args_.nShowType == SHOW_TYPE_WELFARE) return "今日福利值：";
    return "本周贡献：";
  }

  // Ignores an index outside the rows and the row that is already selected, so repeated touches
  // neither reload the list nor rebuild the figures.
  void Select(int index) {
    if (index < 0 || index >= Count(rows_) || selected_ == index) return;
    // Set before the reload, because DrawRow compares each index with it to choose the frame.
    selected_ = index;
    list_.ReloadData();
    const core::GuildMember& member = rows_[index].member;
    Show("ImgLight", "ImgNameBase", "ImgStep");
    SetTxt("TxtName", game.Get<Relation>().GetFriendRemark(member.account, member.name));
    SetVisible("ImgVip", member.vip > 0);
    if (member.vip > 0) SetImage("ImgVip", game.Get<Scene>().GetVipImg(member.vip, 2));
    // All three places are cleared first, since the next member may use fewer of them: going from
    // two children to none would otherwise leave the old children standing at the sides.
    for (UiPaintNpc* painter : {&middle_, &left_, &right_}) painter->Hide();
    const core::Sex sex = core.Get<core::Me>().GetPlayerSex();
    const std::vector<int> worn = game.Get<Avatar>().WithUnderwear(member.wearing, sex);
    const auto child = [&](const core::GuildMemberBaby& baby, UiPaintNpc& painter) {
      painter.Show(baby.sex, game.Get<Avatar>().WithUnderwear(baby.wearing, baby.sex, core::CHILD), Shadow::None);
    };
    // Without children the member stands in the middle; with one child the member moves to the
    // left and the child takes the right. With two, the member is in the middle again with a child
    // on each side. Children beyond the second are not shown.
    if (member.baby.empty()) {
      middle_.Show(sex, worn, Shadow::None);
    } else if (member.baby.size() == 1) {
      left_.Show(sex, worn, Shadow::None);
      child(member.baby[0], right_);
    } else {
      middle_.Show(sex, worn, Shadow::None);
      // A girl in first place goes to the left; otherwise the second child does. So boy then girl
      // puts the girl, entry 1, on the left and the boy, entry 0, on the right, and two girls keep
      // their order.
      const bool firstLeft = member.baby[0].sex == core::PLAYER_FEMALE;
      child(member.baby[firstLeft ? 0 : 1], left_);
      child(member.baby[firstLeft ? 1 : 0], right_);
    }
    Show("ImgDesc");
    SetTxt("TxtActiveTitle", DetailLabel());
    SetTxt("TxtActive", rows_[index].detail);
  }

  void OnButton(int index, int tag) {
    // A press on a button in a row also selects that row, even when it is the player's own and
    // nothing opens.
    Select(index);
    if (index >= Count(rows_)) return;
    const core::GuildMember& member = rows_[index].member;
    if (member.account == core.Get<core::Me>().GetAccount()) return;
    if (tag == ORDER_CHAT)
      game.Get<Ui>().OpenWindow(UI_MESSAGECHAT, {.sAccount = member.account, .sName = member.name});
    if (tag == ORDER_PORTRAIT) game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = member.account});
  }

  void Leave() {
    // The game reference and the arguments are taken out before Close, so that nothing after it
    // reads a member of this window.
    Game& owner = game;
    const GuildHallArgs args = args_;
    Close();
    // The comma with void() drops whatever OpenWindow returns, which lets a void function open the
    // window and return in one statement.
    if (args.nShowType == SHOW_TYPE_WELFARE) return owner.Get<Ui>().OpenWindow(UI_GUILD_WELFARE), void();
    if (args.nShowType == SHOW_TYPE_ADVISER) return owner.Get<Ui>().OpenWindow(UI_GUILD_ADVISER, args.nType), void();
    owner.Get<Ui>().OpenWindow(UI_GUILD_HOME);
  }

  GuildHallArgs args_;
  Table list_ = Bind<Table>("TbvMemberList");
  UiPaintNpc middle_{game, Bind<AvatarView>("AvtMember")};
  UiPaintNpc left_{game, Bind<AvatarView>("AvtMother")};
  UiPaintNpc right_{game, Bind<AvatarView>("AvtBaby")};
  std::vector<HallRow> rows_;
  // A picture is fetched for a row as it is drawn; when it comes, the list is drawn again and the first row chosen. A
  // failed one changes nothing.
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_MIDDLE, [this](const std::string& account) {
                              if (portraits_.State(account) != PORTRAIT_SUCCEEDED) return;
                              list_.ReloadData();
                              Select(0);
                            }};
  // Empty until the first Select, so choosing row 0 after the fill is not mistaken for a row
  // already selected.
  std::optional<int> selected_;
  bool waiting_ = false;
  bool npcHidden_ = false;
};

}  // namespace

void RegisterGuildHall(Ui& ui) { ui.AddClass<GuildHall>(UI_GUILD_HALL); }

}  // namespace perlan::client
