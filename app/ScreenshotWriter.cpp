#include "app/ScreenshotWriter.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace lumora::app {

ScreenshotWriter::ScreenshotWriter() : m_Thread([this](const std::stop_token& stop) { Run(stop); }) {}

ScreenshotWriter::~ScreenshotWriter() {
    WaitForAll();
    m_Thread.request_stop();
    m_Changed.notify_all();
}

bool ScreenshotWriter::Write(const std::string& path, RgbFrame frame, std::string& error) {
    // Made here, so a missing folder or a read-only one is said with the line that asked.
    std::FILE* const probe = std::fopen(path.c_str(), "wb");
    if (probe == nullptr) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::fclose(probe);
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Waiting.size() < kMaxWaiting; });
    m_Waiting.push_back(Job{path, std::move(frame)});
    m_Changed.notify_all();
    return true;
}

std::vector<ScreenshotWriter::Outcome> ScreenshotWriter::TakeFinished() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Finished, {});
}

void ScreenshotWriter::WaitForAll() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Waiting.empty() && m_Busy == 0; });
}

void ScreenshotWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, stop, [this] { return !m_Waiting.empty(); });
        if (m_Waiting.empty()) return; // asked to stop with nothing left
        Job job = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        ++m_Busy;
        m_Changed.notify_all(); // room for another waiting frame
        lock.unlock();
        Outcome outcome{job.path, false, {}};
        outcome.written = RgbPng::Write(job.path, job.frame, outcome.error);
        job.frame = {}; // the pixels go before the lock is taken again
        lock.lock();
        --m_Busy;
        m_Finished.push_back(std::move(outcome));
        m_Changed.notify_all();
    }
}

} // namespace lumora::app
