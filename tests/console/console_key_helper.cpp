// A small program that the console tests run on a pipe or a pseudo-terminal:
// it reads keys with the console functions and prints what it got, one line each.
//
//   keys [n]   console_kbhit once, "ready", then n keys (endless without n)
//   mixed      std::cin >> n, "n <n>", then keys
//   key_number "ready" after console_kbhit, one key, then std::cin >> n, "n <n>"
//   kbhit      "kbhit <answer>", then one key if the answer was 1
//   read       console_read_byte until the end, then "end"
//   pause      console_pause, "after", then keys
//   print      code page 437 text on std::cout and std::cerr
//   terminal   "terminal <answer>" of output_is_terminal
#include "platform/console/console.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

void report_key()
{
    const int key = platform::console_getch();
    std::cout << "key " << key << std::endl;
}

void read_keys(long count)
{
    for (long i = 0; count < 0 || i < count; ++i) {
        report_key();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    platform::install_console_encoding();
    std::atexit([] { std::cout << "exit handler ran\n"; });
    const std::string mode = argc > 1 ? argv[1] : "";

    if (mode == "keys") {
        std::cout << "kbhit " << platform::console_kbhit() << "\nready" << std::endl;
        read_keys(argc > 2 ? std::atol(argv[2]) : -1);
    } else if (mode == "mixed") {
        int n = 0;
        std::cin >> n;
        std::cout << "n " << n << std::endl;
        read_keys(-1);
    } else if (mode == "key_number") {
        platform::console_kbhit();
        std::cout << "ready" << std::endl;
        report_key();
        int n = 0;
        std::cin >> n;
        std::cout << "n " << n << std::endl;
    } else if (mode == "kbhit") {
        const int answer = platform::console_kbhit();
        std::cout << "kbhit " << answer << std::endl;
        if (answer) {
            report_key();
        }
    } else if (mode == "read") {
        for (int b; (b = platform::console_read_byte()) >= 0;) {
            std::cout << "byte " << b << '\n';
        }
        std::cout << "end\n";
    } else if (mode == "pause") {
        platform::console_pause();
        std::cout << "after" << std::endl;
        read_keys(-1);
    } else if (mode == "print") {
        std::cout << "\xC9\xCD\xBB \x8A\x97 abc\t~\x7F\n";
        std::cerr << "\xC9\x8A\n";
    } else if (mode == "terminal") {
        std::cout << "terminal " << platform::output_is_terminal() << std::endl;
    } else {
        return 2;
    }
    return 0;
}
