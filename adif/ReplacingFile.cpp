// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adif/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace adif {

namespace {

std::string FolderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The temporary file of the run, for a signal that ends the program: it
// takes the file with it, and only the old one is left. A name too long for
// the room is left behind.
std::array<char, 4096> pendingName{};
volatile std::sig_atomic_t pending = 0;

extern "C" void RemovePending(int signal)
{
    if (pending != 0) {
        unlink(pendingName.data());
    }
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigaction(signal, &standard, nullptr);
    raise(signal);
}

void RemoveOnSignals(const std::string &temporary)
{
    if (temporary.size() >= pendingName.size()) {
        return;
    }
    std::memcpy(pendingName.data(), temporary.c_str(), temporary.size() + 1);
    pending = 1;
    struct sigaction removal {};
    removal.sa_handler = RemovePending;
    sigemptyset(&removal.sa_mask);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        sigaction(signal, &removal, nullptr);
    }
}

mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path))
{
    const auto slash = path_.rfind('/');
    const auto name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    const auto folder = slash == std::string::npos ? std::string() : path_.substr(0, slash + 1);
    std::vector<char> pattern;
    const auto text = folder + "." + name + ".XXXXXX";
    pattern.assign(text.begin(), text.end());
    pattern.push_back('\0');
    descriptor_ = mkstemp(pattern.data());
    if (descriptor_ < 0) {
        Fail<WriteFailure>(path_);
    }
    temporary_ = pattern.data();
    RemoveOnSignals(temporary_);
    struct stat old {};
    const mode_t mode = stat(path_.c_str(), &old) == 0 ? old.st_mode & 07777 : NewFileMode();
    if (fchmod(descriptor_, mode) != 0) {
        const int error = errno;
        pending = 0;
        close(descriptor_);
        unlink(temporary_.c_str());
        errno = error;
        Fail<WriteFailure>(temporary_);
    }
    output_.emplace(descriptor_, temporary_);
}

ReplacingFile::~ReplacingFile()
{
    if (descriptor_ >= 0) {
        pending = 0;
        close(descriptor_);
        unlink(temporary_.c_str());
    }
}

void ReplacingFile::Commit()
{
    output_->Flush();
    if (fsync(descriptor_) != 0) {
        Fail<WriteFailure>(temporary_);
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    pending = 0;
    if (close(descriptor) != 0 || rename(temporary_.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        unlink(temporary_.c_str());
        errno = error;
        Fail<WriteFailure>(path_);
    }
    // The new name on disk too; a folder that cannot be synced loses nothing written.
    const int folder = open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

bool SameFile(const std::string &a, const std::string &b)
{
    struct stat first {};
    struct stat second {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace adif
