// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/WorkerPool.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace cli {

// A fixed ring of blocks in input order: the one being filled, then those
// handed to a pool of `threads`, answered there in any order and written here, by the
// one thread that fills them, strictly in the order they were filled. The
// ring's size bounds the memory; a full ring writes its oldest block before
// another is filled. Write returns false to stop: nothing after that block
// is written, and Submit and WriteAll return false from then on.
template <typename Block> class OrderedWriter {
public:
    using Answer = std::function<void(Block &)>;
    using Write = std::function<bool(Block &)>;

    OrderedWriter(std::size_t blocks, std::size_t threads, Answer answer, Write write)
        : ring_(blocks), answered_(std::make_unique<std::atomic<bool>[]>(blocks)), answer_(std::move(answer)),
          write_(std::move(write)), pool_(threads)
    {
    }

    Block &Filling() { return ring_[filled_ % ring_.size()]; }

    // Hands the block being filled to the pool and makes the next one the
    // block to fill, writing the oldest first where the ring is full.
    bool Submit()
    {
        const std::size_t slot = filled_ % ring_.size();
        answered_[slot].store(false, std::memory_order_relaxed);
        pool_.Submit([this, slot] {
            answer_(ring_[slot]);
            answered_[slot].store(true, std::memory_order_release);
        });
        ++filled_;
        return filled_ - written_ < ring_.size() || WriteOldest();
    }

    // Writes every block handed on, in order.
    bool WriteAll()
    {
        while (written_ < filled_)
            if (!WriteOldest())
                return false;
        return !stopped_;
    }

private:
    bool WriteOldest()
    {
        if (stopped_)
            return false;
        const std::size_t slot = written_ % ring_.size();
        pool_.HelpUntil([this, slot] { return answered_[slot].load(std::memory_order_acquire); });
        ++written_;
        stopped_ = !write_(ring_[slot]);
        return !stopped_;
    }

    std::vector<Block> ring_;
    std::unique_ptr<std::atomic<bool>[]> answered_;
    Answer answer_;
    Write write_;
    std::size_t filled_ = 0;  // blocks handed on
    std::size_t written_ = 0; // of them, written or dropped
    bool stopped_ = false;
    WorkerPool pool_; // last, so that its threads end before the blocks they fill
};

} // namespace cli
