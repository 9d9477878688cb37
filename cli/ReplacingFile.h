// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Descriptors.h"

#include <optional>
#include <streambuf>
#include <string>

namespace cli {

// An output file that is replaced as a whole, or written through where it
// cannot be. A regular file, or a name not taken yet, is written beside its
// final name and put in its place only by Commit, after its bytes are on
// disk: an interrupted run leaves the old file whole, and without Commit the
// temporary file is removed. Through a symbolic link the file it points to
// is replaced and the link stays. The new file keeps the old one's
// permissions, and its owner and group where the caller may give them, or
// gets what the umask gives a new file. A device, FIFO or socket is written
// through in place, as sort -o and cp do, never renamed over. A name of an
// open descriptor (/dev/stdout, /dev/fd/N, /proc/PID/fd/N) is written
// through that descriptor, where the caller set it up: >>FILE appends.
// Errors are WriteFailure with the file's name.
class ReplacingFile {
public:
    explicit ReplacingFile(std::string path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    std::streambuf &Buffer() { return *output_; }
    void Commit();

private:
    std::string path_;   // as given, for messages
    std::string target_; // the file itself, past any symbolic links
    std::string temporary_;
    int descriptor_ = -1;
    bool inPlace_ = false;
    std::optional<DescriptorOutput> output_;
};

// Whether two names reach the same file, also through links.
bool SameFile(const std::string &a, const std::string &b);

// Whether writing to `output` would feed the rest of `input` with what was
// written, as `cat` finds it: the same regular file, not read to its end.
bool FeedsItself(int input, int output);

} // namespace cli
