// The rules of news. Features add theirs through Me.
#pragma once

#include "core/group.h"
#include "core/news/protocol.h"
#include "core/news/record.h"

namespace perlan::core {

class News final : public Rules<News> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 14;

  void Register(Sync& sync) override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

 private:
  bool c2sDelNews(TimeStamp now, int index);
  bool s2cNewsFromWorldServer(const AdviserNews& news);
};

}  // namespace perlan::core
