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

// The name a chain of symbolic links ends on, which need not exist yet.
std::string LinkTarget(const std::string &path)
{
    // As many links as the kernel follows in one name (MAXSYMLINKS).
    constexpr int kMaxLinks = 40;
    std::string name = path;
    for (int links = 0;; ++links) {
        struct stat status = {};
        if (lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return name;
        if (links == kMaxLinks) {
            errno = ELOOP;
            Fail<WriteFailure>(path);
        }
        std::vector<char> target(static_cast<std::size_t>(status.st_size) + 2);
        const auto size = readlink(name.c_str(), target.data(), target.size());
        if (size < 0 || static_cast<std::size_t>(size) >= target.size())
            Fail<WriteFailure>(path);
        const std::string link(target.data(), static_cast<std::size_t>(size));
        if (link.starts_with('/') || name.find('/') == std::string::npos) {
            name = link;
        } else {
            name = FolderOf(name);
            name += '/';
            name += link;
        }
    }
}

// The temporary file of the run, for a signal that ends the program: it
// takes the file with it, and only the old one is left. A name too long for
// the room is left behind.
std::array<char, 4096> pendingName{};
volatile std::sig_atomic_t pending = 0;

extern "C" void RemovePending(int signal)
{
    if (pending != 0)
        unlink(pendingName.data());
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigaction(signal, &standard, nullptr);
    raise(signal);
}

// Only on the signals that still end the program: one its caller ignores,
// as nohup does SIGHUP and a shell a background job's SIGINT, stays ignored.
void RemoveOnSignals(const std::string &temporary)
{
    if (temporary.size() >= pendingName.size())
        return;
    std::memcpy(pendingName.data(), temporary.c_str(), temporary.size() + 1);
    pending = 1;
    struct sigaction removal = {};
    removal.sa_handler = RemovePending;
    sigemptyset(&removal.sa_mask);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        struct sigaction current = {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaction(signal, &removal, nullptr);
    }
}

mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The old file's owner and group, as far as the caller may give them, then
// its permissions; set-ID bits only with the owner and group they were for.
int CarryOver(int descriptor, const struct stat *old)
{
    if (old == nullptr)
        return fchmod(descriptor, NewFileMode());
    mode_t mode = old->st_mode & 07777;
    if (fchown(descriptor, old->st_uid, old->st_gid) != 0) {
        mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
        fchown(descriptor, static_cast<uid_t>(-1), old->st_gid);
    }
    return fchmod(descriptor, mode);
}

} // namespace

ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path)), target_(LinkTarget(path_))
{
    struct stat old = {};
    const bool exists = stat(target_.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        inPlace_ = true;
        descriptor_ = open(target_.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
        if (descriptor_ < 0)
            Fail<WriteFailure>(path_);
        output_.emplace(descriptor_, path_);
        return;
    }
    const auto slash = target_.rfind('/');
    const auto name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    const auto folder = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
    std::vector<char> pattern;
    const auto text = folder + "." + name + ".XXXXXX";
    pattern.assign(text.begin(), text.end());
    pattern.push_back('\0');
    descriptor_ = mkstemp(pattern.data());
    if (descriptor_ < 0)
        Fail<WriteFailure>(path_);
    temporary_ = pattern.data();
    RemoveOnSignals(temporary_);
    if (CarryOver(descriptor_, exists ? &old : nullptr) != 0) {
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
    if (descriptor_ < 0)
        return;
    close(descriptor_);
    if (!inPlace_) {
        pending = 0;
        unlink(temporary_.c_str());
    }
}

void ReplacingFile::Commit()
{
    output_->Flush();
    if (!inPlace_ && fsync(descriptor_) != 0)
        Fail<WriteFailure>(temporary_);
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (inPlace_) {
        if (close(descriptor) != 0)
            Fail<WriteFailure>(path_);
        return;
    }
    pending = 0;
    if (close(descriptor) != 0 || rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        unlink(temporary_.c_str());
        errno = error;
        Fail<WriteFailure>(path_);
    }
    // The new name on disk too; a folder that cannot be synced loses nothing written.
    const int folder = open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

bool SameFile(const std::string &a, const std::string &b)
{
    struct stat first = {};
    struct stat second = {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool FeedsItself(int input, int output)
{
    struct stat in = {};
    struct stat out = {};
    if (fstat(input, &in) != 0 || fstat(output, &out) != 0 || !S_ISREG(out.st_mode) || in.st_dev != out.st_dev ||
        in.st_ino != out.st_ino)
        return false;
    const off_t position = lseek(input, 0, SEEK_CUR);
    return position >= 0 && position < in.st_size;
}

} // namespace adif
