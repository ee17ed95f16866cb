// Report lines shared by the synthesis module's reports: labelled values in
// 14-column fields and the W, Z and U, S result tables.
#pragma once
#include <initializer_list>

namespace quadrik {

struct LabelledValue {
    const char* label;
    float value;
};

// Each label with its value in the free format, the items in 14-column fields;
// the last value ends the line.
void show_labelled_values(std::initializer_list<LabelledValue> items);

// An empty field and "Wx", "Wy", "Zx", "Zy", then an empty field and the values
// rounded to three decimals, an empty line; the same for U and S.
void show_dyad_tables();

}  // namespace quadrik
