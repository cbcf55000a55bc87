/*
 * Swaps spdlog's default logger for one whose only sink keeps each message as a string, and puts
 * the former logger back at the end. The queries work on a copy of the messages, so logging may go
 * on meanwhile.
 */
#include "tests/support/LogCapture.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace tests {

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> snapshot() {
        // mutex_ is the lock base_sink holds while it calls sink_it_, which therefore must not
        // lock it again.
        std::lock_guard<std::mutex> lock(mutex_);
        return messages;
    }
    void reset() {
        std::lock_guard<std::mutex> lock(mutex_);
        messages.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is only a view into the message, so the text is copied.
        messages.emplace_back(msg.payload.begin(), msg.payload.end());
    }
    void flush_() override {}

private:
    std::vector<std::string> messages;
};

LogCapture::LogCapture() : sink(std::make_shared<Sink>()), previous(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>("capture", sink);
    // A new logger starts at info level and would drop debug and trace lines.
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(logger);
}

LogCapture::~LogCapture() {
    spdlog::set_default_logger(previous);
}

std::vector<std::string> LogCapture::lines() const {
    return sink->snapshot();
}

bool LogCapture::contains(const std::string& text) const {
    return count(text) > 0;
}

std::size_t LogCapture::count(const std::string& text) const {
    const auto all = lines();
    return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

void LogCapture::clear() {
    sink->reset();
}

} // namespace tests
