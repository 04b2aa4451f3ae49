// Counts the allocations of the benchmark process (operator new replaced).
#pragma once

// Allocations made through operator new since the process started.
long allocazioni_fatte();
