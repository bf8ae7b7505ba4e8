#pragma once
// Two signals end a writer silently unless ignored: SIGXFSZ, when a write
// passes the user's file-size limit (`ulimit -f`), and SIGPIPE, when
// standard output is a pipe whose reader has gone. Ignored, the write fails
// instead (EFBIG, EPIPE) and takes the road of any refused write: the
// program says which file and why, and removes its new file. Call it first
// thing in main.
void IgnoraSinaisDeEscrita();
