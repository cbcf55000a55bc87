#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"

namespace screens {

// One shop cell's goods: a store pack or an item sold for diamonds, exactly one of the two. The
// rows live in the configuration store for the run.
struct ShopData {
    const ConfigProtobuf::PayInfoConfig* payInfo = nullptr;
    const ConfigProtobuf::ShopInfoConfig* shopInfo = nullptr;
};

} // namespace screens
