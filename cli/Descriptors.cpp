// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Descriptors.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace cli {

namespace {

// Stream buffers carry bytes between iostreams and file descriptors in blocks of kBlock bytes.
// Output gathers in the put area until that is full or a flush is asked for; input refills its get
// area through Read, which first flushes the tied output when nothing is waiting. Failed reads and
// block writes throw, while message writes give up silently. DescriptorOutput has no destructor of
// its own, so bytes still buffered when it goes are lost unless Flush or sync ran before.
constexpr std::size_t kBlock = std::size_t{64} * 1024;

} // namespace

DescriptorOutput::DescriptorOutput(int descriptor, Naming name)
    : descriptor_(descriptor), name_(std::move(name)), buffer_(std::make_unique_for_overwrite<char[]>(kBlock))
{
    setp(buffer_.get(), buffer_.get() + kBlock);
}

DescriptorOutput::DescriptorOutput(int descriptor, std::string name)
    : DescriptorOutput(descriptor, [name = std::move(name)] { return name; })
{
}

void DescriptorOutput::Flush()
{
    const char *from = pbase();
    while (from < pptr()) {
        // A write may take only part, say 10000 of 65536 bytes; the loop then goes on from the
        // first byte not yet taken.
        const auto written = write(descriptor_, from, static_cast<std::size_t>(pptr() - from));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // Emptied before the throw, so that a later flush does not try the same bytes again
            // and fail a second time.
            setp(buffer_.get(), buffer_.get() + kBlock);
            Fail<WriteFailure>(name_());
        }
        from += written;
    }
    setp(buffer_.get(), buffer_.get() + kBlock);
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c)
{
    // Leaves the whole block free, so the character below has room. With eof as argument the call
    // is a plain flush.
    Flush();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize DescriptorOutput::xsputn(const char *bytes, std::streamsize count)
{
    std::streamsize done = 0;
    while (done < count) {
        if (pptr() == epptr())
            Flush();
        // 100000 bytes into an empty buffer are copied as 65536, flushed when the loop comes
        // round, and the other 34464 stay buffered.
        const auto room = std::min<std::streamsize>(epptr() - pptr(), count - done);
        std::memcpy(pptr(), bytes + done, static_cast<std::size_t>(room));
        pbump(static_cast<int>(room));
        done += room;
    }
    return done;
}

int DescriptorOutput::sync()
{
    Flush();
    return 0;
}

DescriptorInput::DescriptorInput(const std::string &path)
    : name_(path), descriptor_(path == "-" ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC))
{
    if (descriptor_ < 0)
        Fail<ReadFailure>(name_);
}

DescriptorInput::~DescriptorInput()
{
    // Standard input was not opened here, so it is left open.
    if (descriptor_ != STDIN_FILENO)
        close(descriptor_);
}

bool DescriptorInput::Waiting() const
{
    pollfd ready{.fd = descriptor_, .events = POLLIN, .revents = 0};
    return poll(&ready, 1, 0) != 0; // an error too: read tells it
}

std::size_t DescriptorInput::Read(std::span<char> into)
{
    if (answers_ != nullptr && !Waiting())
        answers_->Flush();
    for (;;) {
        const auto got = read(descriptor_, into.data(), into.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail<ReadFailure>(name_);
        return static_cast<std::size_t>(got);
    }
}

DescriptorInput::int_type DescriptorInput::underflow()
{
    // Allocates on the first call only; a caller that uses Read with its own memory never needs
    // this buffer.
    buffer_.resize(kBlock);
    const std::size_t got = Read(buffer_);
    if (got == 0)
        return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(buffer_[0]);
}

void WriteMessage(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const auto written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

MessageOutput::~MessageOutput()
{
    WriteMessage(descriptor_, line_);
}

MessageOutput::int_type MessageOutput::overflow(int_type c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        const char character = traits_type::to_char_type(c);
        // Takes the same way as longer text, so that a line end arriving alone still sends its
        // line.
        xsputn(&character, 1);
    }
    return traits_type::not_eof(c);
}

std::streamsize MessageOutput::xsputn(const char *bytes, std::streamsize count)
{
    line_.append(bytes, static_cast<std::size_t>(count));
    // With "ab\ncd" held, rfind gives 2 and lines is 3: "ab\n" is written and "cd" waits for its
    // end.
    const auto lines = line_.rfind('\n') + 1; // 0 without a line end
    WriteMessage(descriptor_, std::string_view(line_).substr(0, lines));
    line_.erase(0, lines);
    return count;
}

} // namespace cli
