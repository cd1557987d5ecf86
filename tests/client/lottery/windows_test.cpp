/*
 * Builds the table of lottery windows to test, pairing each window id with its way of opening: a
 * plain row gives at most arguments, while the two helpers supply a callback that logs in first.
 */
#include "client/lottery/windows.h"
#include "core/activity/activity.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// A draw screen opened with the sample event of its type.
WindowCase EventDrawRow(WindowId<EventDrawArgs, DrawApi> id, std::string_view type) {
  // A missing setting ends the callback before the dereference below. The callback keeps only a
  // view of the type, so its text must outlive the row, as the literals passed below do.
  return RowOpenedBy(id, [id, type](EveryWindow& test) {
    test.Login();
    test.game().Get<Ui>().CloseOtherWindow();
    const core::EventSetting* event = test.game().core.Get<core::Activity>().GetEventSetting(type, 1);
    ASSERT_TRUE(event) << type;
    test.game().Get<Ui>().OpenWindow(id, {.tbSetting = *event});
  });
}

// The detail of goods other than a costume.
WindowCase DetailRow(std::string state, ExhibitionGoods goods) {
  // Several rows share this window id, so the state tells them apart.
  return RowOpenedBy(UI_EXHIBITION_DETAIL, std::move(state), [goods](EveryWindow& test) {
    test.Login();
    test.game().Get<Ui>().CloseOtherWindow();
    test.Open(UI_EXHIBITION_DETAIL, goods);
  });
}

}  // namespace

WINDOW_ROWS(Lottery, Row(UI_LOTTERY_EXHIBITION),
            Row(UI_EXHIBITION_DETAIL, {.goods = {core::GoodsKind::Costume, 190009}}),
            EventDrawRow(UI_CIRCLE_DRAW, "circle_draw"), EventDrawRow(UI_COST_LUCKY, "cost_lucky"), Row(UI_LUCKY_CAT),
            Row(UI_PRESENTCODE), Row(UI_LUCKYCARD, {.nLotteryType = 1}),
            DetailRow("Item", {.goods = {core::GoodsKind::Item, 1}}),
            DetailRow("PhotoFrame", {.goods = {core::GoodsKind::Item, 909001}}),
            DetailRow("Present", {.nPresentId = 1}));

}  // namespace perlan::client
