#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace tests {

// Listens to the given events while alive and keeps each dispatch with its payload and the
// thread it ran on.
class EventRecorder final {
public:
    struct Entry {
        std::string name;
        std::any data;
        std::thread::id thread;
    };

    explicit EventRecorder(std::vector<std::string> eventNames);
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    const std::vector<Entry>& entries() const { return recorded; }
    std::vector<std::string> names() const;
    std::size_t count(const std::string& name) const;
    void clear() { recorded.clear(); }

private:
    std::vector<std::string> eventNames;
    std::vector<Entry> recorded;
};

} // namespace tests
