#pragma once

#include "library/ai/BoxedValue.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace library {

// A unit's table of named values: its planning actions read and write it, the heroes keep their
// orders and flags in it. Single values and arrays live in separate tables, so one key may
// hold both at once.
class BlackBoard final {
public:
    // Replaces a value already stored under `key`.
    void AddData(const std::string& key, BoxedValue val);
    // Null when the key is absent; valid until the key is written again.
    const BoxedValue* GetData(const std::string& key) const;
    // The value when present and of type T, so callers can default an absent or mistyped key.
    template <class T>
    std::optional<T> GetDataAs(const std::string& key) const;

    void AddDatas(const std::string& key, std::vector<BoxedValue> val);
    const std::vector<BoxedValue>* GetDatas(const std::string& key) const;

private:
    std::unordered_map<std::string, BoxedValue> _data;
    std::unordered_map<std::string, std::vector<BoxedValue>> _datas;
};

template <class T>
std::optional<T> BlackBoard::GetDataAs(const std::string& key) const {
    if (const BoxedValue* value = GetData(key)) {
        if (const T* typed = std::get_if<T>(value)) {
            return *typed;
        }
    }
    return std::nullopt;
}

} // namespace library
