// The coins program: asks for an amount in cents and lists every combination
// of the coins 1, 2, 5, 10, 20, 50, 100 and 200 that makes it up, then pauses.
//
// Layer: programs/coins. Relies on the fast listing and the platform console
// (code page 437 output as UTF-8, the pause, the check of what was written).
#include <iostream>

#include "platform/console/console.h"
#include "platform/console/exit_status.h"
#include "programs/coins/listing.h"

namespace {

// How much of the rest of the amount's line is skipped at most: a line
// with no end (standard input from /dev/zero) must not be read for ever.
constexpr std::streamsize kRestoRigaMassimo = 1 << 16;

}  // namespace

int main() {
    platform::install_console_encoding();

    std::cout << "CALCOLO DELLE MONETE ( centesimi: 1-200 ) NECESSARIE \n"
                 "PER COMPORRE UNA DETERMINATA CIFRA    \n"
                 "\t\t\t\t\t(metodo iterativo per riporti successivi)\n"
                 "\n"
                 " cifra: ";
    // Nobody can answer a prompt that could not be written: the run ends
    // before the amount is waited for.
    if (!platform::console_output_written()) return 1;

    // A reply that is not an integer leaves the amount at 1.
    int cifra = 1;
    int letta = 0;
    if (std::cin >> letta) cifra = letta;
    // The rest of the typed line belongs to the reply, not to the pause. At
    // the end of input there is no rest: nothing is read after it.
    const bool fine_input = std::cin.eof();
    std::cin.clear();
    if (!fine_input) std::cin.ignore(kRestoRigaMassimo, '\n');

    coins::stampaCombinazioni(std::cout, cifra);
    // Results that could not be written (a full disk, a closed pipe) are no
    // success, and end the run at once: nobody sees the pause's prompt.
    if (!platform::console_output_written()) return 1;
    platform::console_pause();
    return platform::console_output_written() ? 0 : 1;
}
