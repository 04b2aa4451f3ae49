// exercises: a menu of small exercise programs in an 800 x 600 window.
//
// Layer: programs/exercises. Relies on the menus and on the platform
// console's exit status for output that could not be written.
#include "platform/console/exit_status.h"
#include "programs/exercises/esercizi.h"

int main() {
    // Console results that could not be written (a full disk, a closed
    // standard output) are no success, however the run ends.
    platform::check_console_output_at_exit();
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    Menu0(t);
    return 0;
}
