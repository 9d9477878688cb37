// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace cli {

// Threads that run tasks in the order they were handed in, started at the
// first task, so that a run whose input never gets ahead of its answers
// starts none. The thread that hands them in may run queued ones itself
// while it waits (HelpUntil), so that N threads in all answer with N - 1
// of them here. The destructor drops what is still queued, lets the tasks
// running end, and joins.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads) : threads_(threads) {}
    ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    void Submit(std::function<void()> task);

    // Runs queued tasks in the calling thread, or waits for those running,
    // until done() holds; done() is asked whenever a task has ended.
    void HelpUntil(const std::function<bool()> &done);

private:
    void Work();
    // The first task queued, run with the lock let go.
    void RunFirst(std::unique_lock<std::mutex> &lock);

    std::size_t threads_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable queued_; // a task came, or the pool ends
    std::condition_variable ended_;  // a task ended
    std::deque<std::function<void()>> tasks_;
    bool closing_ = false;
};

} // namespace cli
