// Sheduler: the stacking order of the turtle figures (bottom to top, the
// order they were last drawn) and the operations that keep figures and
// drawings consistent. SK is its one instance.
//
// Layer: library (module Tarta). Relies on Sprite and the diagnostics register.
// Guarantees: at most 36 figures; a figure raised to the top never leaves a
// ghost copy of itself or of a figure above it.
#pragma once

class Sprite;

class Sheduler {
public:
    static constexpr int massimo = 36;  // slots of the stack

    // An empty stack.
    constexpr Sheduler() = default;
    Sheduler(const Sheduler&) = delete;
    Sheduler& operator=(const Sheduler&) = delete;

    // Puts a new figure on top; a 37th figure is a fatal error.
    void Push(Sprite* s);
    // Brings the figure to the top and takes it off.
    void Pop_g(Sprite* s);
    // Brings the figure to the top, hiding and showing what lies over it.
    void SpriteCurr_g(Sprite* s);
    // Hides every figure, top first.
    void CancellaOgniSprite_g();
    // Shows every figure, bottom first.
    void RipristinaOgniSprite_g();

private:
    friend struct SondaTarta;  // test access to the slots
    struct Slot {
        Sprite* sprite = nullptr;
        bool nascosto = false;
    };
    int nSprite = 0;
    Slot pila[massimo] = {};
};

// The one stack of every figure on the window.
extern Sheduler SK;
