#include "client/pray/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// A prayer's time, that many seconds before the start of the journey.
std::string Before(int seconds) { return Text(R"({"week": 2922, "msec": )", 266'400'000 - seconds * 1000, "}"); }

// The prayer screen for a player past the guide with `pray` and `base` in her save.
WindowCase Praying(std::string state, std::string pray, std::string base = "{}") {
  return RowOpenedBy(UI_PRAY, std::move(state), [pray = std::move(pray), base = std::move(base)](EveryWindow& test) {
    test.Login(PastGuideSave(Text(R"({"base": )", base, R"(, "pray": )", pray, "}")));
    test.game().Get<Ui>().CloseOtherWindow();
    test.Open(UI_PRAY);
  });
}

// Both kinds of prayer used up today.
std::string AllUsed() {
  return Text(R"({"baby_sex": 2, "aspiration_value": 40, "money1_time": )", Before(700),
              R"(, "money1_day_count": 3, "money2_time": )", Before(700), R"(, "money2_day_count": 3})");
}

}  // namespace

WINDOW_ROWS(Pray, Row(UI_PRAY),
            // One free prayer five minutes ago: the next one counts down.
            Praying("FreeCoolingDown", Text(R"({"baby_sex": 2, "aspiration_value": 40, "money1_time": )", Before(300),
                                            R"(, "money1_day_count": 1})")),
            // Nothing left today: the refusals of a player without VIP.
            Praying("AllUsed", AllUsed()),
            // A VIP of level 5 has used her six diamond prayers but has free ones left.
            Praying("VipDiamondsUsed",
                    Text(R"({"baby_sex": 2, "aspiration_value": 40, "money2_time": )", Before(700),
                         R"(, "money2_day_count": 6})"),
                    R"({"recharge": 5000})"),
            // The wish is full: the child can be taken home and neither prayer is offered.
            Praying("WishFull", R"({"baby_sex": 1, "aspiration_value": 200})"));

}  // namespace perlan::client
