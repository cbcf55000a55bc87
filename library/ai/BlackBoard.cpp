/*
 * Keeps single values and arrays in two hash tables. Writes replace what the key held, and lookups
 * hand out pointers into the table instead of copies.
 */
#include "library/ai/BlackBoard.h"

namespace library {

void BlackBoard::AddData(const std::string& key, BoxedValue val) {
    _data.insert_or_assign(key, std::move(val));
}

// Uses find, so asking for a missing key adds no entry.
const BoxedValue* BlackBoard::GetData(const std::string& key) const {
    const auto found = _data.find(key);
    return found == _data.end() ? nullptr : &found->second;
}

void BlackBoard::AddDatas(const std::string& key, std::vector<BoxedValue> val) {
    _datas.insert_or_assign(key, std::move(val));
}

const std::vector<BoxedValue>* BlackBoard::GetDatas(const std::string& key) const {
    const auto found = _datas.find(key);
    return found == _datas.end() ? nullptr : &found->second;
}

} // namespace library
