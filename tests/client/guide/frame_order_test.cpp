#include "client/guide/guide.h"
#include "core/job/protocol.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// In each frame the guide looks before the tasks do.
class FrameOrder : public Journey {
 protected:
  // The names of the actions that reached the server, in their order.
  std::vector<std::string> Received() const {
    std::vector<std::string> names;
    for (const ProtocolMessage& message : server.received) {
      if (message.name != "sync") continue;
      for (const Value& record : *message.data.AsList()) names.push_back(*record["name"].AsText());
    }
    return names;
  }
};

// Reading the first job's lines reaches the guide's step and ends the task's part at once: in the frame that follows,
// the guide's step goes to the server before the task's part.
TEST_F(FrameOrder, TheGuideMovesOnBeforeTheTaskEndsItsPart) {
  Login(PastGuideSave(R"({"scene": "agent_office", "guide": {"status": 29},
      "task": {"list": [{"id": 1, "count": 1, "active": true, "sub": [{"id": 2}, {"id": 3}]}]},
      "job": {"current": {"id": 1}}})"));
  Wait({.seconds = 5});
  ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), 29);
  Sync();
  const size_t before = Received().size();
  ASSERT_TRUE(game().Get<Client>().PostSync(core::action::READ_JOB_SCRIPT, {1, 2}));
  host.Frame();
  Sync();
  const std::vector<std::string> names = Received();
  EXPECT_EQ(std::vector(names.begin() + before, names.end()),
            (std::vector<std::string>{"read_job_script", "guide_next", "finish_subtask"}));
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 30);
}

}  // namespace
}  // namespace perlan::client
