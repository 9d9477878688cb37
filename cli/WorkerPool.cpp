// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/WorkerPool.h"

#include <utility>

namespace cli {

// Runs queued tasks on worker threads and on the thread waiting in HelpUntil. The mutex guards the
// queue and closing_, and is released while a task runs. Submit must stay on one thread, as it
// touches workers_ without the lock.
WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
        tasks_.clear();
    }
    queued_.notify_all();
    for (std::thread &worker : workers_)
        worker.join();
}

void WorkerPool::Submit(std::function<void()> task)
{
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    if (workers_.size() < threads_) {
        workers_.reserve(threads_);
        while (workers_.size() < threads_)
            workers_.emplace_back([this] { Work(); });
    }
    queued_.notify_one();
}

void WorkerPool::HelpUntil(const std::function<bool()> &done)
{
    std::unique_lock lock(mutex_);
    // done() is called with the mutex held, so it must not call Submit, which would lock it again.
    while (!done()) {
        if (tasks_.empty()) {
            ended_.wait(lock);
            continue;
        }
        RunFirst(lock);
    }
}

void WorkerPool::RunFirst(std::unique_lock<std::mutex> &lock)
{
    const std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task();
    lock.lock();
}

void WorkerPool::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
        if (closing_)
            return;
        RunFirst(lock);
        // Wakes HelpUntil, which may be waiting on an empty queue, to ask done() again.
        ended_.notify_all();
    }
}

} // namespace cli
