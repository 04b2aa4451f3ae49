// The character set: sets of 7-bit characters with their algebra.
//
// Layer: library (core module). Relies on the standard library only. Only
// codes 0-127 exist: every character is taken by its low 7 bits (read as
// unsigned), so a byte 128-255 stands for the code 128 lower.
#pragma once

#include <iosfwd>
#include <string>

class SetCaratteri {
public:
    // The empty set.
    SetCaratteri();
    // The characters of a NUL-terminated text; a null pointer gives the empty set.
    SetCaratteri(const char* testo);

    // Makes the set empty.
    void CreaInsiemeVuoto();
    // Adds one character.
    void operator+=(char c);
    // Adds every character of a NUL-terminated text; a null pointer adds nothing.
    void operator+=(const char* testo);

    // Union, intersection, difference (members of this set not in the other).
    SetCaratteri operator+(const SetCaratteri& altro) const;
    SetCaratteri operator*(const SetCaratteri& altro) const;
    SetCaratteri operator-(const SetCaratteri& altro) const;
    // The complement within the 128 codes.
    SetCaratteri operator!() const;

    // Inclusion (equal sets included), strict inclusion, equality.
    bool operator<=(const SetCaratteri& altro) const;
    bool operator<(const SetCaratteri& altro) const;
    bool operator==(const SetCaratteri& altro) const;

    // Membership of a character.
    friend bool operator<=(char c, const SetCaratteri& insieme);

private:
    static constexpr int codici = 128;
    bool presente[codici];  // flag k: code k belongs to the set
};

// Writes " [ ", each member in ascending code order (code 0 as a NUL byte), " ] ".
std::ostream& operator<<(std::ostream& os, const SetCaratteri& insieme);
// Replaces the string's content with the members of codes 1-127 in order.
std::string& operator<<(std::string& s, const SetCaratteri& insieme);
