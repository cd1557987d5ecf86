// The envelope centre: the kinds to send, the envelopes of the public channel and of the academy, and the player's own.
// Its lists are the controller's caches, taken once a page is shown and drawn as the controller renews them.
#include <algorithm>
#include <array>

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
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/red_envelope/red_envelope.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Runs a four-page window where showing a page starts its data: OnPageActive drops that page's
// list copy, asks the controller for the list and tries to take it, and OnRefresh tries again
// while the copy is unset. A copy holds shared pointers, so rows and order stay put while the
// envelopes behind them can change and be redrawn through ReloadTableView. Cells are drawn by
// index into these copies, and touches return the same index with a tag. The send page instead
// groups the setting rows by kind, once per window.
enum Page { PAGE_RED_SEND, PAGE_RED_CHANNEL, PAGE_RED_GUILD, PAGE_RED_MINE };

// These numbers share a cell's range with CellTag, and some coincide: 8 is also TAG_ARROW, 9
// TAG_NAME and 13 TAG_LINE2. That works because no cell layout draws both holders of a number: the
// send buttons appear in kind cells, which have no arrow or name, and the view button in own-list
// cells, which have no second line. Check the whole layout before adding an object to a cell.
enum CellButton {
  OPER_PROFILE = 1,
  OPER_SEND_TO_CHANNEL = 8,
  OPER_SEND_TO_GUILD = 9,
  OPER_RED_INFO = 10,
  OPER_VIEW = 13
};

// The other objects of a cell, in the order they are drawn.
enum CellTag {
  TAG_BG = 0,
  TAG_PORTRAIT_MARK = 2,
  TAG_MASK,
  TAG_RING,
  TAG_FRAME,
  TAG_RANK,
  TAG_BUBBLE,
  TAG_ARROW,
  TAG_NAME,
  TAG_KIND_ICON = 11,
  TAG_LINE1,
  TAG_LINE2,
  TAG_LINE3,
  TAG_PRICE_ICON,
  TAG_PRICE,
  TAG_TIME,
  TAG_MARK_TEXT,
  TAG_ENVELOPE,
};

constexpr char CLOSED_ENVELOPE[] = "image/ui/guild/img_red_packets";
constexpr char OPENED_ENVELOPE[] = "image/ui/guild/img_red_packetson";
constexpr char SYSTEM_PORTRAIT[] = "image/ui/msg/system_portrait";
constexpr int SYSTEM_RANK = 21;
// A button's position here is also its group's index in RedSendList: 0 for money1, 1 for energy, 2
// for money2. A new order needs the same change in UpdateSendRed.
constexpr std::array<const char*, 3> KIND_BUTTONS{"BtnMoney1Red", "BtnEnergyRed", "BtnMoney2Red"};

struct ChannelTable {
  core::RedEnvelopeChannel type;
  const char* table;
  const char* empty;
};
// The order follows the pages: PAGE_RED_CHANNEL (1) uses entry 0 and PAGE_RED_GUILD (2) entry 1,
// hence the "page - 1" in this class. RedList is indexed the same way.
constexpr ChannelTable CHANNEL_TABLES[] = {
    {core::RED_ENVELOPE_CHANNEL_TYPE_ALL, "TbvChannelRedList", "TxtChannelNoRed"},
    {core::RED_ENVELOPE_CHANNEL_TYPE_GUILD, "TbvGuildRedList", "TxtGuildNoRed"},
};

// The default picture, and the mark over it while the portrait downloads.
struct PortraitLook {
  const char* fallback;
  const char* loading;
};
constexpr PortraitLook CHANNEL_PORTRAIT{"image/ui/player/base_pic_size_3", "image/ui/common/network_connect_size_3"};
constexpr PortraitLook OWN_PORTRAIT{"image/ui/player/base_pic_size_1", "image/ui/common/network_connect_size_1"};

// Without a content row an envelope counts as no welfare.
bool IsWelfare(const CachedEnvelope& envelope) { return envelope.setting && envelope.setting->IsWelfare(); }

// Both conditions matter: with 10 of 10 shares grabbed the result is false even while bCanGrab is
// still set.
bool CanGrab(const core::RedEnvelopeRecord& record) { return record.bCanGrab && record.nGrab < record.nNumber; }

// Newest first.
void SortByCreation(EnvelopeList& list) {
  // Envelopes created at the same time keep the order they had in the cache.
  std::stable_sort(list.begin(), list.end(), [](const EnvelopePtr& a, const EnvelopePtr& b) {
    return Time::CompareTimeStamp(a->record.tbCreateTime, b->record.tbCreateTime) > 0;
  });
}

class RedPacket final : public Window, public RedPacketApi {
 public:
  using Window::Window;

  void OnOpen(const std::optional<int>& page) {
    game.Get<Guild>().QueryMyGuild();
    // A missing page, or one outside 0 to 3, falls back to the send page; 7 becomes 0, for
    // example.
    NowPage = page && *page >= PAGE_RED_SEND && *page <= PAGE_RED_MINE ? *page : PAGE_RED_SEND;

    CloseOn("BtnClose");
    for (const char* button : KIND_BUTTONS) {
      OnClick(button, [this, button] {
        RedSendBtn = button;
        UpdateSendRed();
      });
    }
    kinds_.OnCellButton([this](int index, int tag) { OnKindButton(index, tag); });
    for (int i = 0; i < 2; ++i) {
      Bind<Table>(CHANNEL_TABLES[i].table).OnCellButton([this, i](int index, int tag) {
        // Touches are ignored while the list isn't taken, and an index past its end yields null.
        // Nth counts from 1, the table from 0.
        if (const EnvelopePtr* envelope = RedList[i] ? Nth(*RedList[i], index + 1) : nullptr) {
          OnEnvelopeButton(**envelope, tag);
        }
      });
    }
    mine_.OnCellButton([this](int index, int tag) {
      if (const EnvelopePtr* envelope = MyRedList ? Nth(*MyRedList, index + 1) : nullptr) {
        OnEnvelopeButton(**envelope, tag);
      }
    });
    const Pages pages = Bind<Pages>("PageRed");
    // Set before the page is activated, so that the first activation can already reach
    // OnPageActive, which asks for the lists.
    pages.OnPageActive([this](int shown) { OnPageActive(shown); });
    pages.SetActivePageIdx(NowPage);
    SetTabDots();
  }

  // Repaints the shown table without taking its list again. An envelope renewed in place shows its
  // new state, while one added to the cache since the copy was taken doesn't appear. The send page
  // has nothing to repaint here.
  void ReloadTableView() override {
    if (NowPage == PAGE_RED_CHANNEL || NowPage == PAGE_RED_GUILD) {
      Bind<Table>(CHANNEL_TABLES[NowPage - 1].table).ReloadData();
    } else if (NowPage == PAGE_RED_MINE) {
      mine_.ReloadData();
    }
  }

 protected:
  void OnRefresh() override {
    SetTabDots();
    // An unset copy means that the cache had no list when the page was shown, so it is tried again
    // at each refresh. Once taken, even an empty list is left alone, which keeps rows from moving
    // under the player's finger.
    if ((NowPage == PAGE_RED_CHANNEL || NowPage == PAGE_RED_GUILD) && !RedList[NowPage - 1]) UpdateRedList(NowPage - 1);
    if (NowPage == PAGE_RED_MINE && !MyRedList) UpdateMyRedList();
    if (NowPage == PAGE_RED_SEND) UpdateMoney3();
  }

 private:
  void OnPageActive(int page) {
    // A hint comes back only when its list has been taken and is empty, so a list still on its way
    // isn't shown as having no envelopes.
    Hide("TxtChannelNoRed", "TxtGuildNoRed", "TxtMineNoRed");
    NowPage = page;
    switch (page) {
      case PAGE_RED_SEND:
        return UpdateSendRed();
      case PAGE_RED_CHANNEL:
      case PAGE_RED_GUILD:
        // Dropped before the query: if the cache isn't loaded, UpdateRedList leaves the copy
        // unset, and that is what tells OnRefresh to go on trying.
        RedList[page - 1].reset();
        game.Get<RedEnvelope>().QueryRedEnvelope(CHANNEL_TABLES[page - 1].type, false);
        return UpdateRedList(page - 1);
      case PAGE_RED_MINE:
        MyRedList.reset();
        game.Get<RedEnvelope>().QueryMyRedEnvelope();
        return UpdateMyRedList();
    }
  }

  // The dots follow the controller's state, not this window's copies, so one can light up for an
  // envelope that the page's rows don't hold yet.
  void SetTabDots() const {
    SetVisible("ImgChannelNotify", game.Get<RedEnvelope>().IsUnGrabRed(core::RED_ENVELOPE_CHANNEL_TYPE_ALL));
    SetVisible("ImgGuildNotify", game.Get<RedEnvelope>().IsUnGrabRed(core::RED_ENVELOPE_CHANNEL_TYPE_GUILD));
  }

  // --- the send page

  void UpdateSendRed() {
    if (RedSendBtn.empty()) RedSendBtn = KIND_BUTTONS[0];
    // Grouped on the first call and kept; switching the kind afterwards only picks another group.
    if (!RedSendList) {
      RedSendList.emplace();
      for (const auto& [id, row] : core.Get<core::RedEnvelope>().GetRedEnvelopeSetting()) {
        // Rows that need guild points aren't offered here.
        if (row.need_guild_point > 0) continue;
        // The first content found decides, so a row with both money1 and energy is listed under
        // money1 alone. A row with none of the three is in no group.
        if (row.content_money1 > 0) {
          (*RedSendList)[0].push_back(row);
        } else if (row.content_energy > 0) {
          (*RedSendList)[1].push_back(row);
        } else if (row.content_money2 > 0) {
          (*RedSendList)[2].push_back(row);
        }
      }
    }
    // The chosen kind's button is disabled and the other two are enabled, so the disabled one
    // marks the choice.
    for (const char* button : KIND_BUTTONS) Bind<Button>(button).SetEnabled(RedSendBtn != button);
    const std::vector<core::RedEnvelopeSetting>& rows = SelectedRows();
    // The drawing asks for SelectedRows again instead of holding on to this list, so a cell drawn
    // later follows the button chosen by then.
    kinds_.Fill(Count(rows), [this](const Cell& cell, int index) { UpdateRedKindCell(cell, SelectedRows()[index]); });
    UpdateMoney3();
  }

  const std::vector<core::RedEnvelopeSetting>& SelectedRows() const {
    // Compares the names' text: "BtnEnergyRed" is found at 1 and gives the energy group. An
    // unknown name gives group 0. RedSendList must be filled before this is called.
    const auto* at = std::find(KIND_BUTTONS.begin(), KIND_BUTTONS.end(), RedSendBtn);
    return (*RedSendList)[at == KIND_BUTTONS.end() ? 0 : at - KIND_BUTTONS.begin()];
  }

  void UpdateMoney3() const {
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    // The first figure is the sum of both kinds of diamonds: 30 of nMoney3 and 120 of nMoney2 read
    // as 150, with 30 paid and 120 free.
    SetTxt("TxtRedSendTips",
           Text("你拥有", base.nMoney3 + base.nMoney2, "钻石。(其中付费钻石", base.nMoney3, "个，免费钻石",
                base.nMoney2, "个，需要付费钻石才能发送红包，付费钻石只能通过充值渠道获得)"));
  }

  void UpdateRedKindCell(const Cell& cell, const core::RedEnvelopeSetting& row) const {
    const EnvelopeKind kind = KindOf(row);
    cell.SetImageObj(TAG_BG, "image/ui/common/frame_size_7_9sprite");
    cell.SetImageObj(TAG_ENVELOPE, CLOSED_ENVELOPE);
    cell.SetImageObj(TAG_KIND_ICON, KindIcon(kind));
    cell.SetTextObj(TAG_LINE1, Text("红包内含有", Total(row), KindName(kind)));
    // A row without a reward for the sender leaves this line out of the cell.
    if (const std::optional<std::string> reward = SenderReward(row)) {
      cell.SetTextObj(TAG_LINE2, Text("发送即刻获得", *reward));
    }
    cell.SetTextObj(TAG_LINE3, row.item_desc);
    cell.SetBtnObj(OPER_SEND_TO_CHANNEL, WithHighlight("image/ui/common/btn_size_3"), "发送至公频");
    cell.SetBtnObj(OPER_SEND_TO_GUILD, WithHighlight("image/ui/common/btn_size_3"), "发送至学院");
    cell.SetImageObj(TAG_PRICE_ICON, "image/ui/player/money2_size_2");
    cell.SetTextObj(TAG_PRICE, row.price3);
  }

  // What the sender gets at once, in the order the rule grants it.
  std::optional<std::string> SenderReward(const core::RedEnvelopeSetting& row) const {
    // An empty optional compares as not greater than 0, so the value is read only when there is
    // one. One reward at most is named: a row with 5 energy and 100 money1 shows the energy.
    if (row.reward_energy > 0) return Text(*row.reward_energy, "体力");
    if (row.reward_money1 > 0) return Text(*row.reward_money1, "现金");
    const core::ItemSetting* item =
        row.reward_item_id ? core.Get<core::Item>().GetItemSetting(*row.reward_item_id) : nullptr;
    // An item is named only if its id has a setting and its count is above 0.
    if (item && row.reward_item_count > 0) return Text(item->name, "×", *row.reward_item_count);
    return std::nullopt;
  }

  void OnKindButton(int index, int tag) const {
    // SelectedRows reads RedSendList unchecked, so the test comes first; an index outside the
    // group gives null.
    const core::RedEnvelopeSetting* row = RedSendList ? Nth(SelectedRows(), index + 1) : nullptr;
    if (!row) return;
    if (tag == OPER_SEND_TO_CHANNEL) {
      game.Get<Ui>().OpenWindow(UI_RED_SEND, {.id = row->id, .type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL});
    } else if (tag == OPER_SEND_TO_GUILD) {
      game.Get<Ui>().OpenWindow(UI_RED_SEND, {.id = row->id, .type = core::RED_ENVELOPE_CHANNEL_TYPE_GUILD});
    }
  }

  // --- the public and academy pages

  // The list is taken once a page is shown: its rows and their order stay until the page is shown again.
  void UpdateRedList(int which) {
    const EnvelopeList* cached = game.Get<RedEnvelope>().GetRedPacketList(CHANNEL_TABLES[which].type);
    // Leaves the copy unset, which differs from an empty list: unset is tried again by OnRefresh,
    // empty shows the hint.
    if (!cached) return;
    // Copies the pointers, not the envelopes. Sorting therefore leaves the cache's order alone,
    // while both sides still see the same objects.
    EnvelopeList& list = RedList[which].emplace(*cached);
    SortByCreation(list);
    Bind<Table>(CHANNEL_TABLES[which].table).Fill(Count(list), [this, which](const Cell& cell, int index) {
      const CachedEnvelope& envelope = *(*RedList[which])[index];
      // The player's own envelopes stand on the right, as in a chat. A welfare envelope stays on
      // the left even if it carries the player's account.
      const bool right = envelope.record.sAccount == core.Get<core::Me>().GetAccount() && !IsWelfare(envelope);
      if (right) {
        UpdateRightCell(cell, envelope);
      } else {
        UpdateLeftCell(cell, envelope);
      }
    });
    SetVisible(CHANNEL_TABLES[which].empty, list.empty());
  }

  void UpdateLeftCell(const Cell& cell, const CachedEnvelope& envelope) {
    const core::RedEnvelopeRecord& record = envelope.record;
    const bool welfare = IsWelfare(envelope);
    const core::RedEnvelopeSender* sender = Peek(record.tbSender);
    // Without sender data the rank falls back to 1, so that the ring and badge still have a number
    // to build their picture from.
    int rank = sender ? sender->nRank : 1;
    std::string name = sender ? game.Get<Chat>().FilterText(sender->sName) : "";
    // These have no player to show. A system envelope gets the fixed portrait, name and rank; a
    // welfare one then takes the academy's name and icon if the academy is known, so a photo of 4
    // gives "image/ui/common/gonghui_icon_4".
    if (record.bSystem || welfare) {
      std::string picture = SYSTEM_PORTRAIT;
      name = "系统红包";
      rank = SYSTEM_RANK;
      if (welfare) {
        const core::GuildRecord* academy = game.Get<Guild>().GetGuildInfo();
        name = academy ? game.Get<Chat>().FilterText(academy->name) : "学院红包";
        if (academy) picture = Text("image/ui/common/gonghui_icon_", academy->photo);
      }
      // Takes the profile button's place in the cell, but as a plain picture.
      cell.SetImageObj(OPER_PROFILE, picture);
    } else {
      DrawPortrait(cell, channelPortraits_, record, CHANNEL_PORTRAIT);
    }
    // A welfare envelope has neither ring nor badge; a system envelope has the ring of SYSTEM_RANK
    // but no badge.
    if (!welfare) DrawRing(cell, sender, rank, 3);
    if (!record.bSystem && !welfare) cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(rank, 2));
    cell.SetImageObj(TAG_BUBBLE, "image/ui/chat/chat_content_frame_9sprite");
    cell.SetImageObj(TAG_ARROW, "image/ui/chat/chat_arrows_left");
    cell.SetTextObj(TAG_NAME, game.Get<Relation>().GetFriendRemark(record.sAccount, name));
    DrawEnvelope(cell, envelope);
  }

  void UpdateRightCell(const Cell& cell, const CachedEnvelope& envelope) {
    const core::RedEnvelopeRecord& record = envelope.record;
    const core::RedEnvelopeSender* sender = Peek(record.tbSender);
    const int rank = sender ? sender->nRank : 1;
    DrawPortrait(cell, channelPortraits_, record, CHANNEL_PORTRAIT);
    DrawRing(cell, sender, rank, 3);
    cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(rank, 2));
    cell.SetImageObj(TAG_BUBBLE, "image/ui/chat/chat_content_frame_9sprite");
    cell.SetImageObj(TAG_ARROW, "image/ui/chat/chat_arrows_right");
    // The player's own name is written as it is, without the chat filter or a friend remark.
    cell.SetTextObj(TAG_NAME, sender ? sender->sName : "", {.align = Align::RIGHT});
    DrawEnvelope(cell, envelope);
  }

  void DrawEnvelope(const Cell& cell, const CachedEnvelope& envelope) const {
    // The picture tells whether a share can still be taken, but the button is there either way: a
    // touch goes to GrabRedEnvelope, which can also open the detail of an emptied envelope.
    cell.SetBtnObj(OPER_RED_INFO, {CanGrab(envelope.record) ? CLOSED_ENVELOPE : OPENED_ENVELOPE});
    if (envelope.setting) cell.SetImageObj(TAG_KIND_ICON, KindIcon(KindOf(*envelope.setting)));
  }

  // The sender's portrait, as a button; the default picture until it is in.
  void DrawPortrait(const Cell& cell, PortraitLoader& portraits, const core::RedEnvelopeRecord& record,
                    const PortraitLook& look) const {
    const core::RedEnvelopeSender* sender = Peek(record.tbSender);
    // The loader is asked only when sender, portrait and account are all there; otherwise the
    // default picture is drawn.
    const std::optional<std::string> picture = sender && sender->sPortrait && !record.sAccount.empty()
                                                   ? portraits.Get(record.sAccount, *sender->sPortrait, true)
                                                   : std::nullopt;
    cell.SetBtnObj(OPER_PROFILE, {picture.value_or(look.fallback)});
    // Comes after Get, so a download that Get begins can be marked in this same drawing.
    if (portraits.State(record.sAccount) == PORTRAIT_DOWNLOADING) cell.SetImageObj(TAG_PORTRAIT_MARK, look.loading);
  }

  void DrawRing(const Cell& cell, const core::RedEnvelopeSender* sender, int rank, int size) const {
    cell.SetImageObj(TAG_MASK, "image/ui/chat/pic_shade");
    // Rank and size choose the picture: rank 5 at size 3 gives
    // "image/ui/player/round_rank_5_size_3".
    cell.SetImageObj(TAG_RING, Text("image/ui/player/round_rank_", rank, "_size_", size));
    // No picture for the frame, as when there is no sender data to name one, leaves the ring bare.
    if (const std::optional<std::string> frame =
            game.Get<Player>().GetPhotoFramePic(sender ? sender->nPhotoFrame : std::nullopt, size)) {
      cell.SetImageObj(TAG_FRAME, *frame);
    }
  }

  // --- the own page

  void UpdateMyRedList() {
    const EnvelopeList* cached = game.Get<RedEnvelope>().GetMyRedPacketList();
    // As on the channel pages, an unset copy lets OnRefresh try again.
    if (!cached) return;
    EnvelopeList& list = MyRedList.emplace(*cached);
    SortByCreation(list);
    mine_.Fill(Count(list), [this](const Cell& cell, int index) { UpdateMyRedCell(cell, *(*MyRedList)[index]); });
    SetVisible("TxtMineNoRed", list.empty());
  }

  void UpdateMyRedCell(const Cell& cell, const CachedEnvelope& envelope) {
    const core::RedEnvelopeRecord& record = envelope.record;
    const std::string& account = core.Get<core::Me>().GetAccount();
    const core::RedEnvelopeSender* sender = Peek(record.tbSender);
    const int rank = sender ? sender->nRank : 1;
    // The own list holds envelopes the player sent as well as those of others; this picks the
    // wording and the mark in the cell.
    const bool sent = record.sAccount == account;
    DrawPortrait(cell, myPortraits_, record, OWN_PORTRAIT);
    const std::string name = sender ? game.Get<Chat>().FilterText(sender->sName) : "";
    cell.SetTextObj(TAG_NAME, game.Get<Relation>().GetFriendRemark(record.sAccount, name));
    DrawRing(cell, sender, rank, 1);
    cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(rank, 1));

    // Builds one sentence from parts: who sent it, the content's name, and the academy if the
    // record has a guild id, otherwise the public channel. For an envelope of the player's own,
    // sent to the academy, it reads "我发了一个", the name, "至学院".
    std::string line = Text(sent ? "我" : name, "发了一个", envelope.setting ? envelope.setting->name : "", "至",
                            record.sGuildId ? "学院" : "公频");
    const core::RedEnvelopeGrab* own = FindBy(record.tbGrab, &core::RedEnvelopeGrab::account, account);
    // The amount needs the content row too, since the unit's name comes from the envelope's kind.
    // Without a grab by the player the sentence ends at the channel.
    if (own && envelope.setting) {
      line += Text("，", sent ? "并" : "我", "抢到了", AmountOf(own->reward), KindName(KindOf(*envelope.setting)));
    }
    cell.SetTextObj(TAG_LINE1, line);
    cell.SetImageObj(TAG_ENVELOPE, CLOSED_ENVELOPE);
    cell.SetTextObj(TAG_MARK_TEXT, sent ? "发" : "抢");
    cell.SetBtnObj(OPER_VIEW, WithHighlight("image/ui/common/btn_size_3"), "查看");
    cell.SetTextObj(TAG_TIME, record.time);
  }

  // --- touches in the envelope tables

  void OnEnvelopeButton(const CachedEnvelope& envelope, int tag) const {
    const core::RedEnvelopeRecord& record = envelope.record;
    switch (tag) {
      case OPER_PROFILE:
        // An empty account has no profile to open, and the player's own isn't opened from here.
        if (!record.sAccount.empty() && record.sAccount != core.Get<core::Me>().GetAccount()) {
          game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = record.sAccount});
        }
        return;
      case OPER_RED_INFO:
        // Tries to take a share, whereas the view button passes true and only looks. Both go by
        // the envelope's number, so the controller works on its own cached state and not on this
        // row.
        game.Get<RedEnvelope>().GrabRedEnvelope(record.sRedEnvelopeNo);
        return;
      case OPER_VIEW:
        game.Get<RedEnvelope>().GrabRedEnvelope(record.sRedEnvelopeNo, true);
        return;
    }
  }

  int NowPage = PAGE_RED_SEND;
  // One group for each entry of KIND_BUTTONS; unset until the send page is first drawn.
  std::optional<std::array<std::vector<core::RedEnvelopeSetting>, 3>> RedSendList;
  std::string RedSendBtn;
  // Indexed like CHANNEL_TABLES; unset while that page's list hasn't been taken.
  std::array<std::optional<EnvelopeList>, 2> RedList;
  std::optional<EnvelopeList> MyRedList;
  Table kinds_ = Bind<Table>("TbvRedKindList");
  Table mine_ = Bind<Table>("TbvMyRedList");
  // Serves both channel pages. The settled pictures live in the controller, so they outlast this
  // window, and an arriving one redraws whichever page is shown.
  PortraitLoader channelPortraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY,
                                   [this](const std::string&) { ReloadTableView(); },
                                   &game.Get<RedEnvelope>().GetCentrePortraits()};
  // Loads at the own page's larger size and settles in a store of its own, so the same account's
  // small channel picture isn't mixed up with it.
  PortraitLoader myPortraits_{*this, game.Get<Ui>().PHOTO_SIZE_MIDDLE,
                              [this](const std::string&) { ReloadTableView(); },
                              &game.Get<RedEnvelope>().GetOwnPagePortraits()};
};

}  // namespace

void RegisterRedPacket(Ui& ui) { ui.AddClass<RedPacket>(UI_RED_PACKET); }

}  // namespace perlan::client
