// The program configuration and its dialogs (module COMSUB1), one topic a header:
// the configuration file, the first-start dialogs, the colours, the
// animation-delay dialog and the program's units dialog. Included by the
// programs' shells, which use several of them.
#pragma once

#include "common/colour_dialog.h"
#include "common/config_file.h"
#include "common/delay_dialog.h"
#include "common/first_start_dialogs.h"
#include "common/unit_label_dispatch.h"
