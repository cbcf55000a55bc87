/*
 * Turns frame bodies into JsonGameMsg objects and messages back into JSON text. Reading limits
 * nesting during the parse, then checks the outer shape and the id before anything is handed on.
 * Writing accepts two payload types and reports failures as ProtocolEncodeError.
 */
#include "library/net/JsonProtocol.h"

#include "library/net/GameSocketEvent.h"
#include "library/net/JsonGameMsg.h"
#include "library/net/NetErrors.h"

#include <limits>
#include <memory>
#include <string>

namespace library {

const char* JsonProtocol::decodeEvent() const {
    return GameSocketEvent::JsonProtocolDecode;
}

std::any JsonProtocol::read(const std::vector<std::uint8_t>& body) const {
    // Refused while it is read: a value nested deeper would be copied and freed recursively.
    const auto bounded = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        // The outermost value starts at depth 0, so kMaxDepth levels pass and the next one throws.
        // Scalars add no level and need no check.
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxDepth) {
            throw ProtocolDecodeError("a JSON message nests deeper than " + std::to_string(kMaxDepth) +
                                      " levels");
        }
        // True keeps the value; false would silently drop it from the result.
        return true;
    };
    // The parser rejects malformed UTF-8 as well as malformed JSON.
    const nlohmann::json text = nlohmann::json::parse(body.begin(), body.end(), bounded);
    if (!text.is_object()) {
        throw ProtocolDecodeError("a JSON message is an object");
    }
    auto message = std::make_shared<JsonGameMsg>();
    // Both keys are optional: "{}" gives id 0 and a null body. An id written as 7.0 is a float and
    // is refused.
    if (const auto id = text.find("msgID"); id != text.end()) {
        if (!id->is_number_integer() || *id < std::numeric_limits<std::int32_t>::min() ||
            *id > std::numeric_limits<std::int32_t>::max()) {
            throw ProtocolDecodeError("msgID is not a 32-bit integer");
        }
        message->msgID = id->get<std::int32_t>();
    }
    if (const auto payload = text.find("msgBody"); payload != text.end()) {
        message->msgBody = *payload;
    }
    // std::any matches exact types, so the pointer to const is made here; receivers must ask for
    // precisely this type.
    return std::shared_ptr<const JsonGameMsg>(std::move(message));
}

std::vector<std::uint8_t> JsonProtocol::write(const std::any& data) const {
    nlohmann::json value;
    // The pointer form of any_cast gives null on a mismatch, which lets the next type be tried.
    if (const auto* message = std::any_cast<JsonGameMsg>(&data)) {
        // Id 7 with body "hi" is written as {"msgBody":"hi","msgID":7}, as the library sorts
        // object keys.
        value = {{"msgID", message->msgID}, {"msgBody", message->msgBody}};
    } else if (const auto* json = std::any_cast<nlohmann::json>(&data)) {
        // Written as it is, with no msgID or msgBody added; read() accepts only an object.
        value = *json;
    } else {
        throw ProtocolEncodeError("the JSON protocol writes a JsonGameMsg or a JSON value");
    }
    try {
        const std::string text = value.dump();
        return {text.begin(), text.end()};
    } catch (const nlohmann::json::exception& e) {
        // A string that is not UTF-8.
        throw ProtocolEncodeError(e.what());
    }
}

} // namespace library
