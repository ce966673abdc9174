// What LeakSanitizer must overlook in the system's libraries. Only the sanitized build links this file.

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizer looks for these names
extern "C" const char* __lsan_default_suppressions() {
    // Fontconfig links its records by offsets, which the sanitizer cannot follow. SDL never shuts D-Bus down.
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)

// Mesa keeps its tables in globals, which would look lost, and nameless, once SDL had unloaded it.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
