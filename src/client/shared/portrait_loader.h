// Players' portraits and album photos for one window. A list asks for a cell's picture as the cell is drawn; an album
// or the photo viewer asks for all of them at once. Pictures are kept by key (an account, an album position), never
// by row, so rows may come and go. What is unfinished when the window closes is dropped.
//
//   PortraitLoader portraits_{*this, game.ui.PHOTO_SIZE_SMALL, [this](const std::string& account) { Redraw(account);
//   }};
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lists.h"
#include "client/runtime/handles.h"

namespace perlan::client {

class Window;

// A player whom the server knows no picture for, or whose address never came, is PORTRAIT_NONE; a picture whose
// download was refused is PORTRAIT_FAILED. Neither is asked for again.
enum PortraitState { PORTRAIT_IDLE, PORTRAIT_DOWNLOADING, PORTRAIT_SUCCEEDED, PORTRAIT_FAILED, PORTRAIT_NONE };

// What became of the pictures that settled, by key, kept by a controller for longer than a window lives.
struct SettledPicture {
  PortraitState state = PORTRAIT_NONE;
  std::string image;
};
using SettledPictures = TextMap<SettledPicture>;

class PortraitLoader {
 public:
  // Runs when a picture of that key came in or failed, while the window is open.
  using Loaded = std::function<void(const std::string& key)>;

  // `size` takes the place of the "?" in the addresses. A loader given `settled` starts from the pictures kept there,
  // which it asks for no more, and keeps there each picture of a player whose address it asked for that settles.
  PortraitLoader(Window& window, std::string size, Loaded loaded, SettledPictures* settled = nullptr);
  PortraitLoader(const PortraitLoader&) = delete;
  PortraitLoader& operator=(const PortraitLoader&) = delete;

  // The picture's image once it is in; otherwise starts its download, unless one runs or it failed, and gives nothing.
  // `kept`: a loader given `settled` keeps the picture there too once it settles.
  std::optional<std::string> Get(const std::string& key, std::string_view address, bool kept = false);
  // For a player whose address isn't known: the server is asked for it, one player at a time. A refusal, a time-out
  // or the window's closing gives the turn to the next.
  std::optional<std::string> GetByAccount(const std::string& account);
  PortraitState State(const std::string& key) const;
  // The picture is in, failed or doesn't exist: nothing more will come of it.
  bool IsSettled(const std::string& key) const;
  // The host refused to start its download: failed, though no answer ever said so.
  bool StartRefused(const std::string& key) const;
  // Some download is still running.
  bool IsLoading() const;
  // Forgets every picture, as when a list is taken anew. Answers still on their way are ignored.
  void Reset();
  // Forgets one picture, so that the next Get asks for it again.
  void Forget(const std::string& key) { pictures_.erase(key); }

 private:
  struct Picture {
    PortraitState state = PORTRAIT_IDLE;
    std::string image;
    int generation = 0;
    bool refused = false;
  };

  void PollAccounts();
  // `kept`: the picture goes to the settled ones when it settles.
  void Fetch(const std::string& key, std::string_view address, bool kept);
  void Settle(const std::string& key, const Picture& picture);

  Window& window_;
  std::string size_;
  Loaded loaded_;
  SettledPictures* settled_;
  TextMap<Picture> pictures_;
  std::vector<std::string> waitingAccounts_;  // the first is being asked for
  bool asking_ = false;
  int generation_ = 0;
};

}  // namespace perlan::client
