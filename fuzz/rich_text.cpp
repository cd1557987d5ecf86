// Rich-text markup as settings and the server write it: "[div color=#55AD31]text[/div]". Any text parses into runs,
// none of them empty, whose contents all come from the text in order.
#include "client/ui/rich_text.h"
#include "base/text.h"
#include "harness.h"

namespace perlan::fuzz {
namespace {

void Run(std::string_view markup) {
  const client::RichText runs = client::RichTextParse(markup);
  size_t from = 0;
  for (const client::RichRun& run : runs) {
    if (run.content.empty()) Fault("an empty run");
    const size_t at = markup.find(run.content, from);
    if (at == std::string_view::npos) Fault(Text("the run ", run.content, " is not in the markup"));
    from = at + run.content.size();
  }
  // Without both brackets there is no tag, and the text is one plain run.
  const bool tagless = markup.find('[') == std::string_view::npos || markup.find(']') == std::string_view::npos;
  if (tagless && !markup.empty()) {
    if (runs.size() != 1 || runs[0].content != markup || runs[0].labelname != "div") Fault("plain text was changed");
  }
}

}  // namespace
}  // namespace perlan::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  perlan::fuzz::Run(perlan::fuzz::Bytes(data, size));
  return 0;
}
