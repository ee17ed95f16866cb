// Line-by-line reading and writing of design files through a module's trap; a
// skipped line ends the reading or writing (see design_file_io.h). Used by the
// common linkage file layout and the five-bar file writer.
#include "linkage/design_file_io.h"

#include "platform/machine.h"

namespace mech {

namespace {

platform::Channel& channel(int n) { return platform::machine().channels[n]; }

}  // namespace

void DesignFileReader::text(std::string& item) {
    if (!ok_) return;
    bool done = false;
    std::string value;
    trap_.run([&] {
        value = channel(channel_).read_item();
        done = true;
    });
    if (done) item = value;
    ok_ = done;
}

void DesignFileReader::number(float& item) {
    if (!ok_) return;
    bool done = false;
    float value = 0;
    trap_.run([&] {
        value = static_cast<float>(channel(channel_).read_number());
        done = true;
    });
    if (done) item = value;
    ok_ = done;
}

void DesignFileReader::skip_number() {
    float dropped = 0;
    number(dropped);
}

template <class T>
void DesignFileWriter::write(const T& item) {
    if (!ok_) return;
    bool done = false;
    trap_.run([&] {
        platform::Channel& c = channel(channel_);
        c.write_line(item);
        done = c.written_whole();
    });
    ok_ = done;
}

void DesignFileWriter::line(const std::string& item) { write(item); }
void DesignFileWriter::line(float item) { write(item); }

}  // namespace mech
