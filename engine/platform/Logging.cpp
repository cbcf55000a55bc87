/*
 * Builds one logger from a stderr sink and, when possible, a rotating file sink, then makes it
 * spdlog's default. Trouble with the file never stops the console output.
 */
#include "engine/platform/Logging.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <system_error>
#include <vector>

namespace engine {

void initLogging(const std::filesystem::path& dataDir, bool verbose) {
    std::vector<spdlog::sink_ptr> sinks;
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    std::string fileError;
    if (!dataDir.empty()) {
        std::error_code ec;
        const auto logDir = dataDir / "logs";
        // The error code is not checked: if the folder is missing, opening the file fails below
        // and reports it.
        std::filesystem::create_directories(logDir, ec);
        try {
            // With three rotated files kept beside the current one, the logs take about 8 MiB at
            // most.
            constexpr std::size_t kMaxFileBytes = 2 * 1024 * 1024;
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                (logDir / "tallowfen.log").string(), kMaxFileBytes, 3));
        } catch (const spdlog::spdlog_ex& e) {
            fileError = e.what();
        }
    }
    auto logger = std::make_shared<spdlog::logger>("tallowfen", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    logger->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
    spdlog::set_default_logger(logger);
    // Held back until now so that the warning goes through the new logger.
    if (!fileError.empty()) {
        spdlog::warn("log file not opened: {}", fileError);
    }
}

} // namespace engine
