// A list shown a page at a time, with two arrows and "2/5" between them:
//
//   Pager pager_{*this, 10, [this] { grid_.Fill(pager_.shown(), 5, ...); }};   cell i shows goods_[pager_.first() + i]
#pragma once

#include <string_view>

#include "client/shared/input_box.h"
#include "client/ui/controls.h"

namespace perlan::client {

struct PagerControls {
  std::string_view previous = "BtnLeft";
  std::string_view next = "BtnRight";
  std::string_view label = "TxtPage";
  std::string_view typed = "";  // the button that asks for a page number, if there is one
};

class Pager {
 public:
  // `turned` draws the page.
  Pager(Window& window, int perPage, Callback turned, const PagerControls& controls = {});

  // Takes a list of that length and shows the page, or the nearest that there is. An empty list reads "0/0".
  void Show(int count, int page = 1);

  // Pages count from 1.
  int page() const { return page_; }
  int pages() const { return (count_ + perPage_ - 1) / perPage_; }
  // The index in the list, from 0, of this page's first entry, and how many the page has.
  int first() const { return (page_ - 1) * perPage_; }
  int shown() const;

 private:
  const int perPage_;
  const Callback turned_;
  Button previous_;
  Button next_;
  Label label_;
  InputBox input_;
  int count_ = 0;
  int page_ = 1;
};

}  // namespace perlan::client
