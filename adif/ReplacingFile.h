// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "adif/Descriptors.h"

#include <optional>
#include <streambuf>
#include <string>

namespace adif {

// An output file written beside its final name and put in its place only by
// Commit, after its bytes are on disk: an interrupted run leaves the old file
// whole. Without Commit the temporary file is removed. The new file keeps
// the old one's permissions, or gets those the umask gives a new file.
// Errors are std::system_error with the file's name.
class ReplacingFile {
public:
    explicit ReplacingFile(std::string path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    std::streambuf &Buffer() { return *output_; }
    void Commit();

private:
    std::string path_;
    std::string temporary_;
    int descriptor_ = -1;
    std::optional<DescriptorOutput> output_;
};

// Whether two names reach the same file, also through links.
bool SameFile(const std::string &a, const std::string &b);

} // namespace adif
