/*
 * Merges table entries from several parsed sources into one message and remembers where each was
 * written. `add` is called once per source, and the order matters: the first writer of a key keeps
 * the row. `fillKey` runs before the duplicate test, so a row is recognised whether its key or its
 * id was written. `locate` then answers from the places `add` recorded.
 */
#include "tools/content/ConfigAssembler.h"

#include "data/ProtoCodec.h"

#include "tools/content/TextSource.h"

namespace tools {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Keys that are not strings must be int32, as reflection aborts on a getter of the wrong type.
std::string keyText(const Message& entry, const FieldDescriptor& key) {
    const auto& reflection = *entry.GetReflection();
    return key.cpp_type() == FieldDescriptor::CPPTYPE_STRING
               ? reflection.GetString(entry, &key)
               : std::to_string(reflection.GetInt32(entry, &key));
}

// Copies whichever of the entry's key and its row's id was written into the other.
void fillKey(Message& entry) {
    const FieldDescriptor& key = *entry.GetDescriptor()->FindFieldByNumber(1);
    const FieldDescriptor& valueField = *entry.GetDescriptor()->FindFieldByNumber(2);
    Message& row = *entry.GetReflection()->MutableMessage(&entry, &valueField);
    const FieldDescriptor* id = row.GetDescriptor()->FindFieldByNumber(1);
    // Without a single id of the key's type there is nothing to copy, and the entry stays as
    // written.
    if (id == nullptr || id->is_repeated() || id->cpp_type() != key.cpp_type()) {
        return;
    }
    const auto& entryReflection = *entry.GetReflection();
    const auto& rowReflection = *row.GetReflection();
    if (key.cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
        // Empty text, or 0 for numbers, counts as left out. An entry with key 10011 and id 0 gets
        // id 10011; when both are set, neither changes.
        if (entryReflection.GetString(entry, &key).empty()) {
            entryReflection.SetString(&entry, &key, rowReflection.GetString(row, id));
        } else if (rowReflection.GetString(row, id).empty()) {
            rowReflection.SetString(&row, id, entryReflection.GetString(entry, &key));
        }
    } else if (entryReflection.GetInt32(entry, &key) == 0) {
        entryReflection.SetInt32(&entry, &key, rowReflection.GetInt32(row, id));
    } else if (rowReflection.GetInt32(row, id) == 0) {
        rowReflection.SetInt32(&row, id, entryReflection.GetInt32(entry, &key));
    }
}

} // namespace

void ConfigAssembler::add(const std::string& path, const ConfigProtobuf::Configs& source,
                          const google::protobuf::TextFormat::ParseInfoTree& sourcePlaces) {
    const auto& descriptor = *ConfigProtobuf::Configs::descriptor();
    const auto& reflection = *assembled.GetReflection();
    for (int f = 0; f < descriptor.field_count(); ++f) {
        const FieldDescriptor& table = *descriptor.field(f);
        if (!data::ProtoCodec::isEntryField(table)) {
            continue;
        }
        for (int i = 0; i < reflection.FieldSize(source, &table); ++i) {
            // The copy goes into the result first because `fillKey` edits it and `source` is
            // const.
            Message& entry = *reflection.AddMessage(&assembled, &table);
            entry.CopyFrom(reflection.GetRepeatedMessage(source, &table, i));
            fillKey(entry);
            const std::string where = table.name() + " " + keyText(entry, *entry.GetDescriptor()->field(0));
            const std::string place = TextSource::place(path, sourcePlaces, &table, i);
            const auto [known, added] = places.emplace(where, place);
            // `emplace` keeps the earlier place, which the message quotes. The entry just appended
            // is the last one, so `RemoveLast` takes back exactly the duplicate.
            if (!added) {
                faults.push_back(place + ": " + where + " is written again (first at " + known->second + ")");
                reflection.RemoveLast(&assembled, &table);
            }
        }
    }
}

std::string ConfigAssembler::locate(const std::string& where) const {
    const auto it = places.find(where);
    return it == places.end() ? std::string() : it->second;
}

} // namespace tools
