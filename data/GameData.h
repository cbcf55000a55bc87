#pragma once

#include "data/IEncoding.h"
#include "data/Protobuf/SaveDataProtobuf.pb.h"

#include <memory>
#include <string>

namespace data {

// The save record in memory: the player's settings and the progress record, with the byte
// layout of the save file tmp.vrx: session key and language key (length-prefixed UTF-8), music
// and sound volume (float), the record's length N (int32) and N bytes of GameProgressInfo, all
// little-endian, nothing else.
class GameData final : public IEncoding {
public:
    // Nullopt (logged) without a record or with a record that has no version: either would
    // load as a damaged file.
    std::optional<std::vector<std::uint8_t>> MarshalBinary() const override;
    // Assigns the fields only when the whole file decodes; a damaged file (a record without a
    // version counts as damaged) leaves every field as it was. Decoded values are kept in their
    // ranges: volumes in 0..1, the language key one of the 16 or empty.
    void UnmarshalBinary(std::span<const std::uint8_t> data) override;

    float bgV = 1;
    std::string langKey;
    std::string sessionKey;
    float soundV = 1;
    // Shared with PBData::GamePro; filled in place by the game controller before each save.
    std::shared_ptr<SaveDataProtobuf::GameProgressInfo> gamePro;
};

} // namespace data
