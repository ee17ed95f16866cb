#include "pentrik/menu_items.h"
namespace pentrik {
void five_bar_plot_menu() {}
}
