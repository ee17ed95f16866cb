// Units systems and the unit labels of tables, plots and design files: the shared
// units menu, the words of each system that every program's label table is built
// from, and the 15 labels of the linkage programs (module COMSUB1). Called at the
// first start and by the help menu, and by the programs' own label tables.
#pragma once
#include <string>

#include "common/shared.h"

namespace mech {

// The words of one units system that the label tables are built from: the long
// forms, and the short forms of tables with narrow columns.
struct UnitsSystemWords {
    const char* length;
    const char* short_length;
    const char* force;
    const char* short_force;
    const char* mass;
    const char* inertia;
    const char* short_mass;
    const char* short_inertia;
};

// The words of a system (1..4); failure 9 for any other.
const UnitsSystemWords& units_system_words(int system);
// Copies elements 1..n of a label table into the caller's labels; element 0 is
// left alone.
void copy_unit_labels(const platform::Table1<std::string>& table, UnitLabels& labels, int n);

// The units menu: a valid answer (1..4) replaces the system, an empty answer keeps it.
void choose_units_system(float& system);

// Ask the system (offering 1) and fill labels 1..n.
void set_linkage_unit_labels(UnitLabels& labels, int n);
// The labels of one system (1..4) without any dialog: elements 1..n are filled,
// element 0 is left alone.
void fill_linkage_unit_labels(int system, UnitLabels& labels, int n);

}  // namespace mech
