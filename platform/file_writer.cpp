// The buffered writing of a disk-file channel (see file_writer.h): room reserved
// ahead on the disk, the file-size limit, writes a block at a time, and taking back
// the text of a guarded statement whose write failed.
#include "platform/file_writer.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "platform/failure.h"
#include "platform/files.h"

namespace platform {

namespace {

// What waits goes out once it fills a block.
constexpr size_t BlockSize = 64 * 1024;

off_t round_up(off_t n, off_t step) { return (n + step - 1) / step * step; }

// The process's file-size limit (a write past it fails as on a full disk); -1: none.
off_t file_size_limit() {
    rlimit lim{};
    if (::getrlimit(RLIMIT_FSIZE, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY) return -1;
    if (lim.rlim_cur >= static_cast<rlim_t>(std::numeric_limits<off_t>::max())) return -1;
    return static_cast<off_t>(lim.rlim_cur);
}

// Failures of a reservation that say there is no room, or none now (an
// interrupted call), rather than that the file system cannot reserve.
bool no_room(int err) { return err == ENOSPC || err == EDQUOT || err == EFBIG || err == EINTR; }

}  // namespace

void FileWriter::start(int fd, off_t offset, long disk_block) {
    fd_ = fd;
    offset_ = offset;
    room_end_ = offset;
    struct stat st;
    if (disk_block <= 0 && ::fstat(fd, &st) == 0) disk_block = st.st_blksize;
    if (disk_block > 0) disk_block_ = disk_block;
}

int FileWriter::put(const std::string& text) {
    mark_statement();
    waiting_ += text;
    if (text.find('\n') == std::string::npos) return 0;
    lines_ = waiting_.size();
    const off_t end = offset_ + off_t(waiting_.size());
    if (end <= room_end_ || reserve(end))  // known to fit: it waits until a block is full
        return waiting_.size() < BlockSize ? 0 : write_waiting(waiting_.size());
    // Not known to fit: the whole lines of earlier statements go out first, then
    // this statement's text, as when every line went out by itself.
    const off_t earlier = mark_lines_ - offset_;
    if (earlier > 0) {
        if (const int err = write_waiting(size_t(earlier)); err != 0) return err;
    }
    return write_waiting(waiting_.size());
}

int FileWriter::finish() {
    int err = 0;
    if (!waiting_.empty()) {
        err = write_fully(fd_, waiting_);
        if (err == 0) offset_ += off_t(waiting_.size());
    }
    drop();
    // Room reserved past the disk block that holds the end goes back to the disk.
    if (err == 0 && reserved_to_ > round_up(offset_, disk_block_)) (void)::ftruncate(fd_, offset_);
    reserved_to_ = 0;
    return err;
}

void FileWriter::write_whole_lines() {
    if (lines_ > 0 && write_fully(fd_, waiting_.data(), lines_) == 0) offset_ += off_t(lines_);
    if (reserved_to_ > offset_) (void)::ftruncate(fd_, offset_);
    drop();
}

void FileWriter::drop() {
    waiting_.clear();
    lines_ = 0;
}

// The first write of a guarded statement notes where its text starts.
void FileWriter::mark_statement() {
    if (marked_ && statement_ == guarded_statement()) return;
    statement_ = guarded_statement();
    marked_ = true;
    mark_ = offset_ + off_t(waiting_.size());
    mark_lines_ = offset_ + off_t(lines_);
}

// Room up to `end` and on to the end of its disk block (which the file takes
// whole anyway), within the file-size limit. False when it cannot be had or the
// file system does not reserve room.
bool FileWriter::reserve(off_t end) {
    if (!can_reserve_) return false;
    const off_t limit = file_size_limit();
    if (limit >= 0 && end > limit) return false;
    off_t ahead = round_up(end, disk_block_);
    if (limit >= 0) ahead = std::min(ahead, limit);
    reserved_to_ = std::max(reserved_to_, ahead);  // a failed reservation may keep some
    if (::fallocate(fd_, FALLOC_FL_KEEP_SIZE, offset_, ahead - offset_) == 0) {
        room_end_ = ahead;
        return true;
    }
    if (!no_room(errno)) can_reserve_ = false;
    return false;
}

// The first `bytes` of what waits go out.
int FileWriter::write_waiting(size_t bytes) {
    const int err = write_fully(fd_, waiting_.data(), bytes);
    if (err != 0) return take_back(err);
    offset_ += off_t(bytes);
    waiting_.erase(0, bytes);
    lines_ -= std::min(lines_, bytes);
    return 0;
}

// The file is cut back to where the statement's text starts (or to what went out
// before this write, when that is earlier); what waited before the statement
// waits on.
int FileWriter::take_back(int err) {
    const off_t keep = std::min(offset_, mark_);
    if (::ftruncate(fd_, keep) == 0) ::lseek(fd_, keep, SEEK_SET);
    waiting_.resize(size_t(mark_ - keep));
    lines_ = size_t(std::max(mark_lines_ - keep, off_t(0)));
    offset_ = keep;
    room_end_ = keep;
    return err;
}

}  // namespace platform
