// Escape sequences of xterm, the Linux console and rxvt to PC scan codes.
//
// Layer: platform (console internals). Pure code.
#include "platform/console/key_decode.h"

namespace platform {

namespace {

// A sequence ending in a letter: ESC [ <letter>, ESC O <letter>.
int scan_code_of_letter(char letter) {
    switch (letter) {
        case 'A':
            return scan_code::up;
        case 'B':
            return scan_code::down;
        case 'C':
            return scan_code::right;
        case 'D':
            return scan_code::left;
        case 'E':
            return scan_code::clear;
        case 'G':
            return scan_code::clear;
        case 'H':
            return scan_code::home;
        case 'F':
            return scan_code::end;
        case 'P':
            return scan_code::f1;
        case 'Q':
            return scan_code::f1 + 1;
        case 'R':
            return scan_code::f1 + 2;
        case 'S':
            return scan_code::f1 + 3;
        default:
            return -1;
    }
}

// A sequence ESC [ <number> ~.
int scan_code_of_number(int number) {
    switch (number) {
        case 1:
        case 7:
            return scan_code::home;
        case 2:
            return scan_code::insert;
        case 3:
            return scan_code::del;
        case 4:
        case 8:
            return scan_code::end;
        case 5:
            return scan_code::page_up;
        case 6:
            return scan_code::page_down;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return scan_code::f1 + (number - 11);  // F1-F5
        case 17:
        case 18:
        case 19:
        case 20:
            return scan_code::f1 + 5 + (number - 17);  // F6-F9
        default:
            return -1;
    }
}

}  // namespace

bool ends_escape(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }

int scan_code_of_escape(std::string_view seq) {
    if (seq.size() < 2) {
        return -1;
    }
    const char final_byte = seq.back();
    if (seq[0] == 'O') {
        return seq.size() == 2 ? scan_code_of_letter(final_byte) : -1;
    }
    if (seq[0] != '[') {
        return -1;
    }
    // The Linux console's F1-F5: ESC [ [ A to ESC [ [ E.
    if (seq.size() == 3 && seq[1] == '[') {
        return final_byte >= 'A' && final_byte <= 'E' ? scan_code::f1 + (final_byte - 'A') : -1;
    }
    // Parameters: digits and ';' only; the first number chooses the key of a '~' sequence.
    int first = 0;
    bool in_first = true;
    for (char c : seq.substr(1, seq.size() - 2)) {
        if (c == ';') {
            in_first = false;
        } else if (c >= '0' && c <= '9') {
            if (in_first && first < 100) {
                first = first * 10 + (c - '0');
            }
        } else {
            return -1;
        }
    }
    if (final_byte == '~') {
        return scan_code_of_number(first);
    }
    return scan_code_of_letter(final_byte);
}

}  // namespace platform
