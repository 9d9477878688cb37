// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>

// Stream buffers straight on file descriptors, for whole files read and
// written in large blocks. Failures are std::system_error with the name.

namespace adif {

class DescriptorInput : public std::streambuf {
public:
    // "-" is standard input.
    explicit DescriptorInput(const std::string &path);
    ~DescriptorInput() override;
    DescriptorInput(const DescriptorInput &) = delete;
    DescriptorInput &operator=(const DescriptorInput &) = delete;

    int Descriptor() const { return descriptor_; }

protected:
    int_type underflow() override;

private:
    std::string name_;
    int descriptor_;
    std::array<char, std::size_t{64} * 1024> buffer_{};
};

class DescriptorOutput : public std::streambuf {
public:
    DescriptorOutput(int descriptor, std::string name);

    // Writes what is buffered; sync() does the same, and reports by exception.
    void Flush();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *bytes, std::streamsize count) override;
    int sync() override;

private:
    int descriptor_;
    std::string name_;
    std::array<char, std::size_t{64} * 1024> buffer_{};
};

} // namespace adif
