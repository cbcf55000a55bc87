/*
 * Protobuf messages are normalised here through reflection, so one set of routines serves every
 * schema. Parsing decodes into the caller's message, strips unknown fields and then folds repeated
 * table keys level by level; serializing works on a copy whose negative zeros are cleared first.
 * Both walks descend through the same child visitor and change the messages in place. Nothing is
 * kept between calls.
 */
#include "data/ProtoCodec.h"

#include <google/protobuf/descriptor.h>

#include <cctype>
#include <climits>
#include <map>
#include <memory>
#include <vector>

namespace data {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Calls `visit` with every message directly under `message`, in field order.
template <class Visit>
void forEachChild(Message& message, Visit&& visit) {
    const Reflection& reflection = *message.GetReflection();
    const auto& descriptor = *message.GetDescriptor();
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const FieldDescriptor& field = *descriptor.field(i);
        if (field.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            continue;
        }
        if (field.is_repeated()) {
            for (int j = 0; j < reflection.FieldSize(message, &field); ++j) {
                visit(*reflection.MutableRepeatedMessage(&message, &field, j));
            }
        } else if (reflection.HasField(message, &field)) {
            // The HasField test above matters: MutableMessage on an unset field would create it,
            // and an absent child would then be written out as an empty one.
            visit(*reflection.MutableMessage(&message, &field));
        }
    }
}

// Gives string and integer keys one comparable form, such as "sfoo" or "i12". Field 1 must exist,
// which isEntryField has checked before collapseField runs, and a key that is not a string must be
// an int32, because GetInt32 does not accept other field types.
std::string entryKey(const Message& entry) {
    const FieldDescriptor& key = *entry.GetDescriptor()->FindFieldByNumber(1);
    const Reflection& reflection = *entry.GetReflection();
    if (key.cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
        return "s" + reflection.GetString(entry, &key);
    }
    return "i" + std::to_string(reflection.GetInt32(entry, &key));
}

// Takes keys a, b, a, c as its example: kept becomes 0, 1, 3 and lastIndex 2, 1, 3. Swapping 0
// with 2 puts the later a in front, swapping 2 with 3 closes the gap, and removing one element
// leaves a, b, c.
void collapseField(Message& message, const FieldDescriptor& field) {
    const Reflection& reflection = *message.GetReflection();
    const int size = reflection.FieldSize(message, &field);
    std::map<std::string, int> firstIndex;
    std::vector<int> kept;
    std::vector<int> lastIndex;
    for (int i = 0; i < size; ++i) {
        // The mapped number is the key's position in kept and lastIndex, not its index in the
        // field; emplace leaves it alone when the key is already there.
        const auto [it, added] = firstIndex.emplace(
            entryKey(reflection.GetRepeatedMessage(message, &field, i)), static_cast<int>(kept.size()));
        if (added) {
            kept.push_back(i);
            lastIndex.push_back(i);
        } else {
            lastIndex[it->second] = i;
        }
    }
    if (static_cast<int>(kept.size()) == size) {
        return;
    }
    // The last value moves into the first entry's place; the kept entries then close up in
    // order and the duplicates left behind at the end are dropped.
    for (std::size_t k = 0; k < kept.size(); ++k) {
        // These swaps cannot disturb each other: a last index that differs from the first one is a
        // duplicate, and it belongs to one key only.
        if (lastIndex[k] != kept[k]) {
            reflection.SwapElements(&message, &field, kept[k], lastIndex[k]);
        }
    }
    for (std::size_t k = 0; k < kept.size(); ++k) {
        // As kept rises, kept[k] is never below k, so slot k holds either its own entry or a
        // leftover duplicate, and no kept entry is pushed out of order.
        if (kept[k] != static_cast<int>(k)) {
            reflection.SwapElements(&message, &field, static_cast<int>(k), kept[k]);
        }
    }
    for (int i = static_cast<int>(kept.size()); i < size; ++i) {
        reflection.RemoveLast(&message, &field);
    }
}

void clearNegativeZeros(Message& message) {
    const Reflection& reflection = *message.GetReflection();
    const auto& descriptor = *message.GetDescriptor();
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const FieldDescriptor& field = *descriptor.field(i);
        if (field.is_repeated()) {
            continue;
        }
        // The comparison holds for both -0.0 and +0.0, so writing 0.0 back changes only the sign
        // bit. Repeated number fields are skipped above and keep their signs.
        if (field.cpp_type() == FieldDescriptor::CPPTYPE_FLOAT &&
            reflection.GetFloat(message, &field) == 0.0f) {
            reflection.SetFloat(&message, &field, 0.0f);
        } else if (field.cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE &&
                   reflection.GetDouble(message, &field) == 0.0) {
            reflection.SetDouble(&message, &field, 0.0);
        }
    }
    forEachChild(message, clearNegativeZeros);
}

} // namespace

bool ProtoCodec::parseInto(std::string_view bytes, Message& message) {
    message.Clear();
    // ParseFromArray takes its length as an int, so a larger size has to be refused before the
    // cast.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) ||
        !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        // A failed parse can leave the fields read so far in the message.
        message.Clear();
        return false;
    }
    message.DiscardUnknownFields();
    collapseRepeatedKeys(message);
    return true;
}

std::string ProtoCodec::serialize(const Message& message) {
    // New() makes an empty message of the same concrete type, so the caller's const message stays
    // untouched.
    const std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    clearNegativeZeros(*copy);
    return copy->SerializeAsString();
}

void ProtoCodec::collapseRepeatedKeys(Message& message) {
    const auto& descriptor = *message.GetDescriptor();
    for (int i = 0; i < descriptor.field_count(); ++i) {
        if (isEntryField(*descriptor.field(i))) {
            collapseField(message, *descriptor.field(i));
        }
    }
    // Descending after this level is folded means that dropped duplicates are not visited.
    forEachChild(message, collapseRepeatedKeys);
}

bool ProtoCodec::isEntryField(const FieldDescriptor& field) {
    if (!field.is_repeated() || field.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
        return false;
    }
    const auto& entry = *field.message_type();
    // Only the first letter is raised, so a field `skillConfigs` must hold messages named
    // `SkillConfigsEntry` to count.
    std::string expected = field.name() + "Entry";
    expected[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(expected[0])));
    const FieldDescriptor* key = entry.FindFieldByNumber(1);
    const FieldDescriptor* value = entry.FindFieldByNumber(2);
    return entry.name() == expected && entry.field_count() == 2 && key != nullptr && key->name() == "key" &&
           value != nullptr && value->name() == "value";
}

} // namespace data
