// Public and academy chat: the messages newest first, the player's own on the right, with horn and envelope cells;
// the text to send, the horn, the report mode and the buttons of scene effects and chat bubbles.
#include <algorithm>

#include "client/channel/channel.h"
#include "client/channel/send_checks.h"
#include "client/channel/ui/screens.h"
#include "client/channel/windows.h"
#include "client/chat/chat.h"
#include "client/guide/windows.h"
#include "client/guild/guild.h"
#include "client/ibshop/windows.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/red_envelope/red_envelope.h"
#include "client/relation/relation.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/shared/input_box.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "core/activity/constants.h"
#include "core/activity/protocol.h"
#include "core/guild/record.h"
#include "core/guild/views.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/red_envelope/red_envelope.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The values also index TABLES, copies_ and waiting_, so they must stay 0 and 1 in this order.
enum ChatPage { PAGE_PUBLIC, PAGE_GUILD };

// Identifies the objects within one cell. The portrait, envelope, play and report tags also come
// back from touches to OnCellButton.
enum Tag : int {
  TAG_SHADE = 1,
  TAG_PORTRAIT = 2,  // touches open the card
  TAG_CONNECTING,
  TAG_RING,
  TAG_PHOTO_FRAME,
  TAG_RANK,
  TAG_BUBBLE,
  TAG_ARROW,
  TAG_ADORN,
  TAG_NAME,
  TAG_ENVELOPE = 11,
  TAG_MSG = 12,
  TAG_PLAY = 13,
  TAG_CONTENT = 14,
  TAG_REPORT = 15,
  TAG_HORN,
  TAG_WORLD,
};

constexpr char GUIDE_KEY[] = "scene_effect";
constexpr char BROWN[] = "#87442B";
constexpr char BLUE[] = "#1E90FF";
// Of the screen's width.
constexpr Number MESSAGE_WIDTH = 0.515625;
constexpr Number ENVELOPE_ROW = 0.16;
constexpr Number ROW_MARGIN = 0.06;
// The least height of a horn message's name line, which has to hold the horn picture.
constexpr Number HORN_PICTURE = 0.07;
// The vertical step between the unfolded function buttons.
constexpr Number FUNC_SPACING = 0.09;

constexpr std::array<const char*, 2> TABLES{"TbvPublicChatList", "TbvGuildChatList"};

// The right side's objects stand where the left side's would in a mirror, but are drawn as they are.
Placement Side(bool right, Number x, Number y, Number scale = 1) {
  // An x of 0.08 on the left becomes 0.92 on the right.
  return {.x = right ? 1 - x : x, .y = y, .scale = scale};
}

// The bubble's arrow and adornment, and the horn, are drawn mirrored on the right.
Placement Mirrored(bool right, Number x, Number y, Number scale = 1) {
  return {.x = right ? 1 - x : x, .y = y, .scale = right ? -scale : scale};
}

// Two pages share one flow: OnRefresh takes a page's list from Channel or Guild, ShowList copies
// it, and drawing, row heights and touches all read that copy by row number. Changes of mode or
// portrait redraw from the copy without fetching the list again.
class ChannelChat final : public Window, public ChannelChatApi {
 public:
  using Window::Window;

  void OnOpen(const std::optional<int>& page) {
    UpdateFuncShow();
    SetReportBtn();
    Show("ImgLoading");
    // Both pages start out waiting, so OnRefresh takes the whole list first and looks for single
    // new messages only after that.
    waiting_ = {true, true};
    game.Get<Channel>().QueryChannelList();
    // A missing or unknown page opens public chat.
    const int first = page == PAGE_GUILD ? PAGE_GUILD : PAGE_PUBLIC;
    game.Get<Guild>().QueryMyGuild(true);
    for (int index = 0; index < Count(TABLES); ++index) {
      const Table table = Bind<Table>(TABLES[index]);
      table.OnCellButton([this, index](int row, int tag) {
        // The row number belongs to the table that was touched, while OnCellButton looks it up in
        // the current page, so a touch from the other table is ignored.
        if (index == page_) OnCellButton(row, tag);
      });
    }
    BindButtons();
    // Bound before the first page is set, so that this change too can load the page's data and set
    // its buttons.
    pages_.OnPageActive([this](int index) { OnPageActive(index); });
    pages_.SetActivePageIdx(first);
    Hide("ImgChatNotify");
    if (!InGuild()) {
      Hide("BtnGuildChat");
      // Without a guild the report button takes the place of the hidden guild button.
      Bind<Control>("BtnReport").SetPosition(Bind<Control>("BtnGuildChat").GetPosition());
    } else {
      game.Get<Guild>().QueryGuildChatList();
      if (first == PAGE_PUBLIC && game.Get<Guild>().IsGuildMsgUnread()) Show("ImgChatNotify");
    }
    OfferGuide();
  }

  // Redraws the current page from its copy and, unlike ShowList, asks for no scrolling.
  void ReloadTableView() override { Bind<Table>(TABLES[page_]).ReloadData(); }

 private:
  void BindButtons() {
    CloseOn("BtnClose");
    OnClick("BtnChatInput", [this] {
      input_.Ask(text_, core::CHANNEL_MSG_MAX_CHARS, [this](const std::string& typed) { TakeText(typed); });
    });
    OnClick("BtnGuildChat", [this] { pages_.SetActivePageIdx(PAGE_GUILD); });
    OnClick("BtnChatSend", [this] {
      // Stands before the choice of page, so rate and level bind guild messages as well. A refused
      // text stays in the field for another try.
      if (!CheckChannelSend(game)) return;
      SendChat(text_);
      // Cleared whatever became of the message; a fee question still open holds its own copy of
      // the text.
      text_.clear();
      SetTxt("TxtMsg", "");
    });
    OnClick("BtnHorn", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_CHANNELHORN);
    });
    OnClick("BtnSceneEffect", [this] {
      if (game.Get<Client>().IsStarterEdition()) return game.Get<Ui>().ShowUpgradeMsg("场景特效");
      OpenSceneEffect();
    });
    OnClick("BtnChatPop", [this] {
      if (game.Get<Client>().IsStarterEdition()) return game.Get<Ui>().ShowUpgradeMsg("聊天气泡");
      game.Get<Ui>().OpenWindow(UI_CHAT_POP);
    });
    // Both buttons flip the same flag, since UpdateFuncShow shows one of them at a time.
    for (const char* button : {"BtnFuncOpen", "BtnFuncClose"}) {
      OnClick(button, [this] {
        expanded_ = !expanded_;
        UpdateFuncShow();
      });
    }
    OnClick("BtnReport", [this] {
      report_ = !report_;
      SetReportBtn();
      // The report buttons are part of the cells, so a change of mode needs a redraw.
      ReloadTableView();
    });
  }

  void OnClose() override {
    game.Get<Channel>().CloseChannel();
    text_.clear();
  }

  bool InGuild() const {
    const core::GuildMembership* guild = core.Get<core::Me>().GetPlayerGuildInfo();
    // A membership record may exist without a guild id, so both are tested.
    return guild && guild->sGuildId;
  }

  void OpenSceneEffect() {
    // Read before closing, so that the effects window is told which page the player came from.
    const int page = page_;
    Close();
    game.Get<Ui>().OpenWindow(UI_SCENE_EFFECT, {.nPageActive = page});
  }

  // Shown until its record is saved. The callback saves the record before opening the effects
  // window, and from then on UpdateFuncShow also offers the bubble button.
  void OfferGuide() {
    if (game.Get<Ui>().CheckGuideRecord(GUIDE_KEY) || game.Get<Client>().IsStarterEdition() ||
        game.Get<Client>().IsNixaAudit())
      return;
    // Relies on UpdateFuncShow having run: without the guide record the effects button is the only
    // one offered and has moved to the place of BtnFuncOpen, and the cut-out has to follow it
    // there.
    const Control button = Bind<Control>("BtnSceneEffect");
    const Point at = button.GetPosition();
    const Size size = button.GetSize();
    game.Get<Ui>().OpenWindow(UI_GUIDECOVER, {.nFrameType = GUIDECOVER_RIGHT,
                                              .sTip = "点击进入梦幻意境给场景增加特殊效果",
                                              .tbCutOut = {at.x, at.y, size.width, size.height},
                                              .tbFramePos = {at.x - 0.2, at.y},
                                              .fnCallback = Keep([this] {
                                                game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                                                game.Get<Ui>().SaveGuideRecord(GUIDE_KEY);
                                                OpenSceneEffect();
                                              })});
  }

  void OnPageActive(int index) {
    // Reduced to one of the two pages because it indexes the arrays.
    page_ = index == PAGE_GUILD ? PAGE_GUILD : PAGE_PUBLIC;
    if (page_ == PAGE_PUBLIC) {
      game.Get<RedEnvelope>().QueryRedEnvelope(core::RED_ENVELOPE_CHANNEL_TYPE_ALL, true);
      const int horns = core.Get<core::Me>().GetChannelHornCount();
      SetVisible("ImgHornCountBg", horns > 0);
      SetVisible("TxtHornCount", horns > 0);
      if (horns > 0) SetTxt("TxtHornCount", horns);
      Show("BtnReport");
    } else {
      // Asked again if the guild list has not arrived yet.
      if (waiting_[PAGE_GUILD]) game.Get<Guild>().QueryGuildChatList();
      game.Get<RedEnvelope>().QueryRedEnvelope(core::RED_ENVELOPE_CHANNEL_TYPE_GUILD, true);
      Hide("ImgChatNotify", "BtnReport");
      // The guild page has no report mode. Reset before the button and the table are redrawn, or
      // the cells would keep their report buttons.
      report_ = false;
    }
    SetVisible("ImgLoading", waiting_[page_]);
    SetReportBtn();
    ReloadTableView();
  }

  const std::vector<ChannelMessage>* TakeList() {
    // Null means that the list is not there yet; the pointer is used at once and not kept.
    return page_ == PAGE_PUBLIC ? game.Get<Channel>().GetChannelMsgList() : game.Get<Guild>().GetGuildMsgList();
  }

  void OnRefresh() override {
    // The first list ends the waiting. Until it comes the loading mark stays and new messages are
    // not asked for.
    if (waiting_[page_]) {
      const std::vector<ChannelMessage>* list = TakeList();
      if (!list) return;
      waiting_[page_] = false;
      Hide("ImgLoading");
      ShowList(*list);
      return;
    }
    // Serves only as a sign that something new came; the whole list is then copied again, so the
    // table and its copy stay in step.
    const std::optional<ChannelMessage> newest =
        page_ == PAGE_PUBLIC ? game.Get<Channel>().GetChannelNewMsg() : game.Get<Guild>().GetGuildNewMsg();
    if (!newest) return;
    if (const std::vector<ChannelMessage>* list = TakeList()) ShowList(*list);
  }

  void ShowList(const std::vector<ChannelMessage>& list) {
    // Copied before the table is filled, because the callbacks below read rows from the copy.
    copies_[page_] = list;
    const Table table = Bind<Table>(TABLES[page_]);
    table.Show();
    // Captured by value, so that each table goes on reading its own page's copy after the player
    // switches pages.
    const int page = page_;
    table.Fill(
        Count(list), [this, page](const Cell& cell, int row) { DrawCell(cell, page, row); },
        [this, page](int row) { return RowHeight(page, row); });
    // The newest message is in the first row.
    table.ScrollTo(0);
  }

  // Answers null for a row outside the copy. The pointer holds only until ShowList replaces that
  // copy.
  const ChannelMessage* EntryAt(int page, int row) const {
    const std::vector<ChannelMessage>& list = copies_[page];
    return row >= 0 && row < Count(list) ? &list[row] : nullptr;
  }

  void TakeText(const std::string& typed) {
    // The text is kept unmasked for sending; the field shows it masked and cut to three lines.
    text_ = FilterReturn(typed);
    const Number width = Bind<Control>("TxtMsg").GetSize().width;
    SetTxt("TxtMsg", game.Get<Ui>().CalcTextInSizeWithLines(3, game.Get<Chat>().FilterText(text_), width));
  }

  void SendChat(const std::string& text) {
    if (page_ == PAGE_GUILD) {
      // The guild path does not go through SendChannelText, so it tests for blank text itself and
      // has no silence check.
      if (!Trim(text).empty()) game.Get<Guild>().SendGuildMsg(text);
      return;
    }
    SendChannelText(game, text, SilenceNotice::OwnLine, [this](const std::string& line, bool punish) {
      return game.Get<Channel>().SendChannelMsg(line, false, false, punish);
    });
  }

  // Cells.

  bool IsOwn(const ChannelMessage& entry) const { return entry.sAccount == core.Get<core::Me>().GetAccount(); }

  bool IsWelfare(const ChannelMessage& entry) const {
    // An entry without an id, or with an id that has no settings row, is not a welfare envelope.
    const core::RedEnvelopeSetting* row =
        entry.nId ? core.Get<core::RedEnvelope>().GetRedEnvelopeSetting(*entry.nId) : nullptr;
    return row && row->IsWelfare();
  }

  void DrawCell(const Cell& cell, int page, int row) {
    const ChannelMessage* entry = EntryAt(page, row);
    if (!entry) return;
    // Rows differ in the tags they set, so an object from an earlier drawing, such as a horn,
    // would otherwise remain.
    cell.ClearObj();
    const core::ChatPopSetting pop = game.Get<Channel>().GetChatPopSetting(entry->nChatPop);
    if (entry->sRedEnvelopeNo) {
      // A welfare envelope stands on the left even when the player's own account sent it, because
      // it is shown in the guild's name.
      const bool right = IsOwn(*entry) && !(IsWelfare(*entry));
      return DrawEnvelope(cell, *entry, right);
    }
    DrawMessage(cell, *entry, pop, IsOwn(*entry));
  }

  void DrawPortrait(const Cell& cell, const ChannelMessage& entry, bool right, bool button) {
    std::optional<std::string> picture;
    bool connecting = false;
    if (!entry.sAccount.empty() && entry.sPortrait) {
      // One that failed is not asked for again, and keeps the mark until the screen opens anew.
      picture = portraits_.Get(entry.sAccount, *entry.sPortrait);
      // Marked as loading only when a picture was asked for; an entry without an account or
      // portrait gets the default picture and no mark.
      connecting = !picture;
    }
    const std::string image = picture.value_or("image/ui/player/base_pic_size_3");
    const Placement place = Side(right, 0.08, 0.5);
    // As a button the portrait opens the sender's card; as an image it takes no touches.
    if (button) {
      cell.SetBtnObj(TAG_PORTRAIT, {image}, "", {}, place);
    } else {
      cell.SetImageObj(TAG_PORTRAIT, image, place);
    }
    if (connecting) cell.SetImageObj(TAG_CONNECTING, "image/ui/common/network_connect_size_3", place);
  }

  void DrawFrame(const Cell& cell, const ChannelMessage& entry, bool right, bool rankIcon) const {
    const Placement place = Side(right, 0.08, 0.5);
    cell.SetImageObj(TAG_SHADE, "image/ui/chat/pic_shade", place);
    cell.SetImageObj(TAG_RING, Text("image/ui/player/round_rank_", entry.nRank, "_size_3"), place);
    if (const auto frame = game.Get<Player>().GetPhotoFramePic(entry.nPhotoFrame, 3)) {
      cell.SetImageObj(TAG_PHOTO_FRAME, *frame, place);
    }
    if (rankIcon) cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(entry.nRank, 2), Side(right, 0.14, 0.8));
  }

  void DrawMessage(const Cell& cell, const ChannelMessage& entry, const core::ChatPopSetting& pop, bool right) {
    // In a message the player's own portrait is no button; in an envelope it is.
    DrawPortrait(cell, entry, right, !right);
    DrawFrame(cell, entry, right, true);
    // The style's pictures come with their folder.
    cell.SetImageObj(TAG_BUBBLE, right ? pop.img_frame_right : pop.img_frame_left, Side(right, 0.45, 0.45));
    if (pop.img_arrow) cell.SetImageObj(TAG_ARROW, *pop.img_arrow, Mirrored(right, 0.18, 0.5));
    if (pop.img_adorn) cell.SetImageObj(TAG_ADORN, *pop.img_adorn, Mirrored(right, 0.7, 0.2));
    // The player's own name is shown as received. For others the friend remark is put in first and
    // the result is masked, so remarks are masked too.
    const std::string name =
        right ? entry.sName
              : game.Get<Chat>().FilterText(game.Get<Relation>().GetFriendRemark(entry.sAccount, entry.sName));
    const Align align = right ? Align::RIGHT : Align::LEFT;
    cell.SetTextObj(TAG_NAME, name, {.color = BROWN, .align = align}, Side(right, 0.2, 0.2));
    // Covers presents as well as scene effects: both are drawn in blue and cannot be reported.
    const bool effect = entry.nSceneEffect || entry.nPresentId;
    cell.SetTextObj(TAG_MSG, game.Get<Chat>().FilterText(entry.sMsg), {.color = effect ? BLUE : BROWN, .align = align},
                    Side(right, 0.45, 0.6));
    if (entry.bHorn) {
      cell.SetImageObj(TAG_HORN, "image/ui/item/collect_stuff_icon_46_size_1", Mirrored(right, 0.5, 0.2, 0.7));
      cell.SetTextObj(TAG_WORLD, "世界", {.color = BROWN}, Side(right, 0.55, 0.2));
    }
    if (entry.nPresentId) {
      cell.SetBtnObj(TAG_PLAY, WithHighlight("image/ui/common/btn_size_1_9sprite"), "点击播放", {},
                     Side(right, 0.8, 0.6));
    }
    // Report mode adds the button to other players' ordinary and horn messages, and it turns gray
    // once that message has been reported.
    if (report_ && !right && !effect) {
      const bool reported = game.Get<Ui>().IsReportMsg(entry.sAccount, entry.sMsg);
      const ButtonImages images =
          reported ? ButtonImages{BTN_CORNER_GRAY_LOCK} : ButtonImages{BTN_CORNER_PURPLE, BTN_CORNER_PURPLE_HL};
      cell.SetBtnObj(TAG_REPORT, images, reported ? "已举报" : "举报", {}, Side(right, 0.92, 0.5));
    }
  }

  void DrawEnvelope(const Cell& cell, const ChannelMessage& entry, bool right) {
    // Stays null for a welfare envelope while the guild's data is missing; the cell is then drawn
    // like any other envelope.
    const core::GuildRecord* guild = IsWelfare(entry) ? game.Get<Guild>().GetGuildInfo() : nullptr;
    const bool system = entry.bSystem || guild;
    std::string name = right ? core.Get<core::Me>().GetPlayerName()
                             : game.Get<Relation>().GetFriendRemark(entry.sAccount, entry.sName);
    if (!right && system) {
      cell.SetImageObj(TAG_PORTRAIT, "image/ui/msg/system_portrait", Side(right, 0.08, 0.5));
      name = "系统红包";
      // The guild's icon and name take precedence over the general system ones set just above.
      if (guild) {
        cell.SetImageObj(TAG_PORTRAIT, Text("image/ui/common/gonghui_icon_", guild->photo), Side(false, 0.08, 0.5));
        name = guild->name.empty() ? "学院红包" : guild->name;
      }
    } else {
      DrawPortrait(cell, entry, right, true);
    }
    // A guild envelope gets no rank ring or photo frame, and a system one gets them without the
    // rank icon.
    if (!guild) DrawFrame(cell, entry, right, !entry.bSystem);
    cell.SetImageObj(TAG_BUBBLE, "image/ui/chat/chat_content_frame_9sprite", Side(right, 0.4, 0.5));
    cell.SetImageObj(TAG_ARROW, right ? "image/ui/chat/chat_arrows_right" : "image/ui/chat/chat_arrows_left",
                     Side(right, 0.18, 0.5));
    cell.SetTextObj(TAG_NAME, game.Get<Chat>().FilterText(name), {.color = BROWN}, Side(right, 0.2, 0.2));
    const EnvelopePtr cached = game.Get<RedEnvelope>().GetRedInfo(*entry.sRedEnvelopeNo);
    // An envelope not in the cache counts as closed. A cached one with 4 of 10 shares taken is
    // closed while the player can still grab; at 10 of 10 it is drawn open.
    const bool closed = !cached || (cached->record.bCanGrab && cached->record.nGrab < cached->record.nNumber);
    cell.SetBtnObj(TAG_ENVELOPE, {closed ? "image/ui/guild/img_red_packets" : "image/ui/guild/img_red_packetson"}, "",
                   {}, Side(right, 0.4, 0.55));
    // Without a cached record the content is worked out from the amounts the message carried, with
    // 0 for a missing settings id.
    const std::optional<core::RedEnvelopeSetting> content =
        cached ? std::optional(cached->setting)
               : game.Get<RedEnvelope>().GetRedContent({.sRedEnvelopeNo = *entry.sRedEnvelopeNo,
                                                        .nId = entry.nId.value_or(0),
                                                        .bSystem = entry.bSystem,
                                                        .nMoney1 = entry.nMoney1,
                                                        .nEnergy = entry.nEnergy,
                                                        .nMoney2 = entry.nMoney2});
    // The envelope itself is already drawn by now; only the picture of its content is left out.
    if (!content) return;
    // One picture even for mixed content: money1 goes before energy, and money2 stands for the
    // rest.
    const char* picture = content->content_money1 > 0   ? "image/ui/player/money1_size_1"
                          : content->content_energy > 0 ? "image/ui/player/energy_size_1"
                                                        : "image/ui/player/money2_size_1";
    cell.SetImageObj(TAG_CONTENT, picture, Side(right, 0.5, 0.6));
  }

  // Texts as the host measures them at the message width; an envelope row has a fixed height.
  Number RowHeight(int page, int row) const {
    const ChannelMessage* entry = EntryAt(page, row);
    // A row outside the copy takes no height, just as DrawCell draws nothing for it.
    if (!entry) return 0;
    if (entry->sRedEnvelopeNo) return ENVELOPE_ROW;
    const Number width = MESSAGE_WIDTH * game.Get<Ui>().GetWidthFactor();
    const Number name = game.Get<Ui>().CalcTextSize(1, entry->sName, width).height;
    const Number text = game.Get<Ui>().CalcTextSize(1, entry->sMsg, width).height;
    // With a name 0.04 high and a text 0.05 high, a plain row is 0.04 + 0.05 + 0.06 = 0.15, and a
    // horn row 0.07 + 0.05 + 0.06 = 0.18.
    return std::max(name, entry->bHorn ? HORN_PICTURE : 0) + text + ROW_MARGIN;
  }

  void OnCellButton(int row, int tag) {
    const ChannelMessage* found = EntryAt(page_, row);
    if (!found) return;
    // Copied because the actions below may lead to a refresh that replaces the list the pointer
    // looks into.
    const ChannelMessage entry = *found;
    switch (tag) {
      case TAG_PLAY:
        // Queues a fresh entry that carries just the present. Position -1 is the tail, so it plays
        // next, and bRightNow takes it past the presents setting in AddHorn.
        if (entry.nPresentId)
          game.Get<Channel>().AddHorn(ChannelMessage{.nPresentId = entry.nPresentId, .bRightNow = true}, -1);
        return;
      case TAG_PORTRAIT:
        game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = entry.sAccount});
        return;
      case TAG_ENVELOPE:
        if (entry.sRedEnvelopeNo) game.Get<RedEnvelope>().GrabRedEnvelope(*entry.sRedEnvelopeNo);
        return;
      case TAG_REPORT:
        return Report(entry);
      default:
        return;
    }
  }

  void Report(const ChannelMessage& entry) {
    Ui& ui = game.Get<Ui>();
    const int reported = core.Get<core::Me>().GetReportCount(game.Now());
    // The daily limit is tested before the repeat, so a player with no reports left is told that
    // first.
    if (reported >= core::REPORT_DAILY_COUNT) return ui.Notice("提示", "举报失败，当天举报次数已用完！");
    if (ui.IsReportMsg(entry.sAccount, entry.sMsg)) return ui.Notice("提示", "举报失败，您已经举报过此信息！");
    // A failed post records nothing, so the same message can be reported again.
    if (!game.Get<Client>().PostSync(core::action::REPORT, {.account = entry.sAccount, .msg = entry.sMsg}, Send::Now))
      return;
    // Recorded before the question is asked, so the message counts as reported whichever button is
    // chosen.
    ui.AddReportMsg(entry.sAccount, entry.sMsg);
    // Counted anew after the post rather than reusing the number read at the top.
    const int left = core::REPORT_DAILY_COUNT - core.Get<core::Me>().GetReportCount(game.Now());
    ui.Ask("提示",
           Text("举报成功（今天还可以举报", left, "/", core::REPORT_DAILY_COUNT, "次）,是否暂时屏蔽该玩家的信息？"),
           {"屏蔽", "取消"}, Keep([this, account = entry.sAccount](int button) {
             // Button 1 is the first label, the one that blocks the player. The redraw after it
             // runs for either answer, which also turns the report button gray.
             if (button == 1) game.Get<Channel>().AddFilterAccount(account);
             ReloadTableView();
           }));
  }

  // Effects and bubbles: none while the store reviews the app, the bubbles only after the effects' guide.
  void UpdateFuncShow() {
    // Everything is hidden first, so each way out below has only to show what it needs.
    Hide("BtnSceneEffect", "BtnChatPop", "BtnFuncOpen", "BtnFuncClose", "ImgFuncListBg");
    std::vector<const char*> offered;
    if (!game.Get<Client>().IsNixaAudit()) {
      offered.push_back("BtnSceneEffect");
      if (game.Get<Ui>().CheckGuideRecord(GUIDE_KEY)) offered.push_back("BtnChatPop");
    }
    if (offered.empty()) return;
    const Control open = Bind<Control>("BtnFuncOpen");
    // A single button needs no folding list and takes the place of the open button.
    if (offered.size() == 1) {
      const Control only = Bind<Control>(offered[0]);
      only.SetPosition(open.GetPosition());
      return only.Show();
    }
    if (!expanded_) return open.Show();
    const Point base = open.GetPosition();
    for (int index = 0; index < Count(offered); ++index) {
      const Control button = Bind<Control>(offered[index]);
      // Stacked above the open button: of two, the first stands 0.18 above it and the second 0.09.
      button.SetPosition({base.x, base.y - FUNC_SPACING * (Count(offered) - index)});
      button.Show();
    }
    Bind<Control>("BtnFuncClose").SetPosition(base);
    Show("BtnFuncClose");
    const Control panel = Bind<Control>("ImgFuncListBg");
    // Remembered once, because the panel is resized below; measuring it again would enlarge it
    // further at each unfolding.
    if (!panelHeight_) panelHeight_ = panel.GetSize().height;
    // Two buttons give (140 + 300) / 200 = 2.2 times the original height.
    panel.SetSize({panel.GetSize().width, *panelHeight_ * (140 + 150 * Count(offered)) / 200});
    panel.Show();
  }

  void SetReportBtn() const {
    const Button button = Bind<Button>("BtnReport");
    // The label names the mode that a touch switches to, not the current one.
    button.SetLabel(report_ ? "普通模式" : "举报模式");
    button.SetImages(report_ ? WithHighlight("image/ui/common/btn_size_2_9sprite")
                             : WithHighlight("image/ui/common/btn_size_1_9sprite"));
  }

  Pages pages_ = Bind<Pages>("PageChat");
  InputBox input_{*this};
  // The callback redraws the table, so a portrait that arrives replaces the default picture and
  // its loading mark.
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string&) { ReloadTableView(); }};
  std::string text_;
  // The rows the tables show, by page; replaced as a whole in ShowList.
  std::array<std::vector<ChannelMessage>, 2> copies_;
  std::array<bool, 2> waiting_{true, true};
  int page_ = PAGE_PUBLIC;
  bool expanded_ = false;
  bool report_ = false;
  std::optional<Number> panelHeight_;
};

}  // namespace

void RegisterChannelChat(Ui& ui) { ui.AddClass<ChannelChat>(UI_CHANNELCHAT); }

}  // namespace perlan::client
