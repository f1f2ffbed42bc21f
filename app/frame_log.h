#pragma once
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "base/custom_enum.h"

/// One line per frame in a file: the frame's number, the game's state and the milliseconds of work
/// the frame took. A frame only puts a small record in a ring; a writer thread formats and writes
/// them, so logging neither allocates nor waits on the disk during play.
class FrameLog {
public:
    /// What the game was doing in a frame.
    struct State {
        CustomEnum::GameState game = CustomEnum::GameState::NONE;
        CustomEnum::PlayState play = CustomEnum::PlayState::NONE;
        bool loading = false;  // a scene load was in progress
        bool ourGames = false;  // the more-games screen was open
    };

    /// Opens (truncates) the file; `error` says why when it cannot be.
    FrameLog(const std::string& path, std::string& error);
    /// Writes every record still in the ring and closes the file.
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    bool isOpen() const { return m_file != nullptr; }
    void Record(int64_t frame, State state, double workMs);
    /// How a state is written: "LOGO", "PLAY/HOME", "PLAY/GAMEOVER+load".
    static std::string StateText(State state);

private:
    struct Entry {
        int64_t frame;
        State state;
        float workMs;
    };
    static constexpr size_t kCapacity = 1 << 14;  // minutes of frames at 60 a second
    void WriteUntilStopped();
    size_t WritePending();

    std::FILE* m_file = nullptr;
    std::array<Entry, kCapacity> m_ring;
    std::atomic<size_t> m_written{0};   // entries recorded so far (the writer's end of the ring)
    std::atomic<size_t> m_consumed{0};  // entries written to the file
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_writer;
};
