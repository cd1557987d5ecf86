// The shared rename dialog: the academy, an outfit slot, a friend's remark, the bestie tree and a bestie photo. It
// checks the name and asks; the opener makes the change.
#include "client/bestie/bestie.h"
#include "client/chat/chat.h"
#include "client/guild/ui/screens.h"
#include "client/guild/windows.h"
#include "client/player/player.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "common/names.h"
#include "core/avatar/constants.h"
#include "core/guild/constants.h"
#include "core/player/constants.h"

namespace perlan::client {
namespace {

// Collects a new name and hands it to the opener's callback, with nType choosing the texts, the
// length limit, the price and the checks. OnOpen stores the arguments and reads the price, the
// input box changes name_, and Confirm runs the checks and asks the question. A yes sets wanted_
// and closes the window, and OnClose makes the callback, so closing in any other way changes
// nothing.
constexpr int GUILD_NAME_MAX_CHARS = 6;
constexpr int BESTIE_NAME_MAX_CHARS = 6;

// The notices for one type of name: their shared title, the text for a name that is judged bad and
// the text for a blank one.
struct NameCheck {
  std::string title;
  std::string invalid;
  std::string empty;
};

class GuildChangeName final : public Window {
 public:
  using Window::Window;

  void OnOpen(const GuildChangeNameArgs& args) {
    // Kept for the life of the window, since the callback in it is called from OnClose, long after
    // OnOpen has returned.
    args_ = args;
    name_ = args.sLastName.value_or("");
    if (!name_.empty()) SetTxt("TxtInputName", name_);
    Hide("WndCost");
    // Must come before ShowTitle, which reads the price. For the other types the count stays 0 and
    // the price stays empty.
    if (args_.nType == TYPE_BESTIE) {
      renames_ = game.Get<Bestie>().GetChangeNameCount();
      price_ = game.Get<Bestie>().GetChangeNamePrice();
    }
    ShowTitle();
    OnClick("BtnInputName", [this] {
      input_.Ask(name_, MaxChars(), [this](const std::string& text) {
        // Trimmed before it is stored, so the checks, the question and the callback all see the
        // same name as the label, and a name of spaces becomes an empty one.
        name_ = Trim(text);
        SetTxt("TxtInputName", name_);
      });
    });
    OnClick("BtnSure", [this] { Confirm(); });
    OnClick("BtnClose", [this] { Close(); });
  }

 private:
  void OnClose() override {
    // Both the close button and a confirmed rename pass through here; wanted_ tells them apart. A
    // missing callback is tolerated and the name is then dropped.
    if (!wanted_ || !args_.fnCallback) return;
    // The tree's count as the box found it, also when its renames are used up (the rule then finds no price and
    // refuses); a rename of the bestie's made since moves the tree's count on, and the server refuses this one.
    args_.fnCallback(name_, renames_);
  }

  // The cost takes the place of the plain button text, so exactly one of the two should be
  // visible. OnOpen has hidden the cost beforehand for the types that never get here.
  void ShowCost(Number cost) {
    Hide("TxtSure");
    Show("WndCost");
    SetTxt("TxtCost", cost);
  }

  void ShowTitle() {
    const auto tips = Bind<Label>("TxtTips");
    const std::string& type = args_.nType;
    if (type == TYPE_GUILD_NAME) {
      SetTxt("TxtTitle", "学院名修改");
      // The flag means that the free rename has been used: while it is false the tip promises a
      // free one, and Confirm skips the money check under the same condition.
      if (!args_.bGuildRename) return tips.RichTextSetText("每个学院仅有一次免费改名的机会，请慎重哦！");
      tips.RichTextSetText(
          Text("免费改名机会已用完，本次改名需要[div color=#D95A2E]", core::GUILD_RENAME_COST_MONEY2, "[/div]钻"));
      return ShowCost(core::GUILD_RENAME_COST_MONEY2);
    }
    if (type == TYPE_SUIT) {
      SetTxt("TxtTitle", "套装名修改");
      return tips.RichTextSetText(" ");
    }
    if (type == TYPE_REMARK) {
      SetTxt("TxtTitle", "好友备注");
      SetTxt("TxtSure", "备注");
      return tips.RichTextSetText("删除备注名字点备注会恢复他原始名字！");
    }
    if (type == TYPE_BESTIE) {
      SetTxt("TxtTitle", "闺蜜树改名");
      const Number price = price_ ? price_->money2 : 0;
      if (price <= 0) return tips.RichTextSetText("本次改名免费");
      tips.RichTextSetText(Text("本次改名需要[div color=#D95A2E]", price, "[/div]钻"));
      return ShowCost(price);
    }
    // Reached by the bestie photo and by any type not named above, as are the last branches of
    // MaxChars and Confirm.
    SetTxt("TxtTitle", "闺蜜照片改名");
    tips.RichTextSetText(" ");
  }

  int MaxChars() const {
    if (args_.nType == TYPE_GUILD_NAME) return GUILD_NAME_MAX_CHARS;
    if (args_.nType == TYPE_REMARK) return core::PLAYER_NAME_MAX_CHARS;
    if (args_.nType == TYPE_BESTIE) return BESTIE_NAME_MAX_CHARS;
    // Outfit slots and bestie photos share this limit.
    return core::COSTUME_SET_NAME_MAX_CHARS;
  }

  // Returns true when the name is to be refused, after telling the player. The argument is the
  // message to show; the text that is tested is name_. The title knows two types, so a further
  // caller would need its own.
  bool Filtered(std::string_view text) const {
    if (!game.Get<Chat>().CheckFilter(name_)) return false;
    game.Get<Ui>().Notice(args_.nType == TYPE_REMARK ? "好友备注" : "闺蜜树改名", std::string(text));
    return true;
  }

  // The remark may be empty, and removes itself then.
  bool CheckGuildName() const {
    // The types whose name goes through Names::Judge. A type that isn't listed here passes
    // unjudged, so a new type with a mandatory name needs an entry.
    static const std::map<std::string, NameCheck, std::less<>> checks{
        {TYPE_GUILD_NAME, {"学院名修改", "请输入有效的学院名", "请输入学院名"}},
        {TYPE_SUIT, {"套装名修改", "请输入有效的套装名", "请输入套装名"}},
        {TYPE_BESTIE, {"闺蜜树名修改", "请输入有效的闺蜜树名", "请输入闺蜜树名"}},
        {TYPE_BESTIE_PHOTO, {"闺蜜照片名修改", "请输入有效的闺蜜照片名", "请输入闺蜜照片名"}},
    };
    const NameCheck* check = Find(checks, args_.nType);
    if (!check) return true;
    const NameFault fault = Names::Judge(name_);
    if (fault == NameFault::None) return true;
    game.Get<Ui>().Notice(check->title, fault == NameFault::Blank ? check->empty : check->invalid);
    return false;
  }

  // Each failed check returns before the question is asked, and the dialog stays open with the
  // name still in it. Money and forbidden words are checked per type first and the form of the
  // name last, so a blank academy name with too little money for a paid rename stops at the money
  // check.
  void Confirm() {
    const std::string& type = args_.nType;
    std::string title;
    std::string question;
    if (type == TYPE_GUILD_NAME) {
      title = "学院名修改";
      question = Text("确定修改学院名为 ", name_, " 吗？");
      if (args_.bGuildRename && !game.Get<Player>().CheckMoney(0, core::GUILD_RENAME_COST_MONEY2)) return;
    } else if (type == TYPE_SUIT) {
      title = "套装名修改";
      question = Text("确定修改套装名为 ", name_, " 吗？");
    } else if (type == TYPE_REMARK) {
      title = "好友备注";
      if (Filtered("您的备注中含有非法字词！")) return;
      // An empty remark is a valid request here, so it gets a question about removing the remark
      // instead of one with a blank in it.
      question = name_.empty() ? "确定要取消对好友的备注吗？" : Text("确定修改好友备注为 ", name_, " 吗？");
    } else if (type == TYPE_BESTIE) {
      title = "闺蜜树改名";
      if (Filtered("您的闺蜜树名中含有非法字词！")) return;
      question = Text("确定将闺蜜树名修改为 ", name_, " 吗？");
      if (price_ && price_->money2 > 0 && !game.Get<Player>().CheckMoney(0, price_->money2)) return;
    } else {
      title = "闺蜜照片改名";
      question = Text("确定修改闺蜜照片名为 ", name_, " 吗？");
    }
    if (!CheckGuildName()) return;
    game.Get<Ui>().Confirm(title, question, Keep([this] {
                             // Must be set before Close, because OnClose reads it to decide
                             // whether to make the callback.
                             wanted_ = true;
                             Close();
                           }));
  }

  GuildChangeNameArgs args_;
  std::string name_;
  int renames_ = 0;
  std::optional<BestieRenamePrice> price_;
  bool wanted_ = false;
  InputBox input_{*this};
};

}  // namespace

void RegisterGuildChangeName(Ui& ui) { ui.AddClass<GuildChangeName>(UI_GUILD_CHANGENAME); }

}  // namespace perlan::client
