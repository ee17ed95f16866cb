// A guarded statement of the cam designer that fails and is answered "go on with
// the next statement" stores nothing: the end values of a segment whose end lies
// past the last row of the results (a subscript out of range half-way through the
// copy) keep the values they had, and the cam file, which holds them, written
// afterwards under the same name is the one written before.
#include <gtest/gtest.h>

#include <memory>

#include "fresh_cam.h"
#include "lobriks/design_file.h"
#include "lobriks/segment_motion.h"
#include "support/scratch_folder.h"

namespace {

using lobriks::cam;

class FailedStatement : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        fresh_ = std::make_unique<test::FreshCam>();
    }
    void TearDown() override {
        fresh_.reset();
        ScratchFolder::TearDown();
    }
    std::string save(const std::string& name) {
        cam().file_path = "C:" + name + ".CAM";
        platform::Channels& channels = fresh_->pc.machine().channels;
        channels.close_all();
        channels.open(1, cam().file_path, platform::OpenMode::Output, {.replace_safely = true});
        EXPECT_TRUE(
            lobriks::cam_write_design_file(lobriks::max_conditions, lobriks::cam_angle_steps));
        channels.close_all();
        return read_file(name + ".CAM");
    }
    std::unique_ptr<test::FreshCam> fresh_;
};

TEST_F(FailedStatement, EndValuesCopiedPastTheLastRowKeepTheirValuesAndTheCamFile) {
    lobriks::CamModule& m = cam();
    m.design.current_segment = 1;
    m.segments.type_letter(1) = "R";
    m.segments.start_angle(1) = 300;
    m.segments.beta_deg(1) = 100;  // its end, row 400, is past row 361
    lobriks::result(lobriks::kind_s, 300) = 5;
    for (int end = 1; end <= 2; ++end)
        for (int q = 0; q <= 3; ++q) m.end_values(1, end, q) = static_cast<float>(10 * end + q);
    const std::string before = save("CAM1");
    fresh_->pc.type("3\n");  // the recovery menu: go on
    lobriks::capture_segment_end_values();
    EXPECT_NE(fresh_->pc.transcript().find("Error #  9   Subscript out of range"),
              std::string::npos);
    EXPECT_FALSE(fresh_->pc.keys_left());
    for (int end = 1; end <= 2; ++end)
        for (int q = 0; q <= 3; ++q) EXPECT_EQ(m.end_values(1, end, q), 10 * end + q) << end << q;
    EXPECT_TRUE(save("CAM1") == before) << "the cam file written after differs";
}

}  // namespace
