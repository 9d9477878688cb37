// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adif/Descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace adif {

namespace {

// Reads errno, so it must directly follow the failed call, before anything else can change it.
[[noreturn]] void Fail(const std::string &name)
{
    throw std::system_error(errno, std::generic_category(), name);
}

} // namespace

DescriptorInput::DescriptorInput(const std::string &path)
    : name_(path), descriptor_(path == "-" ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC))
{
    // A throw here skips the destructor, but there is no open descriptor to close.
    if (descriptor_ < 0) {
        Fail(name_);
    }
}

DescriptorInput::~DescriptorInput()
{
    // Standard input was not opened here, so it stays open.
    if (descriptor_ != STDIN_FILENO) {
        close(descriptor_);
    }
}

DescriptorInput::int_type DescriptorInput::underflow()
{
    for (;;) {
        const auto got = read(descriptor_, buffer_.data(), buffer_.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Thrown rather than returned as end of file, which would make a partly read input look
        // complete.
        if (got < 0) {
            Fail(name_);
        }
        if (got == 0) {
            return traits_type::eof();
        }
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        // The conversion keeps a byte of 0xFF distinct from end of file.
        return traits_type::to_int_type(buffer_[0]);
    }
}

// The descriptor stays the caller's to close, and destruction writes nothing: Flush must come
// first.
DescriptorOutput::DescriptorOutput(int descriptor, std::string name) : descriptor_(descriptor), name_(std::move(name))
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

void DescriptorOutput::Flush()
{
    const char *from = pbase();
    while (from < pptr()) {
        const auto written = write(descriptor_, from, static_cast<std::size_t>(pptr() - from));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            Fail(name_);
        }
        // A write may take only part: of 65536 bytes with 4096 taken, the next round offers 61440.
        from += written;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c)
{
    // Empties the buffer first, so the byte that did not fit has room; an end-of-file argument
    // only flushes.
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
        if (pptr() == epptr()) {
            Flush();
        }
        // Never more than the buffer's 64 KiB, so the int for pbump cannot overflow. With 100
        // bytes free, 250 go as 100, a flush, then 150.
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

} // namespace adif
