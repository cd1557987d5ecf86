/*
 * Converts academy search answers and partial record updates between wire values and typed
 * structs, by way of Encode and Decode.
 */
#include "core/guild/protocol.h"

#include "base/codec.h"

namespace perlan::core {
namespace {

GuildRecord Patched(const GuildRecord& record, const Record& fields, const Place& place) {
  Value patched = Encode(record);
  // Merging into the encoded form changes the named fields alone: a patch of exp to 500 keeps the
  // old name.
  patched.AsRecord()->Merge(fields);
  return Decode<GuildRecord>(patched, place);
}

}  // namespace

GuildSearchResult GuildSearchResult::FromValue(const Value& value, const Place& place) {
  // A single academy has guild_id at its top level; a list does not.
  if (value["guild_id"].IsNull()) return {Decode<std::vector<GuildEntry>>(value, place)};
  return {{Decode<GuildEntry>(value, place)}};
}

Value GuildSearchResult::ToValue() const { return Encode(entries); }

GuildRecordPatch GuildRecordPatch::FromValue(const Value& value, const Place& place) {
  GuildRecordPatch patch{Decode<Record>(value, place)};
  Patched({}, patch.fields, place);  // so that a field that doesn't fit is refused here, with the message
  return patch;
}

void GuildRecordPatch::ApplyTo(GuildRecord& record) const { record = Patched(record, fields, {}); }

}  // namespace perlan::core
