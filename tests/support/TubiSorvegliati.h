// Pipes planted at files' names, watched over: a reader that waited on one
// would hold its test for ever, so after a generous limit each pipe is given
// a writer, again and again until the watch ends, and the test fails on
// Atteso() instead of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

class TubiSorvegliati {
public:
    // Whatever stood at each name is replaced by a pipe.
    explicit TubiSorvegliati(std::vector<std::filesystem::path> tubi) : tubi_(std::move(tubi)) {
        for (const std::filesystem::path& t : tubi_) {
            std::error_code ec;
            std::filesystem::remove(t, ec);
            Creati = ::mkfifo(t.c_str(), 0644) == 0 && Creati;
        }
        guardia_ = std::thread([this] { Sorveglia(); });
    }
    ~TubiSorvegliati() {
        {
            std::lock_guard<std::mutex> l(m_);
            fine_ = true;
        }
        cv_.notify_all();
        guardia_.join();
    }
    TubiSorvegliati(const TubiSorvegliati&) = delete;
    TubiSorvegliati& operator=(const TubiSorvegliati&) = delete;

    // Whether a reader had to be released from a pipe.
    bool Atteso() const { return atteso_; }
    bool Creati = true;

private:
    void Sorveglia() {
        std::unique_lock<std::mutex> l(m_);
        if (cv_.wait_for(l, std::chrono::minutes(2), [this] { return fine_; })) return;
        atteso_ = true;
        while (!fine_) {
            for (const std::filesystem::path& t : tubi_) {
                const int d = ::open(t.c_str(), O_WRONLY | O_NONBLOCK);
                if (d >= 0) ::close(d);
            }
            cv_.wait_for(l, std::chrono::milliseconds(50), [this] { return fine_; });
        }
    }

    std::vector<std::filesystem::path> tubi_;
    std::mutex m_;
    std::condition_variable cv_;
    bool fine_ = false;
    std::atomic<bool> atteso_{false};
    std::thread guardia_;
};
