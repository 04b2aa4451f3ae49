// A small program that the console tests run on a pipe or a pseudo-terminal:
// it reads keys with the console functions and prints what it got, one line each.
//
//   keys [n]   console_kbhit once, "ready", then n keys (endless without n)
//   mixed      std::cin >> n, "n <n>", then keys
//   key_number "ready" after console_kbhit, one key, then std::cin >> n, "n <n>"
//   kbhit      "kbhit <answer>", then one key if the answer was 1
//   read       console_read_byte until the end, then "end"
//   counts     std::cin >> n until a 0 or a failed read, "n <n>" each, then
//              as read
//   pause      console_pause, "after", then keys
//   print      code page 437 text on std::cout and std::cerr
//   terminal   "terminal <answer>" of output_is_terminal
//   listing    for each line read, "riga <n>" through the listing writer,
//              then "end"
//   job <mode> runs <mode> in a job of its own, as a shell does: "stopped"
//              when the job stops, and on SIGUSR1 the job goes on in front
#include "platform/console/console.h"
#include "platform/console/listing_writer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

void report_key() {
    const int key = platform::console_getch();
    std::cout << "key " << key << std::endl;
}

void read_keys(long count) {
    for (long i = 0; count < 0 || i < count; ++i) {
        report_key();
    }
}

volatile std::sig_atomic_t go_on = 0;

// The shell's part of a job: the child in a process group of its own in the
// front of the terminal, so that Ctrl+Z stops it; resumed on SIGUSR1.
int run_as_job(char** inner_argv) {
    std::signal(SIGTTOU, SIG_IGN);
    std::signal(SIGUSR1, [](int) { go_on = 1; });
    const pid_t job = ::fork();
    if (job == 0) {
        ::setpgid(0, 0);
        ::execv("/proc/self/exe", inner_argv);
        std::_Exit(127);
    }
    ::setpgid(job, job);
    ::tcsetpgrp(STDIN_FILENO, job);
    for (;;) {
        int status = 0;
        if (::waitpid(job, &status, WUNTRACED) != job) {
            return 3;
        }
        if (!WIFSTOPPED(status)) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 4;
        }
        ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
        std::cout << "stopped" << std::endl;
        while (!go_on) {
            ::pause();
        }
        go_on = 0;
        ::tcsetpgrp(STDIN_FILENO, job);
        ::kill(-job, SIGCONT);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "job") {
        argv[1] = argv[0];
        return run_as_job(argv + 1);
    }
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
    } else if (mode == "read" || mode == "counts") {
        for (int n = 1; mode == "counts" && n != 0 && std::cin >> n;) {
            std::cout << "n " << n << '\n';
        }
        std::cin.clear();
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
    } else if (mode == "listing") {
        platform::ListingWriter writer(std::cout);
        long long lines = 0;
        for (std::string typed; std::getline(std::cin, typed);) {
            writer.put("riga ");
            writer.put_number(++lines);
            writer.put('\n');
            writer.line_done();
        }
        writer.finish();
        std::cout << "end\n";
    } else if (mode == "terminal") {
        std::cout << "terminal " << platform::output_is_terminal() << std::endl;
    } else {
        return 2;
    }
    return 0;
}
