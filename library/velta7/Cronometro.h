// The stopwatch.
//
// Layer: library (core module). Relies on the elapsed-time clock of
// orologio.h (milliseconds since the process started, read as float).
// Several Start/Stop pairs accumulate; Tempo never changes the state.
#pragma once

class Cronometro {
public:
    // Stopped, nothing accumulated.
    Cronometro();
    // Starts timing; nothing while running.
    void Start();
    // Stops timing and adds the interval; nothing while stopped.
    void Stop();
    // Clears the accumulated time; nothing while running.
    void Reset();
    // The accumulated time in seconds, the running interval included.
    float Tempo() const;

private:
    float inizio;      // clock reading of the last Start, in ms
    float accumulato;  // ms of the completed intervals
    bool attivo;       // running
};
