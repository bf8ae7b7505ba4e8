#pragma once
// Temporary files that a signal ending the process must not leave behind.
//
// A new file is created and recorded in one step, with SIGTERM, SIGHUP and
// SIGINT held back meanwhile. Until it is forgotten, a handler of those
// signals removes it, through the descriptor of its folder (which still
// finds it after the folder was renamed), and then lets the signal end the
// process as it would have without the handler.
//
// The handler is installed when the first file is created, for each of the
// three signals whose action is then the default one: a signal that the
// program ignores or handles itself keeps its action. A child process made
// by fork leaves its parent's files alone. Meant for one thread: files are
// created and forgotten by the thread that writes them.

// Creates the file `nome` (a bare name) in the folder open as `pasta`, new
// (O_EXCL), for writing, with mode 0666 less the umask, and records it.
// Returns its descriptor and sets `registro`; or -1, with errno set, and
// nothing recorded.
int CriaProvisorio(int pasta, const char* nome, int& registro);

// The file was put in place or removed: a signal no longer touches it.
// Takes the `registro` of CriaProvisorio (-1: nothing recorded).
void EsqueceProvisorio(int registro);
