/*
 * Reads a protobuf text file into a message while recording where its fields stood, and later
 * turns those records into positions for messages. The parser reports through a collector that
 * appends to the caller's error list, and the location tree filled by the load is what the place
 * lookup reads.
 */
#include "tools/content/TextSource.h"

#include <google/protobuf/io/tokenizer.h>

#include <fstream>
#include <sstream>

namespace tools {
namespace {

class Collector final : public google::protobuf::io::ErrorCollector {
public:
    Collector(const std::string& path, std::vector<std::string>& errors) : path(path), errors(errors) {}

    void AddError(int line, google::protobuf::io::ColumnNumber column, const std::string& message) override {
        errors.push_back(path + ":" + std::to_string(line + 1) + ":" + std::to_string(column + 1) + ": " +
                         message);
    }
    // Warnings join the same list without failing the parse, so `errors` can grow although load
    // returns true.
    void AddWarning(int line, google::protobuf::io::ColumnNumber column,
                    const std::string& message) override {
        AddError(line, column, message);
    }

private:
    // Both references are borrowed from load's arguments, so a collector must not outlive that
    // call.
    const std::string& path;
    std::vector<std::string>& errors;
};

} // namespace

bool TextSource::load(const std::string& path, google::protobuf::Message& message,
                      google::protobuf::TextFormat::ParseInfoTree& places, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot be read");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();

    Collector collector(path, errors);
    google::protobuf::TextFormat::Parser parser;
    parser.RecordErrorsTo(&collector);
    parser.WriteLocationsTo(&places);
    return parser.ParseFromString(text.str(), &message);
}

std::string TextSource::place(const std::string& path,
                              const google::protobuf::TextFormat::ParseInfoTree& places,
                              const google::protobuf::FieldDescriptor* field, int index) {
    const auto location = places.GetLocation(field, index);
    // The tree answers with line -1 for a field it has no record of.
    return location.line < 0 ? path : path + ":" + std::to_string(location.line + 1);
}

} // namespace tools
