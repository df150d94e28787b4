#pragma once
// Writes screenshots on a thread of its own, so that a scripted run goes on with
// its next frames while the last one is compressed. The file is created on the
// caller's thread, so a path that cannot be written fails at once; the pixels are
// a copy, so later frames never change a picture being written. At most two
// frames wait at a time (each is about 6 MB at 1080 x 1920): a third waits for
// the writer. Destroying the writer finishes every queued picture.
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/backends/sdl/RgbPng.h"

namespace lumora::app {

class ScreenshotWriter {
public:
    struct Outcome {
        std::string path;
        bool written = false;
        std::string error; // when not written
    };

    ScreenshotWriter();
    ~ScreenshotWriter();
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    // Queues the frame; false with `error` set when the file cannot be created.
    bool Write(const std::string& path, RgbFrame frame, std::string& error);
    // Outcomes of the pictures finished since the last call, in the order queued.
    [[nodiscard]] std::vector<Outcome> TakeFinished();
    // Waits until every queued picture is written.
    void WaitForAll();

private:
    struct Job {
        std::string path;
        RgbFrame frame;
    };
    static constexpr std::size_t kMaxWaiting = 2;

    void Run(const std::stop_token& stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::deque<Job> m_Waiting;
    std::size_t m_Busy = 0; // jobs taken but not finished
    std::vector<Outcome> m_Finished;
    std::jthread m_Thread; // last: started once the rest exists, joined first
};

} // namespace lumora::app
