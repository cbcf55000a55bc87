#pragma once

#include <google/protobuf/message.h>

#include <optional>
#include <string>
#include <string_view>

namespace data {

// Reads and writes the schemas' messages with the rules the game relies on beyond plain
// protobuf: unknown fields are dropped after parsing, a key repeated in a table keeps the
// first entry's place with the last entry's value, and -0.0 is left out like +0.0.
class ProtoCodec final {
public:
    // Replaces `message` with the whole of `bytes`; false (and `message` cleared) when the
    // bytes do not decode.
    static bool parseInto(std::string_view bytes, google::protobuf::Message& message);

    // Nullopt when the bytes do not decode.
    template <class M>
    static std::optional<M> parse(std::string_view bytes) {
        M message;
        if (!parseInto(bytes, message)) {
            return std::nullopt;
        }
        return message;
    }

    static std::string serialize(const google::protobuf::Message& message);

    // Folds every key that repeats in an entry field, in `message` and every message under
    // it. Entry fields are the repeated `<Name>Entry` messages with `key` = 1 and `value` = 2.
    static void collapseRepeatedKeys(google::protobuf::Message& message);

    // True for a repeated field of key/value entry messages.
    static bool isEntryField(const google::protobuf::FieldDescriptor& field);
};

} // namespace data
