#pragma once

#include <string>

namespace data {

// A named long-lived data holder kept by DataManager.
class IBaseData {
public:
    virtual ~IBaseData() = default;
    virtual std::string getName() const = 0;
    // Run once by DataManager::addData, right after registration.
    virtual void init() = 0;
    virtual void clear() = 0;
};

} // namespace data
