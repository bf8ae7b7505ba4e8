#pragma once
// A standard descriptor (0, 1 or 2) the process was started without is held
// by /dev/null opened for reading only, so that no file opened later takes
// its number: a write meant for standard output then fails, as it should,
// instead of landing in the report. Call it first thing in main.
void ReservaDescritoresPadrao();
