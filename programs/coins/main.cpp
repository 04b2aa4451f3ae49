// The coins program: asks for an amount in cents and lists every combination
// of the coins 1, 2, 5, 10, 20, 50, 100 and 200 that makes it up, then pauses.
//
// Layer: programs/coins. Relies on the fast listing and the platform console
// (code page 437 output as UTF-8, the pause).
#include <iostream>
#include <limits>

#include "platform/console/console.h"
#include "programs/coins/listing.h"

int main() {
  platform::install_console_encoding();

  std::cout << "CALCOLO DELLE MONETE ( centesimi: 1-200 ) NECESSARIE \n"
               "PER COMPORRE UNA DETERMINATA CIFRA    \n"
               "\t\t\t\t\t(metodo iterativo per riporti successivi)\n"
               "\n"
               " cifra: ";

  // A reply that is not an integer leaves the amount at 1.
  int cifra = 1;
  int letta = 0;
  if (std::cin >> letta) cifra = letta;
  // The rest of the typed line belongs to the reply, not to the pause.
  std::cin.clear();
  std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');

  coins::stampaCombinazioni(std::cout, cifra);
  platform::console_pause();
  return 0;
}
