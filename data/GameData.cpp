#include "data/GameData.h"

#include "data/ByteReader.h"
#include "data/ProtoCodec.h"
#include "data/SaveDecodeError.h"

#include <spdlog/spdlog.h>

#include <bit>
#include <climits>

namespace data {
namespace {

void writeFixed32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void writeString(std::vector<std::uint8_t>& out, const std::string& text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
}

} // namespace

std::optional<std::vector<std::uint8_t>> GameData::MarshalBinary() const {
    if (!gamePro) {
        spdlog::error("save refused: there is no progress record");
        return std::nullopt;
    }
    if (gamePro->version().empty()) {
        spdlog::error("save refused: the progress record has no version");
        return std::nullopt;
    }
    const std::string record = ProtoCodec::serialize(*gamePro);
    if (record.size() > static_cast<std::size_t>(INT_MAX)) {
        spdlog::error("save refused: the save record is too large");
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    out.reserve(sessionKey.size() + langKey.size() + record.size() + 20);
    writeString(out, sessionKey);
    writeString(out, langKey);
    writeFixed32(out, std::bit_cast<std::uint32_t>(bgV));
    writeFixed32(out, std::bit_cast<std::uint32_t>(soundV));
    writeFixed32(out, static_cast<std::uint32_t>(record.size()));
    out.insert(out.end(), record.begin(), record.end());
    return out;
}

void GameData::UnmarshalBinary(std::span<const std::uint8_t> data) {
    ByteReader reader(data);
    sessionKey = reader.readString("session key");
    langKey = reader.readString("language key");
    bgV = reader.readFloat("music volume");
    soundV = reader.readFloat("sound volume");
    const std::int32_t length = reader.readInt32("record length");
    if (length < 0) {
        throw SaveDecodeError("record length: negative");
    }
    // A record cut short is parsed as far as it goes; its version, the last field, is then gone.
    const auto bytes = reader.readAtMost(static_cast<std::size_t>(length));
    auto record = ProtoCodec::parse<SaveDataProtobuf::GameProgressInfo>(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!record) {
        throw SaveDecodeError("progress record: does not decode");
    }
    if (record->version().empty()) {
        throw SaveDecodeError("progress record: no version");
    }
    gamePro = std::make_shared<SaveDataProtobuf::GameProgressInfo>(std::move(*record));
}

} // namespace data
