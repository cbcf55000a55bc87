/*
 * Turns each analytics event into one line of JSON at the end of a local file. The LogEvent
 * overloads differ only in how they build the parameters object; all of them end in append, which
 * checks the enabled flag, adds the time and writes. No state is kept between events apart from
 * that flag.
 */
#include "flow/platform/AnalyticsLog.h"

#include "engine/core/Clock.h"
#include "engine/platform/Paths.h"

#include <spdlog/spdlog.h>

#include <fstream>

namespace flow {

void AnalyticsLog::LogEvent(const std::string& name) {
    // An explicit empty object, because a default json value would be written as null.
    append(name, nlohmann::json::object());
}

void AnalyticsLog::LogEvent(const std::string& name, const std::string& parameter, std::int32_t value) {
    // The nested braces make an object with one member: parameter "wave" and value 5 give
    // {"wave":5}.
    append(name, {{parameter, value}});
}

void AnalyticsLog::LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
    append(name, {{parameter, value}});
}

void AnalyticsLog::LogEvent(const std::string& name, const std::string& parameter, double value) {
    append(name, {{parameter, value}});
}

void AnalyticsLog::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    append(name, {{parameter, value}});
}

void AnalyticsLog::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : parameters) {
        // A repeated key keeps its last value.
        object[key] = value;
    }
    append(name, object);
}

std::filesystem::path AnalyticsLog::filePath() {
    return engine::AppPaths::persistentDataPath() / "analytics.jsonl";
}

void AnalyticsLog::append(const std::string& name, const nlohmann::json& parameters) {
    if (!isEnabled) {
        return;
    }
    const nlohmann::json line{
        {"time", engine::Clock::current().utcSeconds()}, {"event", name}, {"parameters", parameters}};
    // Opened anew for each event in append mode, so lines from earlier events and runs stay.
    std::ofstream out(filePath(), std::ios::app);
    out << line.dump() << '\n';
    if (!out) {
        spdlog::error("AnalyticsLog: cannot append {} to {}", name, filePath().string());
    }
}

} // namespace flow
