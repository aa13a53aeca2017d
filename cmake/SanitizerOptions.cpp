// Linked into every test program of a sanitizer build, so that the options
// hold however the program is started (by CTest, by hand, on an X server).

extern "C" {

// A leak ends the program with LeakSanitizer's own non-zero exit code
// (exitcode, 23 by default), so that CTest reports it as a failure.
__attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=0";
}

__attribute__((visibility("default"), used)) const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

// Only what another library allocates in its own code and never frees: a
// pattern that matched a stack through the toolkit would match every slot and
// event handler of the program, and hide their leaks.
__attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    // libdbus: on X the toolkit's accessibility bridge asks for the session
    // bus; with none running, libdbus reads the machine id and tries to launch
    // one, and keeps the buffer it read the launcher's answer into. Its frames
    // there carry no names, so its library names them; the program's code
    // never runs beneath libdbus, which calls back only into the toolkit's
    // D-Bus thread.
    return "leak:libdbus-1.so\n";
}
}
