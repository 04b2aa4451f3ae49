// Console helpers of circuits: node symbols, the ENTER pause and answer lines.
//
// Layer: programs/circuits. Relies on the standard streams only.
#include "programs/circuits/terminale.h"

char ridirezione = 0;

char SimboloNodo(signed char numero) {
  const int n = numero;
  if (n - 1 <= 25) return static_cast<char>(n + 64);
  if (n - 1 <= 51) return static_cast<char>(n + 70);
  return static_cast<char>(n - 5);
}

bool LeggiRisposta(std::string& risposta, std::size_t massimo, std::istream& in) {
  risposta.clear();
  if (!std::getline(in, risposta)) return false;
  if (risposta.size() > massimo) risposta.resize(massimo);
  return true;
}

void WaitENTER(std::istream& in, std::ostream& out) {
  if (ridirezione) return;
  out << "\n<ENTER> ";
  out.flush();
  std::string riga;
  LeggiRisposta(riga, 9, in);
}
