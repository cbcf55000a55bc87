#include "data/GameData.h"

#include "data/ByteReader.h"
#include "data/LanguageType.h"
#include "data/ProtoCodec.h"
#include "data/SaveDecodeError.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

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

// A volume as the game uses it, 0 to 1; anything else in a file is clamped, and what is not a
// number at all is taken as full volume, the default.
float volumeInRange(float volume, const char* which) {
    if (volume >= 0.0f && volume <= 1.0f) {
        return volume;
    }
    const float kept = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
    spdlog::warn("save file: the {} volume {} is outside 0..1; {} is used", which, volume, kept);
    return kept;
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
    // Read into locals and assigned only once the whole file has decoded: a damaged file gives
    // nothing, not the first few fields of something broken.
    ByteReader reader(data);
    std::string session = reader.readString("session key");
    std::string language = reader.readString("language key");
    const float music = reader.readFloat("music volume");
    const float sound = reader.readFloat("sound volume");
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
    sessionKey = std::move(session);
    const bool knownLanguage = language.empty() || languageTypeFromName(language);
    if (!knownLanguage) {
        spdlog::warn("save file: the language key is not one of the game's languages; it is dropped");
    }
    langKey = knownLanguage ? std::move(language) : std::string();
    bgV = volumeInRange(music, "music");
    soundV = volumeInRange(sound, "sound");
    gamePro = std::make_shared<SaveDataProtobuf::GameProgressInfo>(std::move(*record));
}

} // namespace data
