#include "client/scene/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// A row of each kind, the player's own words under the message, and a row that changes the talk in place.
Dialogue EveryKind() {
  return {.message = "你好，今天想做什么？",
          .rows = {{.label = "去片场", .style = CHAT_SCENE, .icon = CHAT_MONEY1_URL, .iconText = "500"},
                   {.label = "还没开放", .style = CHAT_LOCK},
                   {.label = "再聊聊",
                    .update =
                        [] {
                          return Dialogue{.message = "好呀。", .rows = {CancelRow("下次吧")}, .keepPlayerLine = true};
                        }},
                   {.label = "交给你了", .select = [] { return AfterRow::CloseNoBubble; }},
                   CancelRow("再见")},
          .voice = "sound/npc/hello",
          .playerLine = "我来看看。"};
}

// A message longer than the box: a touch on the box turns to the rest, and the rows wait for its end.
void LongMessage(EveryWindow& test) {
  std::string message;
  for (int line = 1; line <= 3; ++line) message += "今天的通告排得满满的，记得准时到片场哦。";
  test.Login();
  test.game().Get<Ui>().CloseOtherWindow();
  test.Open(UI_CHAT, {.dialogue = {.message = message, .rows = {CancelRow("知道了")}}, .restoreBubble = [] {}});
}

}  // namespace

WINDOW_ROWS(
    Scene, Row(UI_CHAT, {.dialogue = {.message = "你好", .rows = {CancelRow("再见")}}, .restoreBubble = [] {}}),
    RowOpenedBy(UI_CHAT, "EveryKind",
                [](EveryWindow& test) {
                  test.Login();
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.Open(UI_CHAT, {.dialogue = EveryKind(), .restoreBubble = [] {}});
                }),
    RowOpenedBy(UI_CHAT, "LongMessage", LongMessage),
    Row(UI_LOADINGFLIGHT, {.flight = {.origin = "bj_wangfujing", .destination = "sh_nanjing_road"}}),
    RowOpenedBy(UI_LOADINGFLIGHT, "ByTrain",
                [](EveryWindow& test) {
                  test.Login();
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.Open(UI_LOADINGFLIGHT,
                            {.flight = {.origin = "bj_wangfujing", .destination = "bj_wudaokou", .vehicle = BY_TRAIN}});
                }),
    Row(UI_LOADINGRECALL, {.text = "带珀岚摆脱狗仔"}), RowOpenedBy(UI_LOADINGRECALL, "GrowUp", [](EveryWindow& test) {
      test.Login();
      test.game().Get<Ui>().CloseOtherWindow();
      test.Open(UI_LOADINGRECALL, {.text = "宝宝长大了", .growUp = true});
    }));

}  // namespace perlan::client
