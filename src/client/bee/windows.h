// The windows of the party club.
#pragma once

#include <optional>
#include <string>

#include "client/ui/window_id.h"
#include "core/bee/constants.h"

namespace perlan::client {

// The party list, on the tab of all parties (0) or of the own party and applications (1).
class BeeListApi {
 public:
  virtual ~BeeListApi() = default;
  virtual void UpdateList(bool update) = 0;
};
inline constexpr WindowId<std::optional<int>, BeeListApi> UI_BEE{"UI_BEE"};

// The party list's tab to go back to.
inline constexpr WindowId<int> UI_BEE_CREATE{"UI_BEE_CREATE"};
inline constexpr WindowId<> UI_BEE_SCENE{"UI_BEE_SCENE"};

// Without a party, the player's own. A caller is closed, and opened again with `reopen` when this closes.
struct BeeMemberArgs {
  std::optional<std::string> sBeeId;
  std::optional<WindowKey> sLastUI;
  Callback reopen;
};
class BeeMemberApi {
 public:
  virtual ~BeeMemberApi() = default;
  virtual void UpdateList() = 0;
};
inline constexpr WindowId<BeeMemberArgs, BeeMemberApi> UI_BEE_MEMBER{"UI_BEE_MEMBER"};

// The chat window and the three game windows: a pushed line or answer, the player's own or another's.
class BeeMsgListApi {
 public:
  virtual ~BeeMsgListApi() = default;
  virtual void UpdateMsgList(bool self) = 0;
};
inline constexpr WindowId<NoArgs, BeeMsgListApi> UI_BEE_CHAT{"UI_BEE_CHAT"};
inline constexpr WindowId<NoArgs, BeeMsgListApi> UI_BEE_ANSWER{"UI_BEE_ANSWER"};
inline constexpr WindowId<NoArgs, BeeMsgListApi> UI_BEE_QUICKSPOT{"UI_BEE_QUICKSPOT"};
inline constexpr WindowId<NoArgs, BeeMsgListApi> UI_BEE_FASHION{"UI_BEE_FASHION"};

// The game menu, on the page of a game type.
class BeeQuestionApi {
 public:
  virtual ~BeeQuestionApi() = default;
  virtual void ReFreshPage() = 0;
  // As its buy button.
  virtual void BuyGame() = 0;
};
inline constexpr WindowId<std::optional<int>, BeeQuestionApi> UI_BEE_QUESTION{"UI_BEE_QUESTION"};

inline constexpr WindowId<core::BeeGameType> UI_BEE_BUY_GAME_LOG{"UI_BEE_BUY_GAME_LOG"};

struct BeeRankArgs {
  bool bLast = false;
  int nPage = 0;
};
inline constexpr WindowId<BeeRankArgs> UI_BEE_RANK{"UI_BEE_RANK"};

class BeeRecordApi {
 public:
  virtual ~BeeRecordApi() = default;
  virtual void UpdateList() = 0;
};
inline constexpr WindowId<std::optional<int>, BeeRecordApi> UI_BEE_RECORD{"UI_BEE_RECORD"};

}  // namespace perlan::client
