// The writing side of a disk-file channel. Written text waits in a buffer and goes
// out a block at a time, yet a full disk still fails the statement that wrote the
// line that does not fit: a line is kept waiting only when it is known to fit (room
// for it is reserved on the disk and it stays within the process's file-size
// limit); a line that is not known to fit goes out at once, with all that waits
// before it. A write that fails takes back everything its guarded statement wrote,
// so that a retry writes it again whole and once. Used by the file channels
// (channels.cpp), which own the file descriptor.
#pragma once
#include <sys/types.h>

#include <string>

namespace platform {

class FileWriter {
public:
    // Writing starts on the descriptor at the offset (the end of a file opened for
    // appending, else 0). The disk block of its file system, when known (0: asked).
    void start(int fd, off_t offset, long disk_block);

    // Adds text. When it holds a line end, what waits is checked to fit, and written
    // when it is not known to fit or a block is full. Returns the error number of a
    // write that failed (0: none); the text of the current guarded statement is then
    // taken back, in the file and in what waits.
    int put(const std::string& text);

    // Writes all that waits and gives back the room reserved past the end of the
    // file; the error number of a failure (0: none).
    int finish();

    // The lines that wait (not a piece without its line end) go out, failures
    // ignored: a file that is never closed keeps its whole lines.
    void write_whole_lines();

    // Forgets what waits (the file is given up).
    void drop();

private:
    void mark_statement();
    bool reserve(off_t end);
    int write_waiting(size_t bytes);
    int take_back(int err);

    int fd_ = -1;
    off_t offset_ = 0;  // where the next write goes
    std::string waiting_;  // text that has not gone out yet
    size_t lines_ = 0;  // how much of it ends with a line end
    off_t room_end_ = 0;  // writes up to here are known to fit
    off_t reserved_to_ = 0;  // room was asked for up to here (what is past the end goes back)
    bool can_reserve_ = true;  // the file system reserves room
    off_t disk_block_ = 4096;  // the file system's block
    bool marked_ = false;
    unsigned long statement_ = 0;  // the guarded statement of the mark
    off_t mark_ = 0;  // where its text starts (file offset plus what waited)
    off_t mark_lines_ = 0;  // where the whole lines before it end
};

}  // namespace platform
