// Linked into every test program of a sanitizer build, so that the options
// hold however the program is started (by CTest, by hand, on an X server).

extern "C" {

__attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=0";
}

__attribute__((visibility("default"), used)) const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

// Allocations that third-party libraries keep until exit on purpose.
__attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libQt6Core\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Widgets\n"
           "leak:libQt6XcbQpa\n"
           "leak:libglib-2.0\n"
           "leak:libdbus-1\n";
}
}
