// Routing of printed output (module COMSUB1), one topic a header: the output job
// (output_job.h), the destination menu, the printer notice, the disk-file dialog,
// page control of tables, the heading and title lines, the step-size question of
// the print menus and the number-to-text routines of the plots. Included by the
// programs' menus, listings, tables and plots that use several of them.
#pragma once

#include "common/destination_menu.h"
#include "common/file_name_dialog.h"
#include "common/number_text.h"
#include "common/output_job.h"
#include "common/output_titles.h"
#include "common/printer_notice.h"
#include "common/table_paging.h"
#include "common/table_step.h"
