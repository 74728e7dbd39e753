/*
 * Passes the command line to kelvo::WinMain and returns its result as the exit code.
 */
#include "runtime/program.h"

int main(int argc, char** argv) {
    return kelvo::WinMain(argc, argv);
}
