// A journey through the agent's office, where film jobs are booked.
#pragma once

#include "client/job/job.h"
#include "client/job/windows.h"
#include "support/client/journey.h"

namespace perlan::client {

class JobJourney : public Journey {
 protected:
  static constexpr int ORDER_BUTTON = 26;  // the tag of a job row's order button

  // In the office, past the guide, with energy to spare and the empress's job unlocked.
  void Enter() {
    Login(PastGuideSave(R"({"scene": "agent_office", "base": {"energy": 100},
                            "task": {"property": {"job_53": {"week": 2922, "msec": 0}}}})"));
    Wait({.seconds = 5});
  }

  // Through the agent's list, which must offer it.
  void Book(std::string_view title) {
    Tap("npc/78002");
    Tap("接拍影视剧");
    ASSERT_TRUE(IsOpen(UI_ORDERJOB));
    const int row = RowOf(title);
    ASSERT_LT(row, Count(game().Get<Job>().GetOrderList())) << title;
    Tap(Text("TbvJobList/", row, "/", ORDER_BUTTON));
    Tap("确定");
  }

  // The row of the agent's list; past its end when the list lacks the job.
  int RowOf(std::string_view title) {
    const std::vector<core::JobEntry> list = game().Get<Job>().GetOrderList();
    int row = 0;
    while (row < Count(list) && game().Get<Job>().GetJobName(list[row].id) != title) ++row;
    return row;
  }
};

}  // namespace perlan::client
