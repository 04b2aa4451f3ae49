// The lower library of the layer checks' test project: a function, and a
// class template whose instance for int only lower.cpp makes.
#pragma once

int lower_value();

template <typename T>
struct Scatola {
    T valore() const;
    T contenuto;
};
