// The furniture of a home: what is drawn, the decoration mode and the lists that buy and change styles.
#include "base/text.h"
#include "client/game.h"
#include "client/home/home.h"
#include "client/home/scene/home_scene.h"
#include "client/player/player.h"
#include "client/scene/scene.h"
#include "client/scene/selection_rows.h"
#include "client/ui/ui.h"
#include "core/bestie/constants.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

const std::vector<std::string> DECORATE_POP{"image/scene/obj/img_home_decoration",
                                            "image/scene/obj/img_home_decoration_hl"};
const std::vector<std::string> FURNITURE_POP{"image/scene/obj/img_furniture", "image/scene/obj/img_furniture_hl"};
constexpr char DIAMOND_ICON[] = "image/ui/player/money2_size_2";
constexpr char CASH_ICON[] = "image/ui/player/money1_size_2";
constexpr char BESTIE_COIN_ICON[] = "image/ui/close_friend/closefriend_coin";
constexpr char BEE_COIN_ICON[] = "image/ui/party/party_coin";
constexpr char BUY_TITLE[] = "购买家具";

// A style not yet bought shows one price: diamonds, else cash, else bestie coins, else party-club coins.
host::IconText PriceOf(const core::FurnitureSetting& style) {
  // A price of 0 counts as not set. With price2 at 0 and price1 at 500 the row shows 500 cash,
  // whatever the coin prices are.
  if (style.price2 > 0) return {DIAMOND_ICON, Text(style.price2)};
  if (style.price1 > 0) return {CASH_ICON, Text(style.price1)};
  if (style.price_bestie_coin > 0) return {BESTIE_COIN_ICON, Text(style.price_bestie_coin)};
  return {BEE_COIN_ICON, Text(style.price_bee_coin)};
}

}  // namespace

HomeDecoration::HomeDecoration(Game& owner, SceneClass& script, HomeVisit& visit, std::function<void()> recover)
    : GamePart(owner), script_(script), stage_(owner.host.scenes), visit_(visit), recover_(std::move(recover)) {}

// decorateSwitch_ reads the other way round: true means decoration mode is off and the next
// RefreshDecorate turns it on. The image ids are only forgotten here, not removed from the stage.
void HomeDecoration::Reset() {
  pictureid_.clear();
  decorateSwitch_ = true;
  selectStatus_ = STATUS_CLASS_ONE;
  mainSelect_.clear();
  open_.reset();
  preview_ = {};
  buying_.clear();
}

// Positions count from 1, so with four of them 1 to 4 map to indexes 0 to 3. 0 and 5 give null.
const core::FurniturePosition* HomeDecoration::Position(int pos) const {
  if (!visit_.home || pos < 1 || pos > static_cast<int>(visit_.home->pos.size())) return nullptr;
  return &visit_.home->pos[pos - 1];
}

// visit_.home is the home's setting, while this is the player's own record of it. Null when no
// home is being visited or the player has no record of it.
const core::HomeInfo* HomeDecoration::Record() const {
  return visit_.home ? core.Get<core::Me>().GetHomeInfo(visit_.home->id) : nullptr;
}

// The first entry of tbStyle is the one on show; the rest are owned but not displayed. Empty when
// nothing has been bought for the position.
std::optional<int> HomeDecoration::ShownStyle(int pos) const {
  const core::HomeInfo* home = Record();
  if (!home) return {};
  for (const core::FurnishedPosition& entry : home->tbFurniture) {
    if (entry.nPos == pos && !entry.tbStyle.empty()) return entry.tbStyle.front();
  }
  return {};
}

// Each style has at most one image, found by its id, so drawing it again changes nothing and
// callers need not check first.
void HomeDecoration::Draw(const core::FurnitureSetting& style) {
  if (pictureid_.contains(style.id)) return;
  pictureid_[style.id] = stage_.AddImage(style.picture, Spot(style), {.anchor = Point{0, 0}});
}

void HomeDecoration::Erase(int style) {
  const auto drawn = pictureid_.find(style);
  if (drawn == pictureid_.end()) return;
  stage_.DelImage(drawn->second);
  pictureid_.erase(drawn);
}

// Also what the other bestie bought in the shared home.
void HomeDecoration::DrawFurniture() {
  const core::HomeInfo* home = Record();
  if (!home) return;
  for (const core::FurnishedPosition& entry : home->tbFurniture) {
    // A position with a purchase waiting or a preview on show is left alone, otherwise the owned
    // style would be drawn over the one being tried.
    if (entry.tbStyle.empty() || buying_.contains(entry.nPos) ||
        (preview_.img_id && open_ && open_->pos == entry.nPos)) {
      continue;
    }
    // A style shown before, which the other bestie has since replaced.
    for (size_t i = 1; i < entry.tbStyle.size(); ++i) Erase(entry.tbStyle[i]);
    if (const core::FurnitureSetting* style = visit_.home->FindStyle(entry.nPos, entry.tbStyle.front())) Draw(*style);
  }
}

// Shown only if the home has a place for it, the player is female and the guide has reached step
// 41.
void HomeDecoration::ShowDecoratePop() {
  const core::HomeSetting* home = visit_.home;
  if (!home || !home->set_layer || core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE ||
      core.Get<core::Me>().GetGuideInfo() < 41)
    return;
  stage_.AddPop(DECORATE_POP_ID, {*home->set_layer, home->set_x, home->set_y}, DECORATE_POP);
}

// Removal needs the same layer the pop was added on, so a home without one has nothing to remove.
void HomeDecoration::HideDecoratePop() {
  if (visit_.home && visit_.home->set_layer) stage_.DelPop({*visit_.home->set_layer, DECORATE_POP_ID});
}

void HomeDecoration::ShowPositionPops() {
  // Also keeps the pops away when this is called outside decoration mode.
  if (decorateSwitch_ || !visit_.home) return;
  for (const core::FurniturePosition& position : visit_.home->pos) {
    stage_.AddPop(DECORATE_POP_INDEX + position.id, Spot(position), FURNITURE_POP);
  }
}

void HomeDecoration::HidePositionPops() {
  if (!visit_.home) return;
  for (const core::FurniturePosition& position : visit_.home->pos) {
    stage_.DelPop({position.layer, DECORATE_POP_INDEX + position.id});
  }
}

void HomeDecoration::RefreshDecorate() {
  if (!visit_.home) return;
  if (decorateSwitch_) {
    // The switch has to flip before ShowPositionPops, which returns at once while it is still
    // true.
    decorateSwitch_ = false;
    ShowPositionPops();
    game.Get<Scene>().SetDecorate(visit_.home->id);
  } else {
    HidePositionPops();
    game.Get<Scene>().SetDecorate(std::nullopt);
    decorateSwitch_ = true;
  }
}

SceneId HomeDecoration::AddList(const core::FurniturePosition& position, const std::vector<host::SelectionRow>& rows) {
  return stage_.AddSelectList(SELECT_LIST_BACKGROUND, Spot(position), rows, UnfoldOf(position.dir));
}

// Lists the position's styles and quiets the rest of the scene while the list is open. CloseList
// enables the triggers again and calls recover_.
void HomeDecoration::OpenFurnitureList(int pos) {
  const core::FurniturePosition* position = Position(pos);
  if (!position) return;
  mainSelect_.clear();
  const core::HomeInfo* home = Record();
  if (!home) {
    // Only the shared home loses its record, when the besties part.
    game.Get<Ui>().Notice("闺蜜", "您的闺蜜关系已经解除，请重新添加闺蜜！",
                          script_.Keep([this] { game.Get<Scene>().LoadScene(core::BESTIE_SEPARATE_GOTO_SCENE); }));
    return;
  }
  // Rows follow the order of the styles, because OnMainRow turns a row number back into an index.
  // Only styles not yet owned carry a price.
  for (const core::FurnitureSetting& style : position->style) {
    host::SelectionRow& row = mainSelect_.emplace_back(BlueRow(style.name));
    if (!home->HasStyle(pos, style.id)) row.icons.push_back(PriceOf(style));
  }
  mainSelect_.push_back(RedRow("取消"));
  open_ = OpenList{pos, AddList(*position, mainSelect_)};
  selectStatus_ = STATUS_CLASS_ONE;
  HidePositionPops();
  game.Get<Scene>().DisableAllTrigger();
  visit_.disableAllPop = true;
  HideDecoratePop();
  // The script may be a scene other than HomeScene, and then there is no pet pop to hide.
  if (auto* home = dynamic_cast<HomeScene*>(&script_)) home->HideBuyPetPop();
}

// False means the touched list isn't the one opened here. selectStatus_ tells whether the rows are
// styles or the confirm and cancel pair.
bool HomeDecoration::OnSceneListTouched(SceneId list, int row) {
  if (!open_ || open_->list != list) return false;
  const core::FurniturePosition* position = Position(open_->pos);
  if (!position) return true;
  if (selectStatus_ == STATUS_CLASS_ONE) {
    OnMainRow(*position, row);
  } else {
    OnConfirmRow(*position, row);
  }
  return true;
}

// open_ is cleared before recover_ runs, so whatever that callback does finds no list open.
// Calling this with no list open does nothing.
void HomeDecoration::CloseList() {
  if (!open_) return;
  stage_.DelSelectList(open_->list);
  open_.reset();
  selectStatus_ = STATUS_CLASS_ONE;
  game.Get<Scene>().EnableAllTrigger();
  recover_();
}

void HomeDecoration::OnMainRow(const core::FurniturePosition& position, int row) {
  // Rows count from 1: with three styles, rows 1 to 3 choose one, and row 4, the cancel row, falls
  // outside and closes the list.
  if (row < 1 || row > static_cast<int>(position.style.size())) {
    CloseList();
    return;
  }
  const core::FurnitureSetting& style = position.style[row - 1];
  const core::HomeInfo* home = Record();
  // An owned style costs nothing more, so it is changed without asking, and choosing the one
  // already on show just closes the list.
  if (home && home->HasStyle(position.id, style.id)) {
    if (ShownStyle(position.id) != style.id) ChangeTo(position.id, style.id);
    CloseList();
    return;
  }
  stage_.DelSelectList(open_->list);
  open_->list = AddList(position, {BlueRow("确认"), RedRow("取消")});
  // The preview's image stays out of pictureid_, so Draw and Erase don't touch it. It enters that
  // map only if the purchase goes through.
  preview_ = {stage_.AddImage(style.picture, Spot(style), {.anchor = Point{0, 0}}), style.id};
  if (const std::optional<int> shown = ShownStyle(position.id)) Erase(*shown);
  selectStatus_ = STATUS_CLASS_TWO;
}

void HomeDecoration::OnConfirmRow(const core::FurniturePosition& position, int row) {
  if (row == 1) {
    if (const core::FurnitureSetting* style = visit_.home->FindStyle(position.id, preview_.select_id)) {
      AskToBuy(position, *style);
    }
    // The list stays open while the question is shown; the answer checks that it still is.
    return;
  }
  if (row != 2) return;
  stage_.DelSelectList(open_->list);
  // mainSelect_ still holds the first list's rows, so going back needs no rebuilding.
  open_->list = AddList(position, mainSelect_);
  DropPreview(position.id);
  selectStatus_ = STATUS_CLASS_ONE;
}

// Puts the owned style back where the preview stood. If nothing is owned for the position, it is
// left empty.
void HomeDecoration::DropPreview(int pos) {
  if (preview_.img_id) stage_.DelImage(*preview_.img_id);
  preview_ = {};
  const std::optional<int> shown = ShownStyle(pos);
  if (!shown) return;
  if (const core::FurnitureSetting* style = visit_.home->FindStyle(pos, *shown)) Draw(*style);
}

// The coin prices are checked here because CheckMoney is given only price1 and price2. An unset
// price of 0 passes each check.
void HomeDecoration::AskToBuy(const core::FurniturePosition& position, const core::FurnitureSetting& style) {
  if (!game.Get<Player>().CheckMoney(style.price1, style.price2)) return;
  if (core.Get<core::Me>().GetItemCount(core::BESTIE_COIN_ITEM) < style.price_bestie_coin) {
    const core::ItemSetting* coin = core.Get<core::Item>().GetItemSetting(core::BESTIE_COIN_ITEM);
    game.Get<Ui>().Notice(BUY_TITLE, Text("您的", coin ? coin->name : std::string(), "不足！"));
    return;
  }
  if (core.Get<core::Me>().GetBeeCoin() < style.price_bee_coin) {
    game.Get<Ui>().Notice(BUY_TITLE, "您的派对币不足！");
    return;
  }
  // Only the ids go into the callback, which outlives the references passed to this call.
  const int pos = position.id;
  const int styleId = style.id;
  game.Get<Ui>().Confirm("提示", Text("确定要购买", style.name, "吗"), script_.Keep([this, pos, styleId] {
    // By the time the player confirms, the scene may have been left, the list closed or another
    // position opened. Any of these drops the purchase.
    if (script_.HasLeft() || !open_ || open_->pos != pos) return;
    if (const core::FurnitureSetting* chosen = visit_.home->FindStyle(pos, styleId)) Buy(pos, *chosen);
  }));
}

// The list closes at once; in the shared home the style is drawn when the server confirms it.
void HomeDecoration::Buy(int pos, const core::FurnitureSetting& style) {
  const int homeId = visit_.home->id;
  // The image id and a copy of the style travel with the callbacks, since preview_ is cleared
  // below and the answer may come after this call has returned.
  const std::optional<SceneId> preview = preview_.img_id;
  const core::FurnitureSetting bought = style;
  preview_ = {};
  // Has to come before BuyFurniture, which can run either callback before it returns; inserted
  // later, the position would stay marked and DrawFurniture would go on skipping it.
  buying_.insert(pos);
  const auto done = script_.Keep([this, preview, bought, homeId, pos] {
    if (script_.HasLeft()) return;
    buying_.erase(pos);
    // The preview image becomes the style's regular image, so Draw won't add a second one and a
    // later change can erase it.
    if (preview) pictureid_[bought.id] = *preview;
    if (bought.no_news) game.Get<Scene>().DropObj(core::PLAYER_DROP_FAME, bought.fame);
    game.Get<Scene>().DropObj(core::PLAYER_DROP_DECORATE, homeId, bought.decorate);
  });
  // A refusal puts the style that is owned back in place of the preview.
  const auto refused = script_.Keep([this, preview, pos] {
    if (script_.HasLeft()) return;
    // The mark is lifted on refusal too, so DrawFurniture takes care of the position again.
    buying_.erase(pos);
    if (preview) stage_.DelImage(*preview);
    const std::optional<int> shown = ShownStyle(pos);
    if (!shown) return;
    if (const core::FurnitureSetting* owned = visit_.home->FindStyle(pos, *shown)) Draw(*owned);
  });
  game.Get<Home>().BuyFurniture(homeId, pos, style.id, done, refused);
  CloseList();
}

void HomeDecoration::ChangeTo(int pos, int style) {
  // Read before the change is posted, because when the callback runs the record may already name
  // the new style first, and the old image would stay on the stage.
  const std::optional<int> shown = ShownStyle(pos);
  game.Get<Home>().ChangeFurniture(visit_.home->id, pos, style, script_.Keep([this, pos, shown, style] {
    if (script_.HasLeft()) return;
    if (shown) Erase(*shown);
    if (const core::FurnitureSetting* chosen = visit_.home->FindStyle(pos, style)) Draw(*chosen);
  }));
}

}  // namespace perlan::client
