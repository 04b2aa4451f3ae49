// The program's icon: the turtle's figure, given to the platform before main
// so that the graphics window carries it.
//
// Layer: programs/shell. Relies on the turtle module's icon picture and on
// the platform window's program icon, set before any window opens.
#include "library/Tarta/icona.h"
#include "platform/window/window.h"

namespace {

const bool icona_data = [] {
    platform::set_program_icon(icona_tartaruga(), icona_trasparente);
    return true;
}();

}  // namespace
