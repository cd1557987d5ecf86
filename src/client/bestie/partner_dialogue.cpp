/*
 * Builds the menu of the partner's figure and carries out what its rows offer. Each row is wrapped
 * so that the relation is checked at the moment of the tap, and only then does the row's own
 * action run. The two ways of parting open a confirm box first, and its callback goes to
 * Bestie::DelBestie. Nothing here waits for the server's answer; Bestie reports it.
 */
#include "client/bestie/partner_dialogue.h"

#include "base/text.h"
#include "client/bestie/bestie.h"
#include "client/game.h"
#include "client/lbs/windows.h"
#include "client/main_screen/windows.h"
#include "client/player/player.h"
#include "client/scene/scene_class.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/bestie/constants.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char SEPARATE_TITLE[] = "兑换信息";

// Empty when the item has no setting; the confirm text then just lacks the coin's name.
std::string CoinName(const core::View& core) {
  const core::ItemSetting* coin = core.Get<core::Item>().GetItemSetting(core::BESTIE_COIN_ITEM);
  return coin ? coin->name : std::string();
}

// A request of one's own waits its interval before the next.
void SeparateByAgreement(Game& game, SceneClass& script, const std::string& account) {
  const core::BestieNews* news = game.Get<Bestie>().GetBestieInfo();
  if (news && news->bestie_info) {
    // Only the player's own entry counts, so a request by the partner doesn't hold her back. Once
    // exactly the full interval has passed she may ask again; before that the notice shows what is
    // left of it.
    if (const TimeStamp* asked = Find(news->bestie_info->apply_del, game.core.Get<core::Me>().GetAccount())) {
      const Number passed = Time::CalcTimeStampDiff(game.Now(), *asked);
      if (passed < core::BESTIE_SEPARATE_NEED_TIME) {
        game.Get<Ui>().Notice(
            "协议解除", Text("请勿重复操作，下次操作需", Time::FormatLeftTime(core::BESTIE_SEPARATE_NEED_TIME - passed),
                             "后才能操作！"));
        return;
      }
    }
  }
  game.Get<Ui>().Confirm(
      SEPARATE_TITLE,
      Text("解除关系将清除除", CoinName(game.core), "所有闺蜜相关信息，你确定要解除关系？（如果对方已经离线",
           core::BESTIE_AUTO_SEPARATE_NEED_DAY, "天，则点击确定后关系直接解除）"),
      {"解除", "不了"}, script.Keep([&game, account] { game.Get<Bestie>().DelBestie({.account = account}); }));
}

void SeparateByForce(Game& game, SceneClass& script, const std::string& account) {
  game.Get<Ui>().Confirm(SEPARATE_TITLE,
                         Text("解除关系将清除除", CoinName(game.core), "所有闺蜜相关信息，你确定要花费",
                              core::BESTIE_FORECE_SEPARATE_MONEY2, "钻石解除关系？"),
                         {"解除", "不了"}, script.Keep([&game, account] {
                           // Checked when she confirms rather than when the box opens, as her
                           // diamonds may have changed meanwhile. Without enough of them nothing
                           // is sent.
                           if (!game.Get<Player>().CheckMoney(0, core::BESTIE_FORECE_SEPARATE_MONEY2)) return;
                           game.Get<Bestie>().DelBestie({.account = account, .force = true});
                         }));
}

}  // namespace

Dialogue BestiePartnerDialogue(Game& game, SceneClass& script, const std::string& account, std::string line) {
  // A menu can stay open while the relation ends, so the check belongs in the selection and not in
  // the building. The row closes the dialogue whether or not its action ran.
  const auto row = [&game, &script](std::string label, std::function<void()> action) {
    return DialogMenuRow{.label = std::move(label), .select = script.Keep([&game, action = std::move(action)] {
                           if (game.Get<Bestie>().CheckBestie(true)) action();
                           return AfterRow::Close;
                         })};
  };
  Dialogue dialogue{std::move(line)};
  dialogue.rows.push_back(row("个人资料", [&game, account] {
    // The player's own account opens her own attribute window; another account is looked up by the
    // detail window.
    if (account == game.core.Get<core::Me>().GetAccount()) {
      game.Get<Ui>().OpenWindow(UI_ATTRIBUTE);
    } else {
      game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = account});
    }
  }));
  dialogue.rows.push_back(row("赠送礼物", [&game] { game.Get<Ui>().OpenWindow(UI_BESTIE_SHOP); }));
  dialogue.rows.push_back(row("协议解除", [&game, &script, account] { SeparateByAgreement(game, script, account); }));
  DialogMenuRow force = row("强制解除", [&game, &script, account] { SeparateByForce(game, script, account); });
  force.icon = CHAT_MONEY2_URL;
  // The same constant that SeparateByForce checks and names in its question, so the price on the
  // row can't differ from it.
  force.iconText = Text(core::BESTIE_FORECE_SEPARATE_MONEY2);
  dialogue.rows.push_back(std::move(force));
  // No action of its own, but the check still runs: leaving after the relation has ended also
  // brings the notice.
  DialogMenuRow leave = row("离开", [] {});
  leave.style = CHAT_CANCEL;
  dialogue.rows.push_back(std::move(leave));
  return dialogue;
}

}  // namespace perlan::client
