// Codecs that keep each text the start hands to a reader, so that the readers alone can be measured on the very
// same work.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/codecs.h"

namespace perlan::bench {

// A file that is only checked for, or read twice, counts as often as it is parsed.
class RecordingCodecs final : public host::Codecs {
 public:
  enum class Format { Csv, Json, Ini };

  explicit RecordingCodecs(const host::Codecs& codecs) : codecs_(codecs) {}

  std::optional<std::vector<host::CsvRow>> ParseCsv(std::string_view text) const override {
    parsed.emplace_back(Format::Csv, text);
    return codecs_.ParseCsv(text);
  }
  std::optional<Value> ParseJson(std::string_view text) const override {
    parsed.emplace_back(Format::Json, text);
    return codecs_.ParseJson(text);
  }
  std::optional<Record> ParseIni(std::string_view text) const override {
    parsed.emplace_back(Format::Ini, text);
    return codecs_.ParseIni(text);
  }
  std::string WriteJson(const Value& value) const override { return codecs_.WriteJson(value); }
  std::string Base64Encode(std::string_view bytes) const override { return codecs_.Base64Encode(bytes); }
  std::optional<std::string> Base64Decode(std::string_view text) const override { return codecs_.Base64Decode(text); }
  std::string UrlEncode(std::string_view text) const override { return codecs_.UrlEncode(text); }
  int CharNum(std::string_view text) const override { return codecs_.CharNum(text); }
  std::string SubString(std::string_view text, int first, int count) const override {
    return codecs_.SubString(text, first, count);
  }

  // Parses every kept text again, as the start did; gives the rows, values and sections read, so that nothing of it
  // can be left out.
  size_t ParseAgain() const {
    size_t read = 0;
    for (const auto& [format, text] : parsed) {
      if (format == Format::Csv) read += codecs_.ParseCsv(text).value_or(std::vector<host::CsvRow>{}).size();
      if (format == Format::Json) read += codecs_.ParseJson(text).has_value();
      if (format == Format::Ini) read += codecs_.ParseIni(text).value_or(Record{}).size();
    }
    return read;
  }

  mutable std::vector<std::pair<Format, std::string>> parsed;

 private:
  const host::Codecs& codecs_;
};

}  // namespace perlan::bench
