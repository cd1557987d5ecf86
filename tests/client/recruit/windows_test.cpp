#include "client/recruit/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// The server's relations of recruitment, junior to senior; the player is 001001. The sample players 200002 and
// 200003 are at levels 25 and 48.
constexpr char TWO_JUNIORS[] = R"({"recruiter": {"200002": "001001", "200003": "001001"}})";
constexpr char A_SENIOR[] = R"({"recruiter": {"001001": "200003"}})";

// `window` for a player of `level` past the guide, with the server holding `relations`.
template <class Args, class Api>
WindowCase WithRelations(WindowId<Args, Api> window, std::string state, std::string relations, int level) {
  return RowOpenedBy(window, std::move(state), [window, relations = std::move(relations), level](EveryWindow& test) {
    test.host.lobby().store.WriteJson("server/recruit.json", test::Json(relations));
    test.Login(PastGuideSave(Text(R"({"base": {"level": )", level, "}}")));
    test.game().Get<Ui>().CloseOtherWindow();
    test.Open(window);
  });
}

}  // namespace

WINDOW_ROWS(Recruit, Row(UI_RECRUIT), Row(UI_RECRUIT_REWARD), Row(UI_RECRUITED),
            // Above the level of recruits: the juniors ranked by level, in the layout without a senior.
            WithRelations(UI_RECRUIT, "Juniors", TWO_JUNIORS, 45),
            // A junior sees her senior's row.
            WithRelations(UI_RECRUIT, "Senior", A_SENIOR, 12),
            // The first reward reached and the second not yet.
            WithRelations(UI_RECRUIT_REWARD, "Reached", TWO_JUNIORS, 45));

}  // namespace perlan::client
