// The entry point of the shared-names check: the program's libraries are
// compiled for link-time optimisation and linked into this do-nothing program,
// so the linker compares every type and variable that two files both define.
int main() {
    return 0;
}
