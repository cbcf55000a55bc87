#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace flow {

// Sends named events with their parameters to the analytics service while analytics is
// enabled. This desktop's service appends one JSON line per event to "analytics.jsonl" in the
// persistent data folder. Main thread only.
class AnalyticsLog final {
public:
    AnalyticsLog() = delete;

    using Parameter = std::pair<std::string, nlohmann::json>;

    // Set by start-up; events sent before are dropped.
    static inline bool isEnabled = false;

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameter, std::int32_t value);
    static void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value);
    static void LogEvent(const std::string& name, const std::string& parameter, double value);
    static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

    static std::filesystem::path filePath();

private:
    // A failed write is logged once per call and the event is lost.
    static void append(const std::string& name, const nlohmann::json& parameters);
};

} // namespace flow
