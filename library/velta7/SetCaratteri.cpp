// The character set (see SetCaratteri.h).
//
// Layer: library (core module). Two-operand operations work flag by flag;
// the comparisons stop at the first code that decides the answer.
#include "library/velta7/SetCaratteri.h"

#include <ostream>

namespace {

// Low 7 bits of the byte read as unsigned, so a signed char never gives a negative index: byte 233
// maps to code 105.
int codice(char c) { return static_cast<unsigned char>(c) & 0x7F; }

}  // namespace

SetCaratteri::SetCaratteri() { CreaInsiemeVuoto(); }

SetCaratteri::SetCaratteri(const char* testo) {
    // The flags start uninitialised, so they are cleared before the text's characters are added.
    CreaInsiemeVuoto();
    *this += testo;
}

void SetCaratteri::CreaInsiemeVuoto() {
    for (bool& p : presente) p = false;
}

void SetCaratteri::operator+=(char c) { presente[codice(c)] = true; }

void SetCaratteri::operator+=(const char* testo) {
    if (testo == nullptr) return;
    for (; *testo != '\0'; ++testo) *this += *testo;
}

SetCaratteri SetCaratteri::operator+(const SetCaratteri& altro) const {
    SetCaratteri r;
    for (int k = 0; k < codici; ++k) r.presente[k] = presente[k] || altro.presente[k];
    return r;
}

SetCaratteri SetCaratteri::operator*(const SetCaratteri& altro) const {
    SetCaratteri r;
    for (int k = 0; k < codici; ++k) r.presente[k] = presente[k] && altro.presente[k];
    return r;
}

SetCaratteri SetCaratteri::operator-(const SetCaratteri& altro) const {
    SetCaratteri r;
    for (int k = 0; k < codici; ++k) r.presente[k] = presente[k] && !altro.presente[k];
    return r;
}

SetCaratteri SetCaratteri::operator!() const {
    SetCaratteri r;
    for (int k = 0; k < codici; ++k) r.presente[k] = !presente[k];
    return r;
}

bool SetCaratteri::operator<=(const SetCaratteri& altro) const {
    for (int k = 0; k < codici; ++k)
        if (presente[k] && !altro.presente[k]) return false;
    return true;
}

bool SetCaratteri::operator<(const SetCaratteri& altro) const {
    // Strict inclusion needs two things: no member outside the other (checked at each code,
    // returning false at once) and at least one code only the other has; {a} < {a,b} is true, {a}
    // < {a} is false.
    bool altro_ha_di_piu = false;
    for (int k = 0; k < codici; ++k) {
        if (presente[k] && !altro.presente[k]) return false;
        if (altro.presente[k] && !presente[k]) altro_ha_di_piu = true;
    }
    return altro_ha_di_piu;
}

bool SetCaratteri::operator==(const SetCaratteri& altro) const {
    for (int k = 0; k < codici; ++k)
        if (presente[k] != altro.presente[k]) return false;
    return true;
}

// Membership reads the flag at the character's 7-bit code, so 'i' and byte 233 answer alike.
bool operator<=(char c, const SetCaratteri& insieme) { return insieme.presente[codice(c)]; }

std::ostream& operator<<(std::ostream& os, const SetCaratteri& insieme) {
    os << " [ ";
    // Code 0 is tested too, so a set holding it writes a NUL byte.
    for (int k = 0; k < 128; ++k)
        if (static_cast<char>(k) <= insieme) os << static_cast<char>(k);
    return os << " ] ";
}

std::string& operator<<(std::string& s, const SetCaratteri& insieme) {
    // The string's old content is dropped first; the loop starts at 1, so code 0 is never appended
    // even when it is a member.
    s.clear();
    for (int k = 1; k < 128; ++k)
        if (static_cast<char>(k) <= insieme) s += static_cast<char>(k);
    return s;
}
