// Error numbers of the platform and their texts.
//
// Layer: platform. Pure code.
// Guarantees: the last error is per thread; error_text() answers the table's
// text (one line, well under 256 characters) or an empty string.
#include "platform/clock/errors.h"

#include <utility>

namespace platform {

namespace {

thread_local int last_error_code = error_none;

// Every error number the platform stores, with its text.
constexpr std::pair<int, const char*> error_table[] = {
    {error_none, "Operazione completata."},
    {error_display_unavailable, "Impossibile aprire lo schermo: nessun display disponibile."},
    {error_invalid_window_size, "Dimensioni della finestra non valide."},
    {error_window_creation_failed, "Impossibile creare la finestra."},
};

}  // namespace

int last_error() { return last_error_code; }

void set_last_error(int code) { last_error_code = code; }

std::string error_text(int code) {
    for (const auto& [number, text] : error_table) {
        if (number == code) {
            return text;
        }
    }
    return {};
}

}  // namespace platform
