// Console: the key reads and the "PAUSE" service.
//
// Layer: platform. Relies on the console internals beside this file (code
// page, the console's stream buffers, terminal mode, escape decoding).
// Guarantees: the stream buffers are on std::cout, std::cerr and std::cin
// before main in every program that links any of these functions (they reach
// the buffers' own file, which installs them); key reads and std::cin share
// one buffer, so they see the input in order; no call spins, and only
// console_getch and console_pause ever block.
#include "platform/console/console.h"

#include "platform/console/codepage.h"
#include "platform/console/console_buffers.h"
#include "platform/console/fd_input.h"
#include "platform/console/key_decode.h"
#include "platform/console/terminal.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace platform {

namespace {

// How long the rest of an escape sequence or of a UTF-8 character may take
// to follow its first byte; a lone ESC is known only after this.
constexpr int sequence_wait_ms = 50;
// Longest escape sequence looked at; longer ones are dropped whole.
constexpr std::size_t max_sequence = 16;

// The scan code owed after an extended key's byte 0, or -1.
int pending_scan_code = -1;
// How many input bytes had been handed out when the last key read ended; a
// count above it means std::cin's own reads took bytes since.
unsigned long long taken_by_key_reads = 0;

// Byte 4, which Ctrl+D gives at a raw key read from a terminal.
constexpr int end_of_transmission = 4;

// Key reads decode the terminal's sequences only when std::cin still reads
// the terminal through our buffer.
bool keys_from_terminal() { return std::cin.rdbuf() == console_input_buffer && input_is_terminal(); }

// Marks a key read for the input buffer's mode switch; one that may take
// bytes also marks where it left the input.
class KeyRead {
public:
    explicit KeyRead(bool takes_bytes = true) : takes_bytes_(takes_bytes) {
        console_reading_keys = true;
        if (keys_from_terminal()) {
            set_terminal_raw(true);
        }
    }
    ~KeyRead() {
        console_reading_keys = false;
        if (takes_bytes_) {
            taken_by_key_reads = console_input_buffer->taken();
        }
    }
    KeyRead(const KeyRead&) = delete;
    KeyRead& operator=(const KeyRead&) = delete;

private:
    bool takes_bytes_;
};

// The next byte of std::cin's buffer, or -1 at the end; what the program
// wrote before is shown first, as std::cin's own reads do.
int next_byte() {
    if (std::ostream* tied = std::cin.tie()) {
        tied->flush();
    }
    std::streambuf* source = std::cin.rdbuf();
    if (!source) {
        return -1;
    }
    const auto c = source->sbumpc();
    return std::char_traits<char>::eq_int_type(c, std::char_traits<char>::eof())
               ? -1
               : static_cast<unsigned char>(std::char_traits<char>::to_char_type(c));
}

// The next byte if it follows within the sequence wait and passes `accept`;
// otherwise -1 and the byte stays for the next read.
template <typename Accept>
int following_byte(Accept accept) {
    if (!console_input_buffer->ready(sequence_wait_ms)) {
        return -1;
    }
    const auto c = console_input_buffer->sgetc();
    if (std::char_traits<char>::eq_int_type(c, std::char_traits<char>::eof())) {
        return -1;
    }
    const auto byte = static_cast<unsigned char>(std::char_traits<char>::to_char_type(c));
    if (!accept(byte)) {
        return -1;
    }
    console_input_buffer->sbumpc();
    return byte;
}

// After ESC: the key's scan code, 0 for a lone ESC, -1 for a sequence that
// is no key of ours (it has been taken and is dropped).
int read_escape_tail() {
    const int introducer = following_byte([](unsigned char b) { return b == '[' || b == 'O'; });
    if (introducer < 0) {
        return 0;
    }
    std::string seq(1, static_cast<char>(introducer));
    const auto any = [](unsigned char) { return true; };
    if (introducer == 'O') {
        const int b = following_byte(any);
        if (b < 0) {
            return -1;
        }
        seq += static_cast<char>(b);
    } else {
        for (;;) {
            const int b = following_byte(any);
            if (b < 0) {
                return -1;
            }
            seq += static_cast<char>(b);
            const bool linux_function_key = seq.size() == 2 && b == '[';
            if (!linux_function_key && ends_escape(static_cast<unsigned char>(b))) {
                break;
            }
            if (seq.size() >= max_sequence) {
                return -1;
            }
        }
    }
    return scan_code_of_escape(seq);
}

// After the lead byte of a UTF-8 character: its code page byte, or -1 when
// it is malformed or the code page has none.
int read_utf8_tail(unsigned char lead) {
    const int length = utf8_sequence_length(lead);
    if (length < 2) {
        return -1;
    }
    unsigned char bytes[4] = {lead};
    for (int i = 1; i < length; ++i) {
        const int b = following_byte([](unsigned char c) { return (c & 0xC0) == 0x80; });
        if (b < 0) {
            return -1;
        }
        bytes[i] = static_cast<unsigned char>(b);
    }
    const long cp = decode_utf8(bytes, static_cast<std::size_t>(length));
    return cp < 0 ? -1 : unicode_to_cp437(static_cast<char32_t>(cp));
}

// One key from the terminal: a byte, or 0 with the scan code left pending;
// input that is no key is skipped. -1 at the end of input.
int read_terminal_key() {
    for (;;) {
        const int c = next_byte();
        if (c < 0) {
            return -1;
        }
        if (c == end_of_transmission) {
            // Ctrl+D ends the input here as it does at the start of a line read.
            console_input_buffer->end_input();
            return -1;
        }
        if (c == 127 || c == 8) {
            return 8;
        }
        if (c == 27) {
            const int scan = read_escape_tail();
            if (scan == 0) {
                return 27;
            }
            if (scan > 0) {
                pending_scan_code = scan;
                return 0;
            }
            continue;
        }
        if (c >= 0x80) {
            const int byte = read_utf8_tail(static_cast<unsigned char>(c));
            if (byte >= 0) {
                return byte;
            }
            continue;
        }
        return c;
    }
}

// One key, or -1 at the end of input.
int read_key() {
    if (pending_scan_code >= 0) {
        const int scan = pending_scan_code;
        pending_scan_code = -1;
        return scan;
    }
    KeyRead key_read;
    if (keys_from_terminal()) {
        return read_terminal_key();
    }
    const int c = next_byte();
    return c == 10 ? 13 : c;
}

// When std::cin's own reads stopped inside a line, right after a byte they
// took (a number read from the console), the rest of that line belongs to
// them: it is skipped through its line end. A read that took only blanks
// before it stopped leaves the line as it is.
void skip_rest_of_console_line() {
    if (std::cin.rdbuf() != console_input_buffer || console_input_buffer->taken() == taken_by_key_reads) {
        return;
    }
    const int last = console_input_buffer->last_taken();
    if (last < 0 || last == '\n' || last == '\r' || last == ' ' || last == '\t') {
        return;
    }
    for (int c = next_byte(); c >= 0 && c != '\n'; c = next_byte()) {
    }
}

}  // namespace

int console_kbhit() {
    if (pending_scan_code >= 0) {
        return 1;
    }
    std::streambuf* source = std::cin.rdbuf();
    if (!source) {
        return 1;
    }
    if (source != console_input_buffer) {
        return source->in_avail() != 0 ? 1 : 0;
    }
    KeyRead key_check(false);
    return console_input_buffer->ready(0) ? 1 : 0;
}

int console_getch() {
    const int key = read_key();
    if (key >= 0) {
        return key;
    }
    end_of_input_exit();
}

void end_of_input_exit() {
    std::cout.flush();
    std::cerr << "fine dell'input: uscita" << std::endl;
    std::exit(0);
}

int console_read_byte() {
    KeyRead key_read;
    skip_rest_of_console_line();
    const int c = next_byte();
    if (c == end_of_transmission && keys_from_terminal()) {
        console_input_buffer->end_input();
        return -1;
    }
    return c == 10 ? 13 : c;
}

void restore_terminal() { restore_first_terminal_mode(); }

void console_pause() {
    std::cout << "Premere un tasto per continuare . . . " << std::flush;
    if (read_key() == 0) {
        pending_scan_code = -1;  // the whole extended key answers the pause
    }
    std::cout << std::endl;
}

}  // namespace platform
