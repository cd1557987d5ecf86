// The marquee: one entry of the horn queue over whatever is shown. Notices scroll through the system bar; horns,
// envelopes, scene effects and brags stand in the horn bar; a present plays its animation. The window closes itself
// when its entry is done, which hands the turn back to the queue.
#include <algorithm>

#include "client/channel/channel.h"
#include "client/channel/ui/screens.h"
#include "client/channel/windows.h"
#include "client/chat/chat.h"
#include "client/relation/relation.h"
#include "client/runtime/client.h"
#include "client/scene/drops.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/ibshop/ibshop.h"
#include "core/lottery/lottery.h"
#include "core/player/constants.h"
#include "core/present/present.h"
#include "core/scene_effect/scene_effect.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr Number HORN_SHOW_TIME = 6;
constexpr Number LOTTERY_SHOW_TIME = 3;
constexpr Number TXT_MSG_WIDTH = 0.59375;
constexpr Number MOVE_SPEED = 0.10;
constexpr Number SYSTEM_BAR_SPAN = 0.664551;
// What each watcher of a scene effect finds on the ground.
constexpr Number SCENE_EFFECT_FAME = 10;
constexpr int ANI_COUNT = 5;

constexpr char BLUE[] = "#1E90FF";
constexpr char PURPLE[] = "#C71585";
constexpr char RED[] = "#F8405F";

// The shown text, and the same without colours for measuring the badge's place.
struct HornText {
  RichText rich;
  std::string plain;
};

void AppendRich(HornText& text, std::string_view piece, std::string_view color) {
  const RichPiece runs(TextPiece(piece), color);
  text.rich.insert(text.rich.end(), runs.runs().begin(), runs.runs().end());
}

void Append(HornText& text, std::string_view piece, std::string_view color = "") {
  AppendRich(text, piece, color);
  text.plain += piece;
}

class SystemMsg final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const MarqueeEntry& entry) {
    Hide("WndAni");
    if (const auto* notice = std::get_if<SystemNotice>(&entry)) return ScrollText(notice->sMsg);
    if (const auto* contest = std::get_if<ContestNotice>(&entry)) return ScrollText(contest->sMsg);
    ChannelMessage line = std::get<ChannelMessage>(entry);
    line.sName = game.Get<Relation>().GetFriendRemark(line.sAccount, line.sName);
    line.sRecvName = game.Get<Relation>().GetFriendRemark(line.sRecvAccount.value_or(""), line.sRecvName.value_or(""));
    if (line.bHorn || line.sRedEnvelopeNo || line.nSceneEffect || line.nLotteryType || line.nRechargeFree) {
      return HornBar(line);
    }
    if (line.nPresentId && !game.Get<Client>().IsStarterEdition()) return PlayPresent(line);
    return false;
  }

 private:
  bool ScrollText(const std::string& text) {
    Show("ImgSystemFrame");
    Hide("ImgHornFrame");
    const Label label = Bind<Label>("TxtSysMsg");
    label.SetTxt(text);
    const Number width = label.GetTxtWidth();
    label.MoveTo({-width / SYSTEM_BAR_SPAN, 0.1}, (width + SYSTEM_BAR_SPAN) / MOVE_SPEED, [this] { Close(); });
    return true;
  }

  bool HornBar(const ChannelMessage& line) {
    // The fame on the ground is the rule's already: it shows even when the effect can't be told.
    if (line.nSceneEffect) game.Get<Scene>().DropObj(core::PLAYER_DROP_FAME, SCENE_EFFECT_FAME);
    const std::optional<HornText> text = HornTextOf(line);
    if (!text) return false;
    Hide("ImgSystemFrame");
    Show("ImgHornFrame");
    Bind<Label>("TxtHornMsg").RichTextSetText(text->rich);
    PlaceVip(line.nVip, text->plain);
    const Number standing = line.nLotteryType || line.nRechargeFree ? LOTTERY_SHOW_TIME : HORN_SHOW_TIME;
    Bind<Control>("ImgHornFrame")
        .SpawnActions({{.control = "ImgHornFrame", .action = Act::HIDE, .delay = standing}}, [this] { Close(); });
    const core::SceneEffectSetting* effect =
        line.nSceneEffect ? core.Get<core::SceneEffect>().GetSceneEffectSetting(*line.nSceneEffect) : nullptr;
    const Image picture = Bind<Image>("ImgSceneEffect");
    picture.SetVisible(effect && effect->group_effect);
    if (effect && effect->group_effect) {
      picture.SetImage(*effect->group_effect);
      picture.PlayOnce();
    }
    return true;
  }

  // Nothing for an effect, a draw, a costume or a goods that has no settings row.
  std::optional<HornText> HornTextOf(const ChannelMessage& line) const {
    HornText text;
    Append(text, "   ");
    const std::string receiver = line.sRecvName.value_or("");
    if (line.nSceneEffect) {
      const core::SceneEffectSetting* effect = core.Get<core::SceneEffect>().GetSceneEffectSetting(*line.nSceneEffect);
      if (!effect) return std::nullopt;
      Append(text, line.sName, BLUE);
      if (line.sRecvAccount) {
        Append(text, "送给");
        Append(text, receiver, BLUE);
        Append(text, " ");
      } else {
        Append(text, "购买了");
      }
      Append(text, effect->name, PURPLE);
      Append(text, Text("，", effect->horn_desc));
      return text;
    }
    if (line.nLotteryType) {
      const core::LotterySetting* lottery = core.Get<core::Lottery>().GetLotterySetting(*line.nLotteryType);
      const core::CostumeSetting* costume =
          line.nCostumeId ? core.Get<core::Avatar>().GetCostumeSetting(*line.nCostumeId) : nullptr;
      if (!lottery || !costume) return std::nullopt;
      Append(text, line.sName, BLUE);
      Append(text, "通过“");
      Append(text, lottery->title.value_or(""), RED);
      Append(text, "”获得了");
      Append(text, costume->name, PURPLE);
      Append(text, "！唯有最炫丽的巨星，才配拥有最顶级的战袍！");
      return text;
    }
    if (line.nRechargeFree) {
      const core::RechargeGoods* goods = core.Get<core::IbShop>().GetRechargeSetting(*line.nRechargeFree);
      if (!goods) return std::nullopt;
      Append(text, line.sName, BLUE);
      Append(text, "被幸运女神的随机礼物砸中啦，惊喜获得“随便花”");
      Append(text, Text(goods->price, "元免单！"), RED);
      Append(text, "不愧是天选之子，幸运的宠儿！");
      return text;
    }
    Append(text, line.sName, RED);
    Append(text, "说:");
    if (!line.sRedEnvelopeNo) {
      Append(text, game.Get<Chat>().FilterText(line.sMsg));
      return text;
    }
    // The badge is placed by the plain text, in which the tip is masked along with the message.
    Append(text, game.Get<Chat>().FilterText(line.sMsg));
    text.plain = Text("   ", line.sName, "说:", game.Get<Chat>().FilterText(line.sMsg + "(快去领取红包)"));
    AppendRich(text, "(快去领取红包)", RED);
    return text;
  }

  // A text of more than one line takes the badge at its side, a single line at its end.
  void PlaceVip(int vip, const std::string& plain) const {
    Hide("ImgVip1", "ImgVip2");
    if (vip <= 0) return;
    const Number height = game.Get<Ui>().CalcTextSize(1, plain, TXT_MSG_WIDTH).height;
    const Number line = game.Get<Ui>().CalcTextSize(1, "1", TXT_MSG_WIDTH).height;
    const char* place = height - line > 0.000001 ? "ImgVip1" : "ImgVip2";
    SetImage(place, game.Get<Scene>().GetVipImg(vip, 2));
    Show(place);
  }

  bool PlayPresent(const ChannelMessage& line) {
    const core::PresentSetting* present = core.Get<core::Present>().GetPresentSetting(*line.nPresentId);
    if (!present) return false;
    Show("ImgHornFrame");
    Hide("ImgSystemFrame", "ImgVip1", "ImgVip2");
    if (line.bRightNow) {
      Hide("ImgHornFrame");
    } else {
      const HornText text = PresentText(*present, line.sName, line.sRecvName.value_or(""));
      Bind<Label>("TxtHornMsg").RichTextSetText(text.rich);
      PlaceVip(line.nVip, text.plain);
    }
    Hide("ImgSceneEffect");
    Show("WndAni");
    for (int index = 0; index < ANI_COUNT; ++index) {
      const std::string image = Text("ImgAni", index + 1);
      if (present->pic[index]) SetImage(image, *present->pic[index]);
      Hide(image);
    }
    ActionList steps;
    Number length = 0;
    for (const core::PresentAnimationStep& row : present->ani_list) {
      const std::optional<Act> act = ActNamed(row.action);
      if (!act || !row.index.starts_with("pic")) continue;
      steps.push_back({.control = Text("ImgAni", row.index.substr(3)),
                       .action = *act,
                       .delay = row.delay.value_or(0),
                       .time = row.time.value_or(0),
                       .param1 = row.param1.value_or(0),
                       .param2 = row.param2});
      length = std::max(length, row.delay.value_or(0) + row.time.value_or(0));
    }
    if (!game.Get<Client>().GetSystemSetting().animation && !line.bRightNow) {
      SetTimer(length, [this] { Close(); });
      return true;
    }
    // An empty list ends at once, and closes the window as any other.
    Bind<Control>("WndAni").SpawnActions(steps, [this] { Close(); });
    return true;
  }

  // The present's words with both names as blue runs, taken literally in one pass.
  static HornText PresentText(const core::PresentSetting& present, std::string_view sender, std::string_view receiver) {
    HornText text;
    Append(text, "   ");
    std::string_view rest = present.content;
    std::string plainRun;
    const auto flush = [&] {
      if (!plainRun.empty()) Append(text, plainRun);
      plainRun.clear();
    };
    while (!rest.empty()) {
      if (rest.starts_with("#s") || rest.starts_with("#r")) {
        flush();
        Append(text, rest[1] == 's' ? sender : receiver, BLUE);
        rest.remove_prefix(2);
      } else {
        plainRun += rest.front();
        rest.remove_prefix(1);
      }
    }
    flush();
    return text;
  }
};

}  // namespace

void RegisterSystemMsg(Ui& ui) { ui.AddClass<SystemMsg>(UI_SYSTEMMSG); }

void RegisterChannelScreens(Ui& ui) {
  RegisterSystemMsg(ui);
  RegisterChannelChat(ui);
  RegisterChannelHorn(ui);
  RegisterChatPop(ui);
}

}  // namespace perlan::client
