// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/ReplacingFile.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

namespace cli {

namespace {

// The folder part of a path, with its closing slash, and empty for a name
// alone: the one split of a path into folder and name.
std::string FolderPart(const std::string &path)
{
    return path.substr(0, path.rfind('/') + 1);
}

std::string NamePart(const std::string &path)
{
    return path.substr(path.rfind('/') + 1);
}

// Whether the symbolic link `name` is one of the proc file system's, as
// /dev/stdout, /dev/fd/N and /proc/PID/fd/N lead to: it names an open file,
// not a path. Read as a path it gives "pipe:[N]", or the file's name, whose
// replacement would lose what the caller's descriptor was writing to.
bool NamesAnOpenFile(const std::string &name)
{
    const std::string folder = FolderPart(name);
    struct statfs system = {};
    return statfs(folder.empty() ? "." : folder.c_str(), &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// Where a name leads: past every ordinary symbolic link to a name, which
// need not exist yet, or to the link that names an open file.
struct Reached {
    std::string name;
    bool openFile = false;
};

Reached LinkTarget(const std::string &path)
{
    // As many links as the kernel follows in one name (MAXSYMLINKS).
    constexpr int kMaxLinks = 40;
    std::string name = path;
    for (int links = 0;; ++links) {
        struct stat status = {};
        if (lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return {name};
        if (NamesAnOpenFile(name))
            return {name, true};
        if (links == kMaxLinks) {
            errno = ELOOP;
            Fail<WriteFailure>(path);
        }
        std::vector<char> target(static_cast<std::size_t>(status.st_size) + 2);
        const auto size = readlink(name.c_str(), target.data(), target.size());
        if (size < 0 || static_cast<std::size_t>(size) >= target.size())
            Fail<WriteFailure>(path);
        const std::string link(target.data(), static_cast<std::size_t>(size));
        name = link.starts_with('/') ? link : FolderPart(name).append(link);
    }
}

// The number of one of this process's own descriptors that `link` names.
std::optional<int> OwnDescriptor(const std::string &link)
{
    const std::string number = NamePart(link);
    int descriptor = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), descriptor);
    struct stat folder = {};
    if (error != std::errc() || end != number.data() + number.size() || stat(FolderPart(link).c_str(), &folder) != 0)
        return std::nullopt;
    for (const char *own : {"/proc/self/fd", "/proc/thread-self/fd"}) {
        struct stat ours = {};
        if (stat(own, &ours) == 0 && ours.st_dev == folder.st_dev && ours.st_ino == folder.st_ino)
            return descriptor;
    }
    return std::nullopt;
}

// A descriptor of the open file a link names, writing where the caller
// set it up. One of our own is that descriptor itself, its mode and its
// place shared, so that >>FILE appends and what the shell writes around
// the run stays around it. Another process's is opened anew, appending,
// since how that one was opened cannot be seen from here and appending
// loses nothing the file holds.
int OpenThrough(const std::string &link)
{
    if (const auto own = OwnDescriptor(link))
        return fcntl(*own, F_DUPFD_CLOEXEC, 0);
    return open(link.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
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

// Only on the signals that still end the program as they do by default: one
// its caller ignores, as nohup does SIGHUP and a shell a background job's
// SIGINT, stays ignored, and one a host program handles, as Python does
// SIGINT for the module, stays its own.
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
        if (sigaction(signal, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
            current.sa_handler == SIG_DFL)
            sigaction(signal, &removal, nullptr);
    }
}

mode_t NewFileMode()
{
    // The mask can only be read by setting another, so it is put back at once. A mask of 022 gives
    // mode 0644.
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

ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path))
{
    const Reached reached = LinkTarget(path_);
    target_ = reached.name;
    struct stat old = {};
    const bool exists = !reached.openFile && stat(target_.c_str(), &old) == 0;
    if (reached.openFile || (exists && !S_ISREG(old.st_mode))) {
        inPlace_ = true;
        descriptor_ =
            reached.openFile ? OpenThrough(target_) : open(target_.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
        if (descriptor_ < 0)
            Fail<WriteFailure>(path_);
        output_.emplace(descriptor_, path_);
        return;
    }
    const auto text = FolderPart(target_) + "." + NamePart(target_) + ".XXXXXX";
    std::vector<char> pattern;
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
    const std::string folderName = FolderPart(target_);
    const int folder = open(folderName.empty() ? "." : folderName.c_str(), O_RDONLY | O_DIRECTORY);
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

} // namespace cli
