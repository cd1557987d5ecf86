// What a test process prints when it dies of a fatal signal or a sanitizer's report: how to repeat what it was doing.
// The text is kept whole as it grows, so that the handler has only to write it.
#pragma once

#include <memory>
#include <string_view>

namespace perlan::test {

// One note is printed at a time: the newest. It is printed once, to the standard error, before the process ends as it
// would have without it.
class CrashNote {
 public:
  explicit CrashNote(std::string_view head);
  ~CrashNote();
  CrashNote(const CrashNote&) = delete;
  CrashNote& operator=(const CrashNote&) = delete;

  void Add(std::string_view text);
  std::string_view text() const { return {buffer_.get(), size_}; }

 private:
  std::unique_ptr<char[]> buffer_;
  size_t capacity_ = 0;
  size_t size_ = 0;
  CrashNote* below_;  // the note printed again once this one ends
};

}  // namespace perlan::test
