// The wheel of a circle_draw event: a ring of prizes that a light runs round to what the server drew. A single draw is
// free while the day's free draws last, then takes a free-draw item, then diamonds; a multi draw buys several at a
// discount and may skip the run.
#include "client/activity/activity.h"
#include "client/lottery/ui/draw_board.h"
#include "client/lottery/ui/screens.h"
#include "client/player/player.h"
#include "core/draw/draw.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int RING_CELLS = 14;
// The border that the ring runs along, in fractions of the layout.
constexpr Number RING_LEFT = 0.12208588957055215;
constexpr Number RING_RIGHT = 0.8779141104294479;
constexpr Number RING_FIRST_ROW = 0.824;
constexpr Number RING_LAST_ROW = 0.176;
constexpr Point OFF_SCREEN{-1, -1};

// Cell `index` (from 0) of a ring of `cells`: along the first row, across the right, back along the last row and across
// the left, with side cells on the short edges once there are more than six.
Point RingPlace(int cells, int index) {
  const int sides = cells > 6 ? 2 : 0;
  const int columns = (cells - sides + 1) / 2;
  const int rows = (sides + 4 + 1) / 2;
  const Number across = (RING_RIGHT - RING_LEFT) / (columns - 1);
  const Number down = (RING_LAST_ROW - RING_FIRST_ROW) / (rows - 1);
  Point at{RING_LEFT, RING_FIRST_ROW};
  const struct {
    int steps;
    Number dx, dy;
  } edges[] = {{columns - 1, across, 0}, {rows - 1, 0, down}, {columns - 1, -across, 0}, {rows - 1, 0, -down}};
  for (const auto& edge : edges) {
    const int taken = std::min(index, edge.steps);
    at.x += taken * edge.dx;
    at.y += taken * edge.dy;
    index -= taken;
  }
  return at;
}

class CircleDraw final : public DrawBoard {
 public:
  using DrawBoard::DrawBoard;

  bool OnOpen(const EventDrawArgs& args) {
    const std::optional<int> drawId = args.tbSetting.GetInt("draw_id");
    setting_ = drawId ? core.Get<core::Draw>().GetCircleDrawSetting(*drawId) : nullptr;
    if (!setting_) return false;
    SetTxt("TxtTitle", args.tbSetting.GetText("label").value_or(""));
    TakePrizes(setting_->reward_list);
    Rebuild();
    OnClick("BtnBuyOne", [this] { DrawOne(); });
    OnClick("BtnBuyMult", [this] { DrawMany(); });
    BindClose();
    return true;
  }

 private:
  void Rebuild() override {
    for (int cell = 1; cell <= RING_CELLS; ++cell) {
      Hide(Text("ImgCell", cell));
      Bind("ImgCell", cell).SetPosition(OFF_SCREEN);
    }
    const int cells = std::min(Count(prizes_), RING_CELLS);
    prizes_.resize(cells);
    for (int cell = 1; cell <= cells; ++cell) {
      Bind("ImgCell", cell).SetPosition(RingPlace(cells, cell - 1));
      Show(Text("ImgCell", cell));
    }
    DrawCells();
    SetTxt("TxtMoneyMult", setting_->Price(true));
    SetTxt("TxtBuyMult", Text("买", setting_->mult_count, "次"));
    OnResult();
  }

  int FreeLeft() const { return core.Get<core::Me>().GetFreeCircleDrawCount(game.Now(), setting_->id); }
  int ItemsHeld() const {
    return setting_->free_item_id ? core.Get<core::Me>().GetItemCount(*setting_->free_item_id) : 0;
  }

  // The single draw's button and note.
  void OnResult() override {
    Hide("PnlBuyOne", "ImgItemBg");
    const Button buyOne = Bind<Button>("BtnBuyOne");
    buyOne.SetLabel(" ");
    if (const int free = FreeLeft(); free > 0) {
      buyOne.SetLabel("免费抽取");
      SetTxt("TxtItemDesc", Text("每日免费抽取", free, "次"));
      Show("ImgItemBg");
    } else if (ItemsHeld() > 0) {
      buyOne.SetLabel("免费抽取");
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(*setting_->free_item_id);
      SetTxt("TxtItemDesc", Text("消耗", item ? item->name : ""));
      Show("ImgItemBg");
    } else {
      SetTxt("TxtMoneyOne", setting_->Price(false));
      Show("PnlBuyOne");
    }
  }

  void SetButtons() override {
    Bind<Button>("BtnBuyOne").SetEnabled(true);
    Bind<Button>("BtnBuyMult").SetEnabled(true);
  }

  void Send(bool many) { game.Get<Activity>().CircleDraw({.draw_id = setting_->id, .mult_count = many}); }

  bool CanPay(Number price) {
    if (!setting_->TakesPaidOnly()) return game.Get<Player>().CheckMoney(0, price);
    return game.Get<Player>().CheckMoney3(price);
  }

  // What the player holds, after the question's own opening.
  std::string Holding(std::string_view question) const {
    return Text(question, base().nMoney3, "付费钻石和", base().nMoney2, "免费钻石)");
  }
  const core::BaseAttrib& base() const { return core.Get<core::Me>().GetBaseAttrib(); }

  void DrawOne() {
    if (Spinning()) return;
    if (FreeLeft() > 0 || ItemsHeld() > 0) return Send(false);
    const Number price = setting_->Price(false);
    if (!CanPay(price)) return;
    const std::string text = setting_->TakesPaidOnly()
                                 ? Text("是否愿意花费", price, Holding("付费钻石购买一次？(当前拥有"))
                                 : Text("是否愿意花费", price, "钻石购买一次？");
    game.Get<Ui>().Confirm("提示", text, Keep([this] { Send(false); }));
  }

  void DrawMany() {
    if (Spinning()) return;
    const Number price = setting_->Price(true);
    if (!CanPay(price)) return;
    const std::string text =
        setting_->TakesPaidOnly()
            ? Text("是否愿意花费", price, "付费钻石购买", setting_->mult_count, Holding("次？(当前拥有"))
            : Text("是否愿意花费", price, "钻石购买", setting_->mult_count, "次？");
    AskMany(text, [this] { Send(true); });
  }

  const core::CircleDrawSetting* setting_ = nullptr;
};

}  // namespace

void RegisterCircleDraw(Ui& ui) { ui.AddClass<CircleDraw>(UI_CIRCLE_DRAW); }

}  // namespace perlan::client
