// PRINT of the engine analyser (main-menu item 4): the tables of the selected
// result (one column, or magnitude and angle of an x-y pair) on the screen, the
// printer or an "ENG" report file, and the maxima and means of the result curves.
// Called by the main menu; the maxima also by the plots and FLYWHEEL.
#pragma once
#include <string>

#include "platform/table.h"

namespace engine {

void engine_print_menu();
void engine_print_result_table();
void engine_print_scalar_table();
void engine_print_vector_table();
void engine_print_scalar_heading(float& line_count, const std::string& caption);
void engine_print_vector_heading(const std::string& caption);
void engine_print_table_value(int code, float value);

void array_max_and_mean(const platform::Table1<float>& curve, int last, float& max, float& mean);
void xy_max_and_mean(const platform::Table1<float>& x, const platform::Table1<float>& y, int last,
                     float& overall_max, float& max_x, float& max_y, float& mean_x, float& mean_y);
void work_xy_max_and_mean();
void work_y_max_and_mean();

}  // namespace engine
