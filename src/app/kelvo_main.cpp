#include "runtime/main_loop.h"

int main(int argc, char** argv) {
    return kelvo::WinMain(argc, argv);
}
