// One envelope from the cache: who sent it, its message and shares left, how much is gone, and who took a share.
#include <algorithm>

#include "client/chat/chat.h"
#include "client/guild/guild.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/red_envelope/red_envelope.h"
#include "client/red_envelope/ui/screens.h"
#include "client/red_envelope/windows.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Draws a detail screen in one pass at opening: OnOpen fetches the shared envelope, and
// UpdateRedInfo works out the header and fills the table from a sorted copy of the grabs. Later
// redraws, asked for through ReloadTableView or by an arriving portrait, run DrawGrab over that
// same copy, so rows, order and totals don't follow the cache. The kind's name has to be set
// before the table is filled, since DrawGrab prints it.
constexpr int CELL_PROFILE_BTN = 1;
// Shares one number range with the profile button, which takes 1; the tags therefore go from 0 to
// 2 and run on to 8 for TAG_AMOUNT.
enum CellTag { TAG_BG = 0, TAG_MARK = 2, TAG_RING, TAG_FRAME, TAG_RANK, TAG_SEX, TAG_NAME, TAG_AMOUNT };

const char* SexIcon(core::Sex sex) {
  return sex == core::PLAYER_MALE ? "image/ui/player/male_icon_size_2" : "image/ui/player/female_icon_size_2";
}

// Earliest first; a share without a time comes last.
bool GrabbedBefore(const core::RedEnvelopeGrab& a, const core::RedEnvelopeGrab& b) {
  // Without a time, a grab goes before nothing, not even another one without a time. Two such
  // grabs thus tie, as the sort requires, and the stable sort keeps their order.
  if (a.time == TimeStamp{}) return false;
  return b.time == TimeStamp{} || Time::CompareTimeStamp(a.time, b.time) < 0;
}

class RedInfo final : public Window, public RedInfoApi {
 public:
  using Window::Window;

  bool OnOpen(const RedInfoArgs& args) {
    // The shared pointer keeps the envelope alive here even if the controller drops its lists.
    envelope_ = game.Get<RedEnvelope>().GetRedInfo(args.sRedEnvelopeNo);
    if (!envelope_) return false;
    UpdateRedInfo();
    CloseOn("BtnReturn");
    OnClick("BtnSend", [this] { Close(Keep([this] { game.Get<Ui>().OpenWindow(UI_RED_PACKET); })); });
    grabs_.OnCellButton([this](int index, int tag) { OnCellButton(index, tag); });
    if (args.sTip) game.Get<Ui>().Notice("抢红包", *args.sTip);
    return true;
  }

  void ReloadTableView() override { grabs_.ReloadData(); }

 private:
  // The envelope as it was at opening; players' names and message are masked and shown as they are.
  void UpdateRedInfo() {
    const core::RedEnvelopeRecord& record = envelope_->record;
    const std::optional<core::RedEnvelopeSetting> content = game.Get<RedEnvelope>().GetRedContent(record);
    if (!content) return;
    const EnvelopeKind kind = KindOf(*content);
    kindName_ = KindName(kind);
    const Number total = Total(*content);
    Number grabbed = 0;
    // A share of another kind adds 0. With a total of 1000 and shares of 120 and 80, the label
    // reads 200/1000 and the kind's name.
    for (const core::RedEnvelopeGrab& grab : record.tbGrab) grabbed += AmountOf(grab.reward, kind);

    const bool welfare = content->IsWelfare();
    if (welfare) {
      const core::GuildRecord* academy = game.Get<Guild>().GetGuildInfo();
      SetTxt("TxtName", academy ? academy->name : "学院红包");
      Hide("BtnSend");
      const Button back = Bind<Button>("BtnReturn");
      // With the send button hidden, the return button moves to the middle; its height stays.
      back.SetPosition({0.5, back.GetPosition().y});
    } else if (record.bSystem) {
      SetTxt("TxtName", "系统红包");
    } else {
      SetTxt("TxtName", NameOf(record.sAccount, record.tbSender ? record.tbSender->sName : ""));
    }

    // With 10 shares and 7 grabs the suffix says that 3 are left; at 10 grabs it says that all are
    // taken.
    const int left = record.nNumber - record.nGrab;
    const std::string state = left > 0 ? Text("还剩余", left, "份") : "已领完";
    Bind<Label>("TxtDesc").RichTextSetText(
        MakeRichText({game.Get<Chat>().FilterText(record.sMsg), {Text("(", state, ")"), "#1E90FF"}}));
    SetTxt("TxtLeft", Text(grabbed, "/", total, kindName_));
    SetImage("ImgTypeIcon", KindIcon(kind));
    // Past this test a sender is known to exist, so the other branch may dereference it.
    if (record.bSystem || welfare || !record.tbSender) {
      Hide("ImgSex");
    } else {
      SetImage("ImgSex", SexIcon(record.tbSender->nSex));
      Show("ImgSex");
    }

    // A copy is sorted, so the record that other screens share keeps its own order.
    list_ = record.tbGrab;
    std::stable_sort(list_.begin(), list_.end(), GrabbedBefore);
    grabs_.Fill(Count(list_), [this](const Cell& cell, int index) { DrawGrab(cell, list_[index]); });
  }

  std::string NameOf(const std::string& account, const std::string& name) const {
    return game.Get<Relation>().GetFriendRemark(account, game.Get<Chat>().FilterText(name));
  }

  void DrawGrab(const Cell& cell, const core::RedEnvelopeGrab& grab) {
    cell.SetImageObj(TAG_BG, "image/ui/common/frame_size_7_9sprite");
    const std::optional<std::string> portrait =
        grab.sPortrait ? portraits_.Get(grab.account, *grab.sPortrait) : std::nullopt;
    cell.SetBtnObj(CELL_PROFILE_BTN, {portrait.value_or("image/ui/player/base_pic_size_3")});
    // Read after Get, so that a download which Get starts can show its mark in the same drawing.
    if (portraits_.State(grab.account) == PORTRAIT_DOWNLOADING) {
      cell.SetImageObj(TAG_MARK, "image/ui/common/network_connect_size_3");
    }
    cell.SetImageObj(TAG_RING, Text("image/ui/player/round_rank_", grab.nRank, "_size_3"));
    if (const std::optional<std::string> frame = game.Get<Player>().GetPhotoFramePic(grab.nPhotoFrame, 3)) {
      cell.SetImageObj(TAG_FRAME, *frame);
    }
    cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(grab.nRank, 2));
    cell.SetImageObj(TAG_SEX, SexIcon(grab.nSex));
    cell.SetTextObj(TAG_NAME, NameOf(grab.account, grab.sName));
    cell.SetTextObj(TAG_AMOUNT, Text("抢到了", AmountOf(grab.reward), kindName_));
  }

  void OnCellButton(int index, int tag) {
    // Table indices start at 0 while Nth counts from 1, so index 0 asks for item 1. Null means
    // that no such row exists; the player's own row opens nothing.
    const core::RedEnvelopeGrab* grab = Nth(list_, index + 1);
    if (!grab || tag != CELL_PROFILE_BTN || grab->account == core.Get<core::Me>().GetAccount()) return;
    game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = grab->account});
  }

  EnvelopePtr envelope_;
  // Both DrawGrab and OnCellButton index this list, so a touch reaches the grab that its row
  // shows.
  std::vector<core::RedEnvelopeGrab> list_;
  std::string kindName_;
  Table grabs_ = Bind<Table>("TbvPlayerList");
  // An arriving portrait reloads the whole table; DrawGrab then picks the picture up through Get.
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string&) { grabs_.ReloadData(); }};
};

}  // namespace

void RegisterRedInfo(Ui& ui) { ui.AddClass<RedInfo>(UI_RED_INFO); }

}  // namespace perlan::client
