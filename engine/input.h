// INPUT of the engine analyser: the input-method menu, the keyboard dialog for an
// engine or a compressor, the reading of a design file, and the derivation of
// every dependent value (dimensions, speeds, lumped masses, banks). Called by the
// main menu; the derivation and the bank routines also by the shell, the examples,
// the design file and the calculation.
#pragma once
#include <string>

#include "platform/table.h"

namespace engine {

void engine_input_menu();
void engine_enter_design_data();
void choose_stroke_cycle(float& stroke_cycle);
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

struct ValueRule;

// The value prompt of the dialogs (mech::ask_value: the accepted value, an empty
// line and the prompt), asked again with the reason until the value keeps the rule.
void ask_value(const std::string& prompt, float& value, const ValueRule& rule);

// True when a cylinder count is a whole number from 1 to 12.
bool cylinder_count_valid(float count);

}  // namespace engine
