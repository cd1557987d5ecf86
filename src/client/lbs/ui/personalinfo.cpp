// The own profile: the card as others see it with the tools to rename, edit and reach the settings; the album with its
// extension; and the photo frames to wear, buy and take off.
#include <algorithm>

#include "client/lbs/lbs.h"
#include "client/lbs/ui/screens.h"
#include "client/lbs/windows.h"
#include "client/main_screen/windows.h"
#include "client/player/player.h"
#include "client/player/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "core/player/constants.h"
#include "core/player/player.h"
#include "core/player/protocol.h"
#include "core/star/constants.h"
#include "core/task/record.h"
#include "core/view.h"
#include "host/channel.h"

namespace perlan::client {
namespace {

// The values are the page indices given to SetActivePageIdx and received by OnPageActive, so they
// must stay in step with the page control.
enum ProfilePage { PAGE_PROFILE = 0, PAGE_ALBUM = 1, PAGE_FRAMES = 2 };

constexpr std::string_view DEFAULT_PORTRAIT = "image/ui/player/base_pic_size_2";
constexpr int COLUMNS = 4;
constexpr int PORTRAIT_TASK = 4;
// Also the number of the cell object that holds the button: DrawAlbum places it under this number,
// and the grid hands the same number back as the tag.
constexpr int TAG_EXTEND = 2;
// This tag and the next are not object numbers. Both buttons sit in object 9, and the tag tells
// TouchFrameButton which of them was pressed.
constexpr int TAG_BUY = 7;
constexpr int TAG_TAKE_OFF = 8;

struct AlbumEntry {
  std::string sUrl;
  bool bPortrait = false;
  bool bAudit = false;
};

// A copy of the setting with the ownership as it was when the list was built. UpdatePhotoFrame has
// to run again after a purchase for is_owner to be right.
struct FrameRow {
  core::PhotoFrameSetting setting;
  bool is_owner = false;
};

// Rounds up, so a partly filled row counts: 9 cells give (9 + 3) / 4 = 3 rows, 8 give 2, and none
// give 0.
int Rows(int cells) { return (cells + COLUMNS - 1) / COLUMNS; }

class PersonalInfo final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    InitProfile();
    game.Get<Client>().PostSync(core::action::SYNC_PHOTO_FRAME);
    if (game.Get<Client>().IsNixaOem()) {
      // The panels serve as markers in the layout; the buttons take over their positions.
      Bind("BtnModifyInfo").SetPosition(Bind("PnlNixaModifyInfo").GetPosition());
      Bind("BtnSystemSetting").SetPosition(Bind("PnlNixaSystemSetting").GetPosition());
    }
    if (game.Get<Client>().IsNixaAudit()) Hide("BtnPhotoFrame");
    BindButtons();
    // Grids count cells from 0, while the rest of this class works with positions from 1. The
    // conversion is made here and in the drawing callbacks.
    album_grid_.OnTouch([this](int index) { TouchAlbum(index + 1); });
    album_grid_.OnCellButton([this](int index, int tag) {
      if (tag == TAG_EXTEND) AskExtend(index + 1);
    });
    frame_grid_.OnTouch([this](int index) { TouchFrame(index + 1); });
    pages_.OnPageActive([this](int page) { OnPageActive(page); });
    // Comes last, so that the page handler and the grids' handlers are in place when the first
    // page becomes active.
    pages_.SetActivePageIdx(PAGE_PROFILE);
  }

 private:
  int Capacity() const { return core.Get<core::Me>().GetAlbumCount(); }

  // Runs at opening and again whenever another window may have changed the portrait or the
  // profile. It puts the page back into its waiting state and asks for the profile anew.
  void InitProfile() {
    // Hidden until TakeProfile has the answer, because the edit window is opened with a copy of
    // the profile.
    Hide("BtnModifyInfo");
    RefreshPortrait({});
    // Must follow RefreshPortrait, which hides the loading sign.
    Show("ImgLoading");
    SetTxt("TxtNameInfo", core.Get<core::Me>().GetPlayerName());
    SetTxt("TxtAccountInfo", core.Get<core::Me>().GetAccount());
    const core::GuildMembership* guild = core.Get<core::Me>().GetPlayerGuildInfo();
    SetTxt("TxtGuildNameInfo", guild && guild->sGuildName ? *guild->sGuildName : "暂未入学");
    const int rank = core.Get<core::Me>().GetBaseAttrib().nRank;
    SetImage("ImgRankFrame", Text("image/ui/player/round_rank_", rank, "_size_2"));
    SetImage("ImgRank", game.Get<Scene>().GetRankImg(rank));
    // An empty profile_ is what makes OnRefresh poll for the answer of the query below.
    profile_.reset();
    game.Get<Lbs>().QueryProfile();
  }

  void RefreshPortrait(const std::optional<std::string>& image) const {
    Hide("ImgLoading");
    SetVisible("ImgTipBg", !image);
    const std::string shown = image.value_or(std::string(DEFAULT_PORTRAIT));
    portrait_.SetImages({shown, shown, shown, shown});
  }

  void BindButtons() {
    CloseOn("BtnClose");
    OnClick("BtnChangeName", [this] {
      game.Get<Ui>().OpenWindow(UI_CHANGE_NAME,
                                {.nSex = core.Get<core::Me>().GetPlayerSex(),
                                 .fnCallback = Keep([this](const std::string& name) { SetTxt("TxtNameInfo", name); })});
    });
    OnClick("BtnModifyInfo", [this] {
      if (!profile_) return;
      game.Get<Ui>().OpenWindow(UI_MODIFYINFO,
                                {.sPortrait = portraitUrl_, .tbProfile = *profile_, .fnCallback = Keep([this] {
                                                                                      if (!IsOpen()) return;
                                                                                      InitProfile();
                                                                                      // Dropping the list makes the next showing of the
                                                                                      // album page download it again. The waiting flag has
                                                                                      // to go with it, since TakeAlbum appends to album_
                                                                                      // and needs it to exist.
                                                                                      album_.reset();
                                                                                      albumWaiting_ = false;
                                                                                    })});
    });
    OnClick("BtnSystemSetting", [this] { game.Get<Ui>().OpenWindow(UI_SYSTEMSETTING); });
    OnClick("BtnPersonalCenter", [this] { game.host.channel.OpenPersonalCenter(); });
    OnClick("BtnNiXaBa", [this] { game.host.channel.OpenForum(); });
    OnClick("BtnPortrait", [this] { game.Get<Ui>().Notice("照片信息", "上传照片功能不可用。"); });
    OnClick("BtnPhotoFrame", [this] { pages_.SetActivePageIdx(PAGE_FRAMES); });
  }

  void OnPageActive(int page) {
    page_ = page;
    if (page == PAGE_PROFILE) {
      if (!game.Get<Client>().IsNixaOem()) Hide("BtnPersonalCenter", "BtnNiXaBa");
      UpdateProfilePhotoFrame();
      // Until the profile is known, nobody can tell whether a portrait is missing, so the tip
      // stays hidden.
      if (!profile_) return Hide("ImgTipBg");
      SetVisible("ImgTipBg", !profile_->portrait);
      Hide("ImgLoading");
    } else if (page == PAGE_ALBUM) {
      UpdateAlbum();
    } else if (page == PAGE_FRAMES) {
      if (game.Get<Client>().IsStarterEdition()) {
        game.Get<Ui>().ShowUpgradeMsg("头像框设置");
        // The page is already active at this point, so the starter edition is sent back to the
        // profile before the frame list is built.
        return pages_.SetActivePageIdx(PAGE_PROFILE);
      }
      // Each showing fetches the portrait afresh, so one that could not be had is tried again.
      selected_.reset();
      framePortrait_.reset();
      framePortraitTried_ = false;
      middlePictures_.Reset();
      UpdatePhotoFrame();
    }
  }

  // Each page polls for its own data, so an answer that arrives while another page is shown is
  // picked up after the return to its page.
  void OnRefresh() override {
    RefreshGuide();
    if (page_ == PAGE_PROFILE) {
      if (!profile_) TakeProfile();
    } else if (page_ == PAGE_ALBUM) {
      if (albumWaiting_) TakeAlbum();
    } else if (page_ == PAGE_FRAMES) {
      RefreshFrameTips();
    }
  }

  void TakeProfile() {
    const core::PlayerProfile* answer = game.Get<Lbs>().GetQueryProfile();
    // Not answered yet; profile_ stays empty and the next refresh tries again.
    if (!answer) return;
    profile_ = *answer;
    ShowProfileTexts(*this, *profile_);
    Show("BtnModifyInfo");
    // Set before the picture is requested, because OnPicture recognises the portrait by comparing
    // the loader's key with this address.
    portraitUrl_ = profile_->portrait;
    if (!portraitUrl_) return RefreshPortrait({});
    if (const auto image = pictures_.Get(*portraitUrl_, *portraitUrl_)) RefreshPortrait(*image);
  }

  void RefreshGuide() const {
    // Hidden first and shown again if every condition holds: the profile page is active, the
    // profile is known to lack a portrait, and the portrait task is running.
    Hide("ImgGuideFlicker");
    const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(PORTRAIT_TASK);
    if (page_ == PAGE_PROFILE && profile_ && !profile_->portrait && task && task->bActive) Show("ImgGuideFlicker");
  }

  void UpdateProfilePhotoFrame() const {
    const std::optional<std::string> frame =
        game.Get<Player>().GetPhotoFramePic(core.Get<core::Me>().GetPhotoFrame().nWear, 2);
    SetVisible("ImgPhotoFrame", frame.has_value());
    if (frame) SetImage("ImgPhotoFrame", *frame);
  }

  // The extend cell follows the last slot while the album can still grow, in a row of its own if need be.
  void UpdateAlbum() {
    if (!album_) {
      game.Get<Lbs>().DownloadPhoto(0, Capacity() - 1);
      // An existing but empty list means that the download was requested, which keeps a second
      // call from requesting it again. The grid is filled when TakeAlbum calls back here.
      album_.emplace();
      albumWaiting_ = true;
      return;
    }
    // With 8 slots and room to grow this gives 9 cells, hence 3 rows and 12 grid cells. DrawAlbum
    // leaves the last three blank. At the maximum the extra cell falls away.
    const int cells = Capacity() + (Capacity() < core::PLAYER_ALBUM_MAX_PHOTO ? 1 : 0);
    album_grid_.Fill(Rows(cells) * COLUMNS, COLUMNS,
                     [this](const Cell& cell, int index) { DrawAlbum(cell, index + 1); });
  }

  // Appends to album_, so whoever sets albumWaiting_ must have put a fresh empty list there first;
  // otherwise photos would appear twice.
  void TakeAlbum() {
    const std::vector<core::AlbumPhoto>* photos = game.Get<Lbs>().GetAlbumDown();
    if (!photos) return;
    // Entries beyond the maximum are cut off, whatever the length of the answer.
    for (int row = 0; row < std::min(Count(*photos), core::PLAYER_ALBUM_MAX_PHOTO); ++row) {
      const core::AlbumPhoto& photo = (*photos)[row];
      album_->push_back({photo.url, photo.portrait, photo.audit});
    }
    albumWaiting_ = false;
    UpdateAlbum();
  }

  // Position counts from 1. Up to the capacity a cell is a photo or an empty slot, the one after
  // it offers the extension, and later ones merely fill up the row.
  void DrawAlbum(const Cell& cell, int position) {
    const int capacity = Capacity();
    if (position > capacity + 1) return;
    const bool hasEntry = album_ && position <= Count(*album_);
    if (!hasEntry && position == capacity + 1) {
      if (capacity >= core::PLAYER_ALBUM_MAX_PHOTO) return;
      cell.SetImageObj(1, "image/ui/player/pic_base");
      cell.SetBtnObj(TAG_EXTEND, {"image/ui/common/btn_size_6_9sprite", "image/ui/common/btn_size_6_hl_9sprite"},
                     "扩充");
      cell.SetImageObj(5, "image/ui/player/money2_size_2", {.scale = 0.75});
      cell.SetTextObj(6, core::ALBUM_EXTEND_COST_MONEY3);
      cell.SetImageObj(9, "image/ui/common/line_btn");
      cell.SetImageObj(10, "image/ui/common/frame_size_6_9sprite");
      return;
    }
    cell.SetImageObj(1, "image/ui/player/pic_base");
    if (hasEntry) {
      const AlbumEntry& entry = (*album_)[position - 1];
      // While the picture is missing the cell shows the connection placeholder; OnPicture reloads
      // the grid when it arrives.
      const std::optional<std::string> image = pictures_.Get(entry.sUrl, entry.sUrl);
      cell.SetImageObj(2, image.value_or("image/ui/common/network_connect_size_2"));
      const bool auditor = core.Get<core::Me>().IsAuditor();
      // For a player under IsAuditor an unaudited portrait gets the pending notice instead of the
      // portrait label, and a passed one the label alone. For other players the audit state plays
      // no part.
      if (entry.bPortrait && (entry.bAudit || !auditor)) {
        cell.SetImageObj(3, "image/ui/common/shade_base_9sprite");
        cell.SetTextObj(4, "当前头像");
      }
      if (auditor && !entry.bAudit) {
        cell.SetImageObj(7, "image/ui/common/shade_base_9sprite");
        cell.SetTextObj(8, "7个工作日内审核完成");
      }
    }
    cell.SetImageObj(10, "image/ui/common/frame_size_6_9sprite");
  }

  void TouchAlbum(int position) {
    // Ignores touches before the list exists and on the extend and filler cells. Extending goes
    // through the cell's button instead.
    if (!album_ || position > Capacity()) return;
    // Within the capacity but past the last photo, so an empty slot was touched.
    if (position > Count(*album_)) return game.Get<Ui>().Notice("照片信息", "上传照片功能不可用。");
    PhotoViewArgs view{.bEdit = true, .nIndex = position};
    for (const AlbumEntry& entry : *album_) view.tbList.push_back({entry.sUrl, entry.bPortrait, entry.bAudit});
    view.fnCallback = Keep([this] {
      if (!IsOpen()) return;
      InitProfile();
      game.Get<Lbs>().DownloadPhoto(0, Capacity() - 1);
      // Replaces the old entries with an empty list before the waiting flag is set, as TakeAlbum
      // adds to what is there.
      album_.emplace();
      albumWaiting_ = true;
    });
    game.Get<Ui>().OpenWindow(UI_PHOTOVIEW, std::move(view));
  }

  void AskExtend(int position) {
    // The capacity may have grown since the cell was drawn, in which case the position is now an
    // ordinary slot.
    if (position <= Capacity()) return;
    if (Capacity() >= core::PLAYER_ALBUM_MAX_PHOTO) {
      return game.Get<Ui>().Notice("相册", "您的相册已经扩充到了最大数量，暂时无法继续扩充，敬请期待！");
    }
    const Number price = core::ALBUM_EXTEND_COST_MONEY3;
    const std::string text = Text("确定要花费", price, "付费钻石扩充相册？(当前拥有",
                                  core.Get<core::Me>().GetBaseAttrib().nMoney3, "付费钻石)");
    game.Get<Ui>().Confirm("扩充相册", text, Keep([this, price] {
                             // The balance is checked when the player confirms, not when the
                             // question is asked, since it may change while the box is open.
                             if (!IsOpen() || !game.Get<Player>().CheckMoney3(price)) return;
                             if (!game.Get<Client>().PostSync(core::action::EXTEND_ALBUM)) {
                               return game.Get<Ui>().Notice("扩充相册", "操作失败！");
                             }
                             game.Get<Ui>().Notice("扩充相册", "扩充成功！");
                             // Reads the capacity again, so the grid gets the number of cells that
                             // holds after the request. The photos already loaded are kept.
                             UpdateAlbum();
                             album_grid_.ReloadData();
                           }));
  }

  // Owned frames, those anyone can buy, and the Provence wedding's frame, which shows the way to it.
  void UpdatePhotoFrame() {
    // A copy, so the list and the worn mark stay consistent with each other until the next update.
    ownFrames_ = core.Get<core::Me>().GetPhotoFrame();
    frames_.clear();
    for (const auto& [id, setting] : core.Get<core::Player>().GetPhotoFrameSetting()) {
      const bool owned = Contains(ownFrames_.tbList, id);
      if (owned || !setting.marry_get || id == core::STAR_WEDDING_PROVENCE_PHOTO_FRAME) {
        frames_.push_back({setting, owned});
      }
    }
    // Sorting goes by group and then by id. An unowned Provence frame comes first, wedding frames
    // next, the others last. Once owned, the Provence frame is sorted by its marry_get flag like
    // the rest. An ordinary frame with id 5 thus follows a wedding frame with id 12.
    const auto group = [](const FrameRow& row) {
      if (row.setting.id == core::STAR_WEDDING_PROVENCE_PHOTO_FRAME && !row.is_owner) return 0;
      return row.setting.marry_get ? 1 : 2;
    };
    std::stable_sort(frames_.begin(), frames_.end(), [&](const FrameRow& a, const FrameRow& b) {
      return std::pair(group(a), a.setting.id) < std::pair(group(b), b.setting.id);
    });
    frame_grid_.Fill(Rows(Count(frames_)) * COLUMNS, COLUMNS,
                     [this](const Cell& cell, int index) { DrawFrame(cell, index + 1); });
  }

  void RefreshFrameTips() {
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    // Written on every refresh while the page is open, so the balance follows purchases without a
    // special call.
    SetTxt("TxtPhotoFrameTips",
           Text("你拥有", base.nMoney3 + base.nMoney2, "钻石。(其中付费钻石", base.nMoney3, "个，免费钻石",
                base.nMoney2, "个，购买挂件需要付费钻石才能购买，付费钻石只能通过充值渠道获得)"));
    if (framePortrait_ || framePortraitTried_) return;
    // Uses the answer to the query that InitProfile sent. Without an answer or a portrait nothing
    // is marked as tried, and the next refresh looks again.
    const core::PlayerProfile* profile = game.Get<Lbs>().GetQueryProfile();
    if (!profile || !profile->portrait) return;
    // Set before the loader is asked, so it is asked once per showing even if the picture is not
    // at hand. In that case OnFramePortrait delivers it later.
    framePortraitTried_ = true;
    framePortraitUrl_ = *profile->portrait;
    framePortrait_ = middlePictures_.Get(framePortraitUrl_, framePortraitUrl_);
    if (framePortrait_) frame_grid_.ReloadData();
  }

  // Returns null for the filler cells of the last row. The pointer leads into frames_ and is void
  // once UpdatePhotoFrame has rebuilt the list.
  const FrameRow* FrameAt(int position) const {
    return position >= 1 && position <= Count(frames_) ? &frames_[position - 1] : nullptr;
  }

  bool IsWorn(const FrameRow& row) const { return ownFrames_.nWear == row.setting.id; }

  void DrawFrame(const Cell& cell, int position) {
    const FrameRow* row = FrameAt(position);
    if (!row) return;
    const int rank = core.Get<core::Me>().GetBaseAttrib().nRank;
    cell.SetImageObj(1, "image/ui/player/base_pic_size_1");
    if (framePortrait_) cell.SetImageObj(2, *framePortrait_);
    cell.SetImageObj(3, "image/ui/player/ladder_pic_shade", {.scale = 1.42});
    cell.SetImageObj(4, Text("image/ui/player/round_rank_", rank, "_size_1"));
    cell.SetImageObj(5, Text(row->setting.picture, "_size_1"));
    cell.SetImageObj(6, game.Get<Scene>().GetRankImg(rank, 2));
    if (selected_ == position) {
      // The selected frame gets a buy button if it is unowned and has a price, or a take-off
      // button if it is worn. An owned frame that is not worn needs none, as touching it puts it
      // on.
      if (!row->is_owner && !row->setting.marry_get && !row->setting.event) {
        cell.SetBtnObj(9, {"image/ui/avatar/buy_costume_btn", "image/ui/avatar/buy_costume_btn_hl"}, "购买",
                       Keep([this, position] { TouchFrameButton(position, TAG_BUY); }));
      } else if (IsWorn(*row)) {
        cell.SetBtnObj(9, {"image/ui/avatar/strip_btn", "image/ui/avatar/strip_btn_hl"}, "脱下",
                       Keep([this, position] { TouchFrameButton(position, TAG_TAKE_OFF); }));
      }
    }
    if (row->is_owner) {
      cell.SetImageObj(10, "image/ui/item/exchange_acquired_icon");
    } else {
      cell.SetImageObj(10, "image/ui/common/shade_base_9sprite");
      // The wedding text takes precedence for a frame that has both flags; the price is left for
      // those with neither.
      if (row->setting.marry_get) {
        cell.SetTextObj(11, "普罗旺斯结婚获得");
      } else if (row->setting.event) {
        cell.SetTextObj(11, "通过活动获得");
      } else {
        cell.SetImageObj(11, "image/ui/player/money2_size_2", {.scale = 0.75});
        cell.SetTextObj(12, row->setting.cost_money3);
      }
    }
    cell.SetImageObj(
        13, IsWorn(*row) ? "image/ui/share/share_click_outline_9sprit" : "image/ui/common/frame_size_6_9sprite");
  }

  void TouchFrame(int position) {
    const FrameRow* row = FrameAt(position);
    if (!row) return;
    // Touching any frame selects it, which is what brings up its button on the reload below.
    selected_ = position;
    // An owned frame is put on at once. The update comes last in this line because it replaces the
    // list that row points into.
    if (row->is_owner && !IsWorn(*row) && game.Get<Player>().WearPhotoFrame(row->setting.id)) UpdatePhotoFrame();
    frame_grid_.ReloadData();
  }

  void TouchFrameButton(int position, int tag) {
    const FrameRow* row = FrameAt(position);
    if (!row) return;
    selected_ = position;
    if (tag == TAG_TAKE_OFF) {
      // Nothing is worn any more, so a button left from an earlier drawing has nothing to take
      // off; redrawing removes it.
      if (!ownFrames_.nWear) return frame_grid_.ReloadData();
      if (!game.Get<Player>().WearPhotoFrame(std::nullopt)) return game.Get<Ui>().Notice("提示", "操作失败！");
      // Neither the order nor the choice of rows depends on what is worn, so a fresh copy and a
      // redraw are enough here.
      ownFrames_ = core.Get<core::Me>().GetPhotoFrame();
      return frame_grid_.ReloadData();
    }
    if (tag != TAG_BUY) return;
    if (row->setting.marry_get) return game.Get<Ui>().Notice("提示", "此挂件只能在普罗旺斯结婚后获得！");
    const Number price = row->setting.cost_money3;
    if (!game.Get<Player>().CheckMoney3(price)) return;
    // The confirmation comes later, when the list may have been rebuilt, so it keeps the id rather
    // than the row or its position.
    const int id = row->setting.id;
    game.Get<Ui>().Confirm("兑换信息", Text("确定用", price, "付费钻石购买此挂件吗？"), {"购买", "不了"},
                           Keep([this, id] {
                             if (!IsOpen()) return;
                             const std::optional<bool> bought = game.Get<Player>().BuyPhotoFrame(id);
                             // Three outcomes: no value ends quietly, false reports the failure,
                             // and true rebuilds the list, as the new ownership changes the row's
                             // group and its button.
                             if (!bought) return;
                             if (!*bought) return game.Get<Ui>().Notice("提示", "操作失败！");
                             UpdatePhotoFrame();
                           }));
  }

  // One loader serves the portrait and the album, and a photo can be both. The portrait is redrawn
  // if the key is its address, the album if its page is showing.
  void OnPicture(const std::string& key) {
    if (pictures_.State(key) != PORTRAIT_SUCCEEDED) return;
    if (portraitUrl_ == key) RefreshPortrait(*pictures_.Get(key, key));
    if (page_ == PAGE_ALBUM) album_grid_.ReloadData();
  }

  void OnFramePortrait(const std::string& key) {
    if (middlePictures_.State(key) != PORTRAIT_SUCCEEDED) return;
    framePortrait_ = *middlePictures_.Get(key, key);
    frame_grid_.ReloadData();
  }

  Pages pages_ = Bind<Pages>("PageProfile");
  Button portrait_ = Bind<Button>("BtnPortrait");
  Grid album_grid_ = Bind<Grid>("GridAlbum");
  Grid frame_grid_ = Bind<Grid>("GridPhotoFrameList");
  PortraitLoader pictures_{*this, game.Get<Ui>().PHOTO_SIZE_LARGE, [this](const std::string& key) { OnPicture(key); }};
  // Separate from the large pictures, so that resetting it for each showing of the frame page
  // leaves the portrait and the album photos loaded.
  PortraitLoader middlePictures_{*this, game.Get<Ui>().PHOTO_SIZE_MIDDLE,
                                 [this](const std::string& key) { OnFramePortrait(key); }};

  int page_ = PAGE_PROFILE;
  // Empty while the query is unanswered, which also blocks editing.
  std::optional<core::PlayerProfile> profile_;
  std::optional<std::string> portraitUrl_;
  // Unset means not requested; empty with albumWaiting_ set means requested; otherwise it holds
  // the downloaded photos. albumWaiting_ must never be set while this is unset.
  std::optional<std::vector<AlbumEntry>> album_;
  bool albumWaiting_ = false;
  std::vector<FrameRow> frames_;
  core::PhotoFrames ownFrames_;
  // A position counted from 1, as FrameAt expects, and not a frame id.
  std::optional<int> selected_;
  std::optional<std::string> framePortrait_;
  std::string framePortraitUrl_;
  bool framePortraitTried_ = false;
};

}  // namespace

void RegisterPersonalInfo(Ui& ui) { ui.AddClass<PersonalInfo>(UI_PERSONALINFO); }

}  // namespace perlan::client
