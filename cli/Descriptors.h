// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Messages.h"

#include <cerrno>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The one way locator-cli reads and writes: stream buffers straight on file
// descriptors, for batches and logs alike. Input takes what read(2) has,
// so a line typed or sent by a waiting program is there at once; output
// goes out in large blocks, and before input waits for more, the output
// tied to it is flushed, so that whoever waits for an answer gets it.
// Failures are ReadFailure or WriteFailure with the name.

namespace cli {

struct ReadFailure : std::system_error {
    using std::system_error::system_error;
};

struct WriteFailure : std::system_error {
    using std::system_error::system_error;
};

// The failure of the system call just made (errno), on what name names,
// told in the user's language.
template <typename Failure> [[noreturn]] void Fail(const std::string &name)
{
    geo::Message::FollowLocale();
    throw Failure(errno, std::generic_category(), name);
}

class DescriptorOutput : public std::streambuf {
public:
    // The name is asked for only when a failure is told: a translated name
    // would cost every start the search for its catalogue.
    using Naming = std::function<std::string()>;
    DescriptorOutput(int descriptor, Naming name);
    DescriptorOutput(int descriptor, std::string name);

    // Writes what is buffered; sync() does the same, and reports by exception.
    void Flush();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *bytes, std::streamsize count) override;
    int sync() override;

private:
    int descriptor_;
    Naming name_;
    // Left uninitialised: a short answer touches only the pages it fills.
    std::unique_ptr<char[]> buffer_;
};

class DescriptorInput : public std::streambuf {
public:
    // "-" is standard input.
    explicit DescriptorInput(const std::string &path);
    ~DescriptorInput() override;
    DescriptorInput(const DescriptorInput &) = delete;
    DescriptorInput &operator=(const DescriptorInput &) = delete;

    // The output that answers this input: flushed whenever no more input is
    // waiting to be read.
    void Tie(DescriptorOutput &answers) { answers_ = &answers; }

    // What is there, up to into.size() bytes, waiting only when nothing is;
    // 0 at the end.
    std::size_t Read(std::span<char> into);

    const std::string &Name() const { return name_; }
    int Descriptor() const { return descriptor_; }

    // Whether more input is there to be read without waiting (or the end).
    bool Waiting() const;

protected:
    int_type underflow() override;

private:
    std::string name_;
    int descriptor_;
    DescriptorOutput *answers_ = nullptr;
    std::vector<char> buffer_;
};

// Writes to a descriptor without buffer, for messages: whatever cannot be
// written is lost, as there is no one left to tell.
void WriteMessage(int descriptor, std::string_view text);

// Messages for a stream, written through WriteMessage a line at a time, so
// that each line is one write; an unfinished line goes out at the end.
class MessageOutput : public std::streambuf {
public:
    explicit MessageOutput(int descriptor) : descriptor_(descriptor) {}
    ~MessageOutput() override;
    MessageOutput(const MessageOutput &) = delete;
    MessageOutput &operator=(const MessageOutput &) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *bytes, std::streamsize count) override;

private:
    int descriptor_;
    std::string line_;
};

} // namespace cli
