#pragma once

#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <string>
#include <vector>

namespace tools {

// One content source in protobuf text format, parsed with the places of its fields so that
// later problems can name the file and line they come from.
class TextSource final {
public:
    // Parses the file at `path` into `message`; false when it cannot be read or parsed, with
    // one "path:line:column: message" line per fault appended to `errors`.
    static bool load(const std::string& path, google::protobuf::Message& message,
                     google::protobuf::TextFormat::ParseInfoTree& places, std::vector<std::string>& errors);

    // "path:line" of element `index` of `field` (1-based line), or just the path when unknown.
    static std::string place(const std::string& path,
                             const google::protobuf::TextFormat::ParseInfoTree& places,
                             const google::protobuf::FieldDescriptor* field, int index);
};

} // namespace tools
