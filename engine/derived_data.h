// The engine design's derived data: dimensions, speeds, lumped masses, type texts,
// the banks and their angles, and the counterweight's defaults. Called by the input
// menu, the keyboard dialog, the examples, the design file, the calculation and the
// shell.
#pragma once
#include <string>

#include "platform/table.h"

namespace engine {

void set_counterweight_defaults();
void assign_vee_banks();
void update_bank_angles();
void compute_bank_angles(float type, float vee, platform::Table1<float>& angles,
                         platform::Table1<float>& cosines, platform::Table1<float>& sines);
void engine_derive_design_data();

struct EngineDesign;
// The piston area, bore, stroke and crank radius that the derivation gives the
// design from its displacement per cylinder and the size it was given by (the
// bore, the stroke or the crank radius, by size_choice).
struct EngineSize {
    float piston_area, bore, stroke, crank_radius;
};
EngineSize derive_engine_size(const EngineDesign& d);
// "" when the derived bore, stroke and crank radius can be computed with, else
// which one cannot and why ("gives a stroke that is too large ...").
std::string engine_size_refusal(const EngineDesign& d);

}  // namespace engine
