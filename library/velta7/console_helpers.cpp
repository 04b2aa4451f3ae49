// Console helpers: the pause box and the silent Beep.
//
// Layer: library (core module). Relies on the platform message box.
#include "library/velta7/console_helpers.h"

#include "platform/msgbox/msgbox.h"

void WaitESC(const std::string& testo) { platform::message_box("WaitESC", testo.c_str()); }

void WaitESC() { WaitESC(std::string()); }

void Beep(int, int) {}

void Beep(int) {}
